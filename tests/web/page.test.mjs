// The page in headless Chromium, opened from file:// as a teacher hands it
// out: the same picture, the same exercise and the same glide as the window.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  MENU_BAR_HEIGHT, barValue, boxPoint, boxText, canvasPoint, caption, click, clickOption, dots, element, launch,
  letters, lines, near, open, openedPoint, pixelAt, pressKey, project, record, routeLines,
  settle, shown, typeInto,
} from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

function assertLine(line, from, to, message) {
  assert.ok(near(line.x1, from[0]) && near(line.y1, from[1]) &&
            near(line.x2, to[0]) && near(line.y2, to[1]),
            `${message}: ${JSON.stringify(line)} is not ${from} to ${to}`);
}

describe('start-up', () => {
  test('the box from 50 and 16 with axes, dots and letters, and nothing fetched', async () => {
    const page = await open(browser);
    const drawn = await lines(page);
    assert.equal(drawn.length, 45, 'axes and faces, no string');
    const x35 = project(50, 16, [3.5, 0, 0]);
    assertLine(drawn[3], x35.map((v) => v * 1.5 / 3.5), x35, 'the blue x axis');
    assert.deepEqual(drawn[3].colour, [0, 0, 255]);
    assert.equal(drawn[3].style, 'dotted');
    // Top face solid, bottom dotted.
    assertLine(drawn[9], project(50, 16, boxPoint(1)), project(50, 16, boxPoint(2)), 'A to B');
    assert.equal(drawn[9].style, 'solid');
    assert.equal(drawn[9].width, 2);
    assert.equal(drawn[13].style, 'dotted');
    const text = (await letters(page)).map((l) => l.text).join('');
    assert.equal(text, 'ABCDEFGHAEADHG');
    for (const l of await letters(page)) {
      assert.deepEqual(l.colour, [255, 0, 0]);
      assert.equal(l.font, 'HGS創英角ﾎﾟｯﾌﾟ体');
    }
    const a = project(50, 16, boxPoint(1));
    assert.deepEqual(await pixelAt(page, a[0], a[1]), [0, 0, 255], 'the dot at A');
    assert.equal(await boxText(page, 'Text1'), '50');
    assert.equal(await barValue(page, 'HScroll1'), 50);
    assert.equal(await shown(page, 'Command9'), false);
    for (const name of ['w', 'Label2', 'HScroll1', 'Picture1(1)', 'Command3', 'Text3(2)', 'Option1(2)'])
      assert.ok(await element(page, name), `${name} carries its name`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the exercise', () => {
  test('each edge draws its string through its shortest-route bend point', async () => {
    const page = await open(browser);
    const edges = [
      { from: 9, bend: 15, to: 7, colour: [0, 0, 128] },
      { from: 11, bend: 16, to: 7, colour: [0, 255, 0] },
      { from: 1, bend: 17, to: 14, colour: [128, 0, 128] },
    ];
    for (const [i, e] of edges.entries()) {
      await clickOption(page, i);
      const route = await routeLines(page);
      assert.equal(route.length, 2, `edge ${i}`);
      const at = (n) => project(50, 16, boxPoint(n));
      assertLine(route[0], at(e.from), at(e.bend), `edge ${i} piece 1`);
      assertLine(route[1], at(e.bend), at(e.to), `edge ${i} piece 2`);
      assert.deepEqual(route[0].colour, e.colour);
      assert.equal(await shown(page, 'Command9'), true);
      assert.match(await page.$eval('[data-name="Label5(2)"]', (el) => el.textContent), /辺..上のどこを/);
    }
    await page.close();
  });

  for (const how of ['mouse', 'touch']) {
    test(`a ${how} drag moves the bend point along BF and the page does not scroll`, async () => {
      const page = await open(browser, { width: 1024, height: 768, hasTouch: how === 'touch' });
      await clickOption(page, 0);
      const b = project(50, 16, boxPoint(2)), f = project(50, 16, boxPoint(6));
      const along = (t) => [f[0] + (b[0] - f[0]) * t + 0.2, f[1] + (b[1] - f[1]) * t];
      const [sx, sy] = await canvasPoint(page, ...along(0.2));
      const [ex, ey] = await canvasPoint(page, ...along(0.7));
      if (how === 'mouse') {
        await page.mouse.move(sx, sy);
        await page.mouse.down();
        for (let k = 1; k <= 5; ++k) await page.mouse.move(sx + (ex - sx) * k / 5, sy + (ey - sy) * k / 5);
        await settle(page);
      } else {
        await page.touchscreen.touchStart(sx, sy);
        for (let k = 1; k <= 5; ++k) await page.touchscreen.touchMove(sx + (ex - sx) * k / 5, sy + (ey - sy) * k / 5);
        await settle(page);
      }
      const red = (await dots(page)).find((d) => d.colour[0] === 255);
      assert.ok(red, 'the red bend-point dot');
      const bend = along(0.7);
      assert.ok(near(red.x1, bend[0] - 0.2, 2e-2) && near(red.y1, bend[1], 2e-2),
                `dot at ${red.x1}, ${red.y1}`);
      const route = await routeLines(page);
      assert.ok(near(route[0].x2, red.x1, 1e-4) && near(route[0].y2, red.y1, 1e-4));
      if (how === 'mouse') await page.mouse.up(); else await page.touchscreen.touchEnd();
      await settle(page);
      assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
      await page.close();
    });
  }

  test('the unfold bar at 90 lays the face flat with the net letters', async () => {
    const page = await open(browser);
    await clickOption(page, 0);
    await pressKey(page, 'HScroll5', 'End');
    assert.equal(await barValue(page, 'HScroll5'), 90);
    assert.equal(await boxText(page, 'Text6'), '90');
    const text = (await letters(page)).map((l) => l.text).join('');
    assert.equal(text, 'BCFGAE');
    const route = await routeLines(page);
    assertLine(route[0], project(50, 16, openedPoint(9, 90)), project(50, 16, boxPoint(15)), 'from the opened A');
    await pressKey(page, 'HScroll5', 'ArrowLeft');
    assert.equal(await barValue(page, 'HScroll5'), 89);
    await page.close();
  });
});

describe('the glide onto the net', () => {
  test('runs 89 steps 40 ms apart to the net view and returns at once', async () => {
    const page = await open(browser);
    await clickOption(page, 0);
    const start = Date.now();
    await (await element(page, 'Command9')).click();
    await page.waitForFunction(() => document.querySelector('[data-name="Command9"]')
      .getAttribute('aria-label') === '元の視点に戻す', { timeout: 15000, polling: 10 });
    const took = Date.now() - start;
    assert.ok(took >= 89 * 40 - 100, `the glide took ${took} ms`);
    await settle(page);
    assert.equal(await barValue(page, 'HScroll5'), 90);
    assert.equal(await barValue(page, 'HScroll1'), 90);
    assert.equal(await barValue(page, 'VScroll1'), 0);
    await click(page, 'Command9');
    assert.equal(await barValue(page, 'HScroll1'), 50);
    assert.equal(await barValue(page, 'VScroll1'), 16);
    assert.equal(await barValue(page, 'HScroll5'), 0);
    assert.equal(await caption(page, 'Command9'), '展開図へ視点切り替え');
    await page.close();
  });

  test('stays responsive: a click during the glide runs between two steps', async () => {
    const page = await open(browser);
    await clickOption(page, 0);
    await (await element(page, 'Command9')).click();
    await page.waitForFunction(() => +document.querySelector('[data-name="HScroll1"]').dataset.value >= 60,
                               { timeout: 10000, polling: 10 });
    await (await element(page, 'Command3')).click();
    await settle(page);
    assert.equal(await barValue(page, 'HScroll1'), 50, 'the initial screen ends the glide');
    assert.equal(await barValue(page, 'VScroll1'), 16);
    assert.equal(await shown(page, 'Command9'), false);
    assert.equal(await caption(page, 'Command9'), '展開図へ視点切り替え');
    assert.equal((await lines(page)).length, 45);
    await page.close();
  });

  test('a second click during the glide starts a switch inside the first', async () => {
    const page = await open(browser);
    await clickOption(page, 0);
    await (await element(page, 'Command9')).click();
    await page.waitForFunction(() => +document.querySelector('[data-name="HScroll5"]').dataset.value >= 30,
                               { timeout: 10000, polling: 5 });
    await (await element(page, 'Command9')).click();
    await page.waitForFunction(() => document.querySelector('[data-name="Command9"]')
      .getAttribute('aria-label') === '元の視点に戻す', { timeout: 20000, polling: 20 });
    await settle(page, 20000);
    // The way back leads to what the inner switch saved, not to the start.
    await click(page, 'Command9');
    const unfold = await barValue(page, 'HScroll5');
    assert.ok(unfold >= 30 && unfold < 90, `back to ${unfold}`);
    assert.equal(await barValue(page, 'HScroll1'), 50);
    await page.close();
  });
});

describe('edge lengths', () => {
  test('▲ and ▼ change a length by a half and the reset brings back the box', async () => {
    const page = await open(browser);
    await click(page, 'Command2');
    assert.equal(await boxText(page, 'Text3(0)'), '3.5');
    await click(page, 'Command8');
    assert.equal(await boxText(page, 'Text3(2)'), '4.5');
    let drawn = await lines(page);
    assertLine(drawn[9], project(50, 16, boxPoint(1, 3.5, 4, 4.5)),
               project(50, 16, boxPoint(2, 3.5, 4, 4.5)), 'the new box');
    await typeInto(page, 'Text3(1)', '０．５');
    await click(page, 'Command6');
    assert.equal(await boxText(page, 'Text3(1)'), '０．５', '▼ refused at a half');
    await click(page, 'Command3');
    assert.deepEqual([await boxText(page, 'Text3(0)'), await boxText(page, 'Text3(1)'),
                      await boxText(page, 'Text3(2)')], ['3', '4', '5']);
    drawn = await lines(page);
    assertLine(drawn[9], project(50, 16, boxPoint(1)), project(50, 16, boxPoint(2)), 'the 3 x 4 x 5 box');
    await page.close();
  });
});

describe('screens', () => {
  test('the form fills the window in its proportions and nothing overlaps', async () => {
    const page = await open(browser);
    await clickOption(page, 0);  // the drag instruction shown along the bottom
    for (const viewport of [{ width: 1366, height: 768 }, { width: 1024, height: 768 },
                            { width: 1180, height: 820 }, { width: 1920, height: 1080 },
                            { width: 600, height: 400 }]) {
      await page.setViewport(viewport);
      await settle(page);
      const form = await page.$eval('#form', (el) => el.getBoundingClientRect().toJSON());
      assert.ok(near(form.width / form.height, 721 / 596, 0.01), JSON.stringify(viewport));
      const room = viewport.height - MENU_BAR_HEIGHT;
      assert.ok(near(form.top, MENU_BAR_HEIGHT + (room - form.height) / 2, 0.5), 'under the menu');
      assert.ok(near(Math.max(form.width / viewport.width, form.height / room), 1, 0.01),
                'fills the room under the menu one way');
      const overlaps = await page.evaluate(() => {
        const boxes = [...document.querySelectorAll('#form > *')]
          .filter((el) => el.style.display !== 'none')
          .map((el) => [el.dataset.name, el.getBoundingClientRect()]);
        const found = [];
        for (let i = 0; i < boxes.length; ++i)
          for (let j = i + 1; j < boxes.length; ++j) {
            const [a, ra] = boxes[i], [b, rb] = boxes[j];
            if (ra.left < rb.right - 0.5 && rb.left < ra.right - 0.5 && ra.top < rb.bottom - 0.5 && rb.top < ra.bottom - 0.5)
              found.push(`${a} ~ ${b}`);
          }
        return found;
      });
      const atOpening = new Set(['Label2 ~ HScroll1', 'HScroll1 ~ VScroll1', 'HScroll1 ~ Picture1(1)',
        'VScroll1 ~ Picture1(1)', 'Label6(0) ~ Text3(0)', 'Text3(0) ~ Command2', 'Text3(0) ~ Command4',
        'Label6(0) ~ Command2', 'Label6(1) ~ Text3(1)', 'Text3(1) ~ Command5', 'Text3(1) ~ Command6',
        'Label6(1) ~ Command5', 'Label6(2) ~ Text3(2)', 'Text3(2) ~ Command7', 'Text3(2) ~ Command8',
        'Label6(2) ~ Command7', 'Command5 ~ Command6']);
      assert.deepEqual(overlaps.filter((pair) => !atOpening.has(pair)), [], JSON.stringify(viewport));
      const drawn = await lines(page);
      assertLine(drawn[9], project(50, 16, boxPoint(1)), project(50, 16, boxPoint(2)), 'redrawn');
      const c = project(50, 16, boxPoint(3));
      assert.deepEqual(await pixelAt(page, c[0], c[1]), [0, 0, 255], 'the dot at C');
    }
    await page.close();
  });

  test('at two device pixels per pixel the canvas has a pixel for each', async () => {
    const page = await open(browser, { width: 1024, height: 768, deviceScaleFactor: 2 });
    const sizes = await page.evaluate(() => {
      const c = SurfacePath.canvas, r = c.getBoundingClientRect(), border = SurfacePath.zoom();
      return [c.width, c.height, (r.width - 2 * border) * 2, (r.height - 2 * border) * 2];
    });
    assert.ok(Math.abs(sizes[0] - sizes[2]) <= 1 && Math.abs(sizes[1] - sizes[3]) <= 1, `${sizes}`);
    const b = project(50, 16, boxPoint(2)), f = project(50, 16, boxPoint(6));
    assert.deepEqual(await pixelAt(page, (b[0] + f[0]) / 2, (b[1] + f[1]) / 2), [0, 0, 0], 'edge BF');
    await page.close();
  });
});

describe('beyond the exercise', () => {
  test('the length panel, the keys on the canvas and the figure as in the window', async () => {
    const page = await open(browser);
    assert.equal(await shown(page, 'lengthPanel'), false);
    await clickOption(page, 1);
    await (await page.$('[data-name="panelCheckBox"] input')).click();
    await settle(page);
    assert.equal(await shown(page, 'lengthPanel'), true);
    const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    assert.match(spoken, /^ひもの長さ。/);
    const panel = spoken.replace(/^ひもの長さ。/, '').split('\n');
    assert.deepEqual(panel, ['いまの長さ 8.60', '辺BCを通る最短 8.60', '辺BF 3√10 ≈ 9.49',
                             '辺BC √74 ≈ 8.60 ★', '辺CD 4√5 ≈ 8.94', '★ いちばん短い']);
    // Home puts the bend point on the end of BC further left on the canvas,
    // End on the other; the string follows.
    const bLeft = project(50, 16, boxPoint(2))[0] < project(50, 16, boxPoint(3))[0];
    for (const [key, x] of [['Home', bLeft ? 1.25 : -1.25], ['End', bLeft ? -1.25 : 1.25]]) {
      await page.focus('[data-name="Picture1(1)"]');
      await page.keyboard.press(key);
      await settle(page);
      const route = await routeLines(page);
      const bend = project(50, 16, [x, 1, 0.75]);
      assert.ok(near(route[0].x2, bend[0]) && near(route[0].y2, bend[1]), `${key}: ${JSON.stringify(route[0])}`);
    }
    // From the right end, ← moves it left on the canvas.
    await page.keyboard.press('ArrowLeft');
    await settle(page);
    const stepped = (await routeLines(page))[0];
    const rightEnd = project(50, 16, [bLeft ? -1.25 : 1.25, 1, 0.75]);
    assert.ok(stepped.x2 < rightEnd[0] - 1e-3, JSON.stringify(stepped));
    await click(page, 'copyFigureButton');
    const figure = await page.evaluate(() => {
      const svg = new DOMParser().parseFromString(SurfacePath.lastFigure, 'image/svg+xml');
      return { lines: svg.querySelectorAll('line').length, circles: svg.querySelectorAll('circle').length,
               texts: [...svg.querySelectorAll('text')].map((t) => t.textContent).join(''),
               dotted: svg.querySelectorAll('line[stroke-dasharray]').length };
    });
    const ops = (await record(page)).ops;
    assert.equal(figure.lines, ops.filter((o) => o.kind === 'line').length);
    assert.equal(figure.dotted, ops.filter((o) => o.kind === 'line' && o.style === 'dotted').length);
    assert.equal(figure.circles, ops.filter((o) => o.kind === 'dot').length);
    assert.equal(figure.texts, ops.filter((o) => o.kind === 'text').map((o) => o.text).join(''));
    await page.close();
  });

  test("the figure's SVG, drawn by the browser, has every letter where the canvas has it", async () => {
    const page = await open(browser);
    await click(page, 'saveFigureButton');
    const offsets = await page.evaluate(async () => {
      const c = SurfacePath.canvas, r = c.getBoundingClientRect(), border = SurfacePath.zoom();
      const d = c.width / (r.width - 2 * border);
      const image = new Image();
      image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(SurfacePath.lastFigure);
      await image.decode();
      const other = document.createElement('canvas');
      other.width = c.width;
      other.height = c.height;
      other.getContext('2d').drawImage(image, 0, 0, c.width, c.height);
      const red = (data, w, x, y) => {
        if (x < 0 || y < 0 || x >= w || y * w >= data.length / 4) return false;
        const i = 4 * (y * w + x);
        return data[i] > 200 && data[i + 1] < 90 && data[i + 2] < 90;
      };
      // The middle of a letter's red strokes: pixels with red on two sides,
      // so that the red axis's single dots count for nothing.
      const middle = (canvas, box) => {
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let sx = 0, sy = 0, n = 0;
        for (let y = Math.floor(box.y); y < box.y + box.h; ++y)
          for (let x = Math.floor(box.x); x < box.x + box.w; ++x) {
            const sides = red(data, canvas.width, x - 1, y) + red(data, canvas.width, x + 1, y) +
                          red(data, canvas.width, x, y - 1) + red(data, canvas.width, x, y + 1);
            if (red(data, canvas.width, x, y) && sides >= 2) { sx += x; sy += y; ++n; }
          }
        return { x: sx / n, y: sy / n, n };
      };
      return SurfacePath.record().ops.filter((o) => o.kind === 'text').map((o) => {
        const [vx, vy] = SurfacePath.canvasPoint(o.x1, o.y1);
        const size = o.size * 96 / 72 * border * d;
        const box = { x: (vx - r.left - border) * d, y: (vy - r.top - border) * d, w: size * 0.9, h: size * 1.1 };
        const want = middle(c, box), got = middle(other, box);
        return { text: o.text, dx: got.x - want.x, dy: got.y - want.y, n: Math.min(want.n, got.n), px: border * d };
      });
    });
    assert.equal(offsets.length, 14);
    for (const o of offsets) {
      assert.ok(o.n > 5, JSON.stringify(o));
      assert.ok(Math.abs(o.dx) <= o.px && Math.abs(o.dy) <= o.px, JSON.stringify(o));
    }
    await page.close();
  });

  test('the panel keeps everything inside its room, clear of the graph', async () => {
    const page = await open(browser, { width: 800, height: 661 });
    await (await page.$('[data-name="panelCheckBox"] input')).click();
    for (let i = 0; i < 8; ++i) {
      for (const [k, [name, raise]] of [['Text3(0)', 'Command2'], ['Text3(1)', 'Command5'],
                                        ['Text3(2)', 'Command7']].entries()) {
        await typeInto(page, name, (i >> k) & 1 ? '9.5' : '0');
        await click(page, raise);
      }
      await clickOption(page, i % 3);
      await settle(page);
      // Text cut at the panel's edge would leave ink in its outermost pixels.
      const room = await page.evaluate(() => {
        const panel = document.querySelector('[data-name="lengthPanel"]');
        const graph = document.querySelector('[data-name="lengthGraph"]').getBoundingClientRect();
        const form = document.querySelector('#form').getBoundingClientRect();
        const r = panel.getBoundingClientRect();
        const c = panel.getContext('2d');
        const data = c.getImageData(0, 0, panel.width, panel.height).data;
        let inked = 0;
        for (let y = 0; y < panel.height; ++y)
          for (let x = 0; x < panel.width; ++x) {
            if (x > 0 && y > 0 && x < panel.width - 1 && y < panel.height - 1) continue;
            const i = 4 * (y * panel.width + x);
            if (data[i] !== 255 || data[i + 1] !== 255 || data[i + 2] !== 192) ++inked;
          }
        return { text: panel.getAttribute('aria-label'), inked,
                 clearOfGraph: r.bottom <= graph.top + 0.5, inForm: r.right <= form.right + 0.5 };
      });
      assert.equal(room.inked, 0, room.text);
      assert.ok(room.clearOfGraph && room.inForm, room.text);
    }
    await page.close();
  });
});
