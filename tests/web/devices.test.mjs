// The page on pupils' tablets and for every pupil: rotation, a page that
// cannot start, the scroll bars under touch, mouse and wheel, dotted lines
// at any density, the figure, and what a screen reader is told.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import {
  FORM_SIZE, PAGE, barValue, boxPoint, boxText, caption, click, clickOption, element, launch, letters, open,
  pressKey, project, record, routeLines, settle,
} from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const rect = (page, selector) => page.$eval(selector, (el) => el.getBoundingClientRect().toJSON());
const centre = (r) => [r.x + r.width / 2, r.y + r.height / 2];

describe('a rotation or a new browser size', () => {
  test('keeps an opened face, a dragged bend point and the chosen edge', async () => {
    const page = await open(browser, { width: 1180, height: 820, hasTouch: true });
    await clickOption(page, 0);
    await pressKey(page, 'Picture1(1)', 'End');
    for (let i = 0; i < 40; ++i) await pressKey(page, 'HScroll5', 'ArrowRight');
    const before = await routeLines(page);
    const clears = (await record(page)).clears;
    for (const viewport of [{ width: 820, height: 1180 }, { width: 1180, height: 500 }, { width: 1180, height: 820 }]) {
      await page.setViewport({ ...viewport, hasTouch: true });
      await settle(page);
      assert.equal(await barValue(page, 'HScroll5'), 40, JSON.stringify(viewport));
      assert.equal(await boxText(page, 'Text6'), '40');
      assert.deepEqual(await routeLines(page), before, 'the string stays where it was');
    }
    assert.equal((await record(page)).clears, clears, 'the picture is repainted, not rebuilt');
    // The bend point is still at B, as End put it: the string runs A' to B.
    const b = project(50, 16, boxPoint(2));
    assert.ok(Math.abs(before[0].x2 - b[0]) < 1e-4 && Math.abs(before[0].y2 - b[1]) < 1e-4);
    await page.close();
  });

  test('during the glide lets the glide end on the flat net', async () => {
    const page = await open(browser, { width: 1180, height: 820 });
    await clickOption(page, 0);
    await (await element(page, 'Command9')).click();
    // Once the face is open and the view is turning.
    await page.waitForFunction(() => +document.querySelector('[data-name="HScroll5"]').dataset.value === 90 &&
                                     +document.querySelector('[data-name="HScroll1"]').dataset.value >= 60,
                               { timeout: 10000, polling: 10 });
    await page.setViewport({ width: 820, height: 1180 });
    await page.waitForFunction(() => document.querySelector('[data-name="Command9"]')
      .getAttribute('aria-label') === '元の視点に戻す', { timeout: 15000, polling: 20 });
    await settle(page);
    assert.deepEqual([await barValue(page, 'HScroll1'), await barValue(page, 'VScroll1'),
                      await barValue(page, 'HScroll5')], [90, 0, 90]);
    // The net of the two faces, flat before the viewer: the opened A lies
    // beside B, two EF lengths away, not behind it.
    const drawn = await letters(page);
    assert.equal(drawn.map((l) => l.text).join(''), 'BCFGAE');
    const placed = Object.fromEntries(drawn.map((l) => [l.text, [l.x1, l.y1]]));
    assert.ok(Math.abs(Math.hypot(placed.A[0] - placed.B[0], placed.A[1] - placed.B[1]) - 2) < 0.05,
              `A ${placed.A} and B ${placed.B}`);
    await page.close();
  });
});

describe('a page that cannot start', () => {
  const visibility = (page) => page.$eval('#cannot-run', (el) => getComputedStyle(el).visibility);

  test('says so in Japanese without scripts', async () => {
    const page = await browser.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(pathToFileURL(PAGE).href);
    assert.equal(await visibility(page), 'visible');
    assert.match(await page.$eval('#cannot-run', (el) => el.textContent), /JavaScript/);
    await page.close();
  });

  test('says so at once without WebAssembly', async () => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    page.on('pageerror', () => {});
    await page.goto(pathToFileURL(PAGE).href);
    await sleep(300);
    assert.equal(await visibility(page), 'visible');
    await page.close();
  });

  test('is gone once the page runs', async () => {
    const page = await open(browser);
    assert.equal(await page.$('#cannot-run'), null);
    await page.close();
  });
});

describe('the scroll bars', () => {
  const arrow = (name, which) => `[data-name="${name}"] .arrow.${which}`;

  test('a cancelled touch on an arrow stops its repeat, and the page idles', async () => {
    const page = await open(browser, { width: 1024, height: 768, hasTouch: true });
    const [x, y] = centre(await rect(page, arrow('HScroll1', 'inc')));
    const cdp = await page.createCDPSession();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    await sleep(1200);
    await settle(page);
    assert.equal(await barValue(page, 'HScroll1'), 51);
    const later = await barValue(page, 'HScroll1');
    await sleep(300);
    assert.equal(await barValue(page, 'HScroll1'), later, 'nothing more is posted');
    await page.close();
  });

  test('a held arrow steps at once, then after 500 ms every 50 ms, and pauses slid off', async () => {
    const page = await open(browser);
    await page.evaluate(() => {
      window.steps = [];
      new MutationObserver(() => window.steps.push(performance.now()))
        .observe(document.querySelector('[data-name="HScroll1"]'), { attributes: true, attributeFilter: ['data-value'] });
    });
    const box = await rect(page, arrow('HScroll1', 'inc'));
    await page.mouse.move(...centre(box));
    await page.mouse.down();
    await sleep(1000);
    await page.mouse.move(box.x + box.width / 2, box.y - 60);
    await sleep(100);
    const offAt = await barValue(page, 'HScroll1');
    await sleep(600);
    assert.equal(await barValue(page, 'HScroll1'), offAt, 'no steps while the pointer is off the arrow');
    await page.mouse.up();
    const steps = await page.evaluate(() => window.steps);
    const gaps = steps.slice(1).map((t, i) => t - steps[i]);
    assert.ok(gaps[0] >= 470 && gaps[0] <= 580, `the first repeat after ${gaps[0]} ms`);
    const rest = gaps.slice(1).sort((a, b) => a - b);
    const median = rest[Math.floor(rest.length / 2)];
    assert.ok(median >= 40 && median <= 65, `then every ${median} ms (${rest})`);
    await page.close();
  });

  test('held on the track, the thumb stops where it reaches the pointer', async () => {
    const page = await open(browser);
    const track = await rect(page, '[data-name="HScroll1"] .track');
    const x = track.x + track.width * 0.6, y = track.y + track.height / 2;
    await page.mouse.move(x, y);
    await page.mouse.down();
    await sleep(3500);
    await page.mouse.up();
    await settle(page);
    const thumb = await rect(page, '[data-name="HScroll1"] .thumb');
    assert.ok(thumb.x <= x && x < thumb.x + thumb.width, `thumb ${thumb.x}..${thumb.x + thumb.width}, pointer ${x}`);
    // The first value whose thumb covers the pointer: worked out from the track.
    const max = 180, length = track.width - 2;
    const value = await barValue(page, 'HScroll1');
    const at = (v) => track.x + 1 + (length - thumb.width) * v / max;
    assert.ok(at(value) <= x && at(value - 1) + thumb.width <= x + 1e-6, `stopped at ${value}`);
    await page.close();
  });

  test('the wheel steps three a notch, and a touchpad adds up', async () => {
    const page = await open(browser);
    await page.mouse.move(...centre(await rect(page, '[data-name="HScroll1"] .track')));
    await page.mouse.wheel({ deltaY: 100 });
    await settle(page);
    assert.equal(await barValue(page, 'HScroll1'), 53);
    for (let i = 0; i < 4; ++i) await page.mouse.wheel({ deltaY: -25 });
    await settle(page);
    assert.equal(await barValue(page, 'HScroll1'), 50);
    await page.close();
  });

  test('the thumb has the share of the track that the desktop gives it', async () => {
    const page = await open(browser, { width: 1920, height: 1080 });
    const zoom = await page.evaluate(() => SurfacePath.zoom());
    for (const [name, max, along] of [['HScroll1', 180, 'width'], ['VScroll1', 90, 'height']]) {
      const track = await rect(page, `[data-name="${name}"] .track`);
      const thumb = await rect(page, `[data-name="${name}"] .thumb`);
      const inner = track[along] - 2;
      const expected = Math.max(26 * zoom, inner / (max + 1));
      assert.ok(Math.abs(thumb[along] - expected) < 0.5, `${name}: ${thumb[along]} vs ${expected}`);
    }
    await page.close();
  });

  test('no focus frame shows at start-up, and Tab shows one', async () => {
    const page = await open(browser);
    const outline = () => page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.equal(await outline(), 'none');
    await page.keyboard.press('Tab');
    assert.equal(await outline(), 'solid');
    await page.close();
  });
});

describe('dotted lines', () => {
  // The ink across the line at each whole pixel along EH, a hidden edge that
  // two hidden faces share, from 15 % to 85 % of its way.
  async function inkAlongEH(page) {
    const e = project(50, 16, boxPoint(5)), h = project(50, 16, boxPoint(8));
    return page.evaluate((e, h) => {
      const c = SurfacePath.canvas, r = c.getBoundingClientRect(), border = SurfacePath.zoom();
      const d = c.width / (r.width - 2 * border);
      const toBitmap = ([x, y]) => {
        const [vx, vy] = SurfacePath.canvasPoint(x, y);
        return [(vx - r.left - border) * d, (vy - r.top - border) * d];
      };
      const [ax, ay] = toBitmap(e), [bx, by] = toBitmap(h);
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const ink = (x, y) => 255 - data[(y * c.width + x) * 4 + 1];
      const steep = Math.abs(by - ay) > Math.abs(bx - ax);
      const from = steep ? ay : ax, to = steep ? by : bx;
      const samples = [];
      for (let k = Math.ceil(Math.min(from, to) + 0.15 * Math.abs(to - from));
           k < Math.max(from, to) - 0.15 * Math.abs(to - from); ++k) {
        const t = (k + 0.5 - from) / (to - from);
        const across = Math.floor((steep ? ax + (bx - ax) * t : ay + (by - ay) * t));
        let most = 0;
        for (let j = across - 2; j <= across + 2; ++j) most = Math.max(most, steep ? ink(j, k) : ink(k, j));
        samples.push(most);
      }
      return samples;
    }, e, h);
  }

  for (const density of [1, 2]) {
    test(`keep their gaps where an edge is drawn twice, at pixel ratio ${density}`, async () => {
      const page = await open(browser, { width: 1024, height: 768, deviceScaleFactor: density });
      const ink = await inkAlongEH(page);
      assert.ok(ink.length > 40, `${ink.length} samples`);
      const gaps = ink.filter((v) => v < 26).length / ink.length;
      const dots = ink.filter((v) => v > 128).length / ink.length;
      assert.ok(gaps >= 0.5, `gaps ${gaps.toFixed(2)} of the way: ${ink.slice(0, 24)}`);
      assert.ok(dots >= 0.25, `dark dots ${dots.toFixed(2)} of the way: ${ink.slice(0, 24)}`);
      await page.close();
    });
  }
});

describe('thick lines', () => {
  // Drawn straight onto the canvas in pixels of the window, at the form's
  // own size and so at whole densities, as the canvas core hands them over:
  // one pen's lines with flat ends, and a round end as a dot wherever lines
  // end or meet at a corner, but not where two pieces run on almost
  // straight. The ends and a right-angled corner come out round, not flat
  // or square, and two pieces turning 5° leave no gap at their joint.
  for (const density of [1, 2]) {
    test(`are round at their ends and corners at density ${density}`, async () => {
      const page = await open(browser, { ...FORM_SIZE, deviceScaleFactor: density });
      const ink = await page.evaluate(() => {
        const i = SurfacePath.surfaceOf('Picture1(1)'), surface = SurfacePath.surface(i);
        const c = surface.ctx, d = surface.density;
        if (d !== Math.round(d)) return { density: d };
        SurfacePath.fill(i, 0xffffff, 400, 300);
        const rise = 100 * Math.tan(5 * Math.PI / 180);
        SurfacePath.lines(i, new Float64Array([
          20, 50.5, 120, 50.5,
          200, 50.5, 300, 50.5,
          300, 50.5, 300, 150.5,
          20, 200.5, 120, 200.5,
          120, 200.5, 220, 200.5 - rise,
        ]), 0, 4, false);
        for (const [x, y] of [[20, 50.5], [120, 50.5], [200, 50.5], [300, 50.5], [300, 150.5], [20, 200.5], [220, 200.5 - rise]])
          SurfacePath.dot(i, x, y, 4, 0);
        // The ink of the bitmap's pixel under a point of the window.
        const at = (x, y) => 255 - c.getImageData(Math.floor(x * d - d), Math.floor(y * d - d), 1, 1).data[1];
        return {
          pastTheEnd: at(121, 50.5), squareEnd: at(121.6, 52.2),
          corner: at(300.5, 49.5), squareCorner: at(301.6, 48.6),
          joint: [at(119.5, 201.6), at(120, 201.6), at(120.5, 201.6)],
        };
      });
      assert.equal(ink.density, undefined, 'a whole density');
      assert.ok(ink.pastTheEnd > 128, `the end is not flat: ${ink.pastTheEnd}`);
      assert.ok(ink.squareEnd < 128, `the end is not square: ${ink.squareEnd}`);
      assert.ok(ink.corner > 128, `the corner: ${ink.corner}`);
      assert.ok(ink.squareCorner < 128, `the corner is not square: ${ink.squareCorner}`);
      for (const joint of ink.joint) assert.ok(joint > 128, `the joint: ${ink.joint}`);
      await page.close();
    });
  }
});

describe('the figure', () => {
  test('図をコピー hands the clipboard a promise inside the click', async () => {
    const page = await open(browser);
    await page.evaluate(() => {
      window.inClick = false;
      document.addEventListener('click', () => { window.inClick = true; setTimeout(() => { window.inClick = false; }); }, true);
      window.written = [];
      navigator.clipboard.write = (items) => {
        window.written.push({ inClick: window.inClick, promise: items[0].getType('image/png') instanceof Promise });
        return Promise.resolve();
      };
    });
    await click(page, 'copyFigureButton');
    assert.deepEqual(await page.evaluate(() => window.written), [{ inClick: true, promise: true }]);
    assert.match(await page.$eval('.notice', (el) => el.textContent), /コピーしました/);
    await page.close();
  });

  test('a refused copy tells the pupil', async () => {
    const page = await open(browser);
    await page.evaluate(() => { navigator.clipboard.write = () => Promise.reject(new Error('NotAllowedError')); });
    await click(page, 'copyFigureButton');
    await page.waitForSelector('.notice');
    assert.match(await page.$eval('.notice', (el) => el.textContent), /図をコピーできません/);
    await page.close();
  });

  test('図を保存 offers both files, the SVG from the notice, whose addresses outlive the clicks', async () => {
    const page = await open(browser);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'deny' });
    assert.equal(await caption(page, 'saveFigureButton'), '図を保存');
    await click(page, 'saveFigureButton');
    await page.click('.notice button');
    await sleep(1500);
    const files = await page.evaluate(async () => Promise.all(SurfacePath.downloads().map(async (address) => {
      const blob = await (await fetch(address)).blob();
      return [blob.type, blob.size > 100];
    })));
    assert.deepEqual(files, [['image/png', true], ['image/svg+xml', true]]);
    await page.close();
  });
});

describe('what a screen reader is told', () => {
  const axNode = async (page, name) => {
    const handle = await element(page, name);
    return page.accessibility.snapshot({ root: handle, interestingOnly: false });
  };

  test('the bars are named sliders with their range and value in degrees', async () => {
    const page = await open(browser);
    await clickOption(page, 0);
    for (const [name, spoken, max, value] of [['HScroll1', '視点の横の角度θ', 180, 50],
      ['VScroll1', '視点の高さの角度φ', 90, 16], ['HScroll5', '面を開く角度', 90, 0]]) {
      const node = await axNode(page, name);
      assert.equal(node.role, 'slider', name);
      assert.equal(node.name, spoken);
      assert.equal(node.valuemax, max);
      assert.equal(node.valuemin, 0);
      assert.equal(node.value, value);
      assert.equal(await page.$eval(`[data-name="${name}"]`, (el) => el.getAttribute('aria-valuetext')), `${value}度`);
    }
    await page.close();
  });

  test('boxes and ▲/▼ say what they change; 面を開いた角度 only shows', async () => {
    const page = await open(browser);
    await clickOption(page, 0);
    const names = { 'Text1': 'θの角度', 'Text2': 'φの角度', 'Text3(0)': '辺AEの長さ', 'Text3(1)': '辺EFの長さ',
      'Text3(2)': '辺FGの長さ', 'Text6': '面を開いた角度', 'Command2': 'AEを0.5長くする',
      'Command4': 'AEを0.5短くする', 'Command5': 'EFを0.5長くする', 'Command6': 'EFを0.5短くする',
      'Command7': 'FGを0.5長くする', 'Command8': 'FGを0.5短くする', 'Command3': '初期画面に戻る' };
    for (const [name, spoken] of Object.entries(names)) assert.equal((await axNode(page, name)).name, spoken, name);
    const boxes = await page.$$eval('input[type=text]', (all) => all.map((el) =>
      [el.dataset.name, el.inputMode, el.enterKeyHint, el.getAttribute('autocapitalize'), el.readOnly]));
    for (const [name, mode, hint, capitals, readOnly] of boxes) {
      assert.deepEqual([mode, hint, capitals], ['decimal', 'done', 'off'], name);
      assert.equal(readOnly, name === 'Text6', name);
    }
    await page.close();
  });

  test('the picture says the edge, the opening and the length as they change', async () => {
    const page = await open(browser);
    const spoken = async () => (await axNode(page, 'Picture1(1)')).name;
    assert.match(await spoken(), /^直方体の図。.*まだ選ばれていません/);
    await clickOption(page, 1);
    await (await page.$('[data-name="panelCheckBox"] input')).click();
    await settle(page);
    for (let i = 0; i < 30; ++i) await pressKey(page, 'HScroll5', 'ArrowRight');
    const text = await spoken();
    assert.match(text, /辺BC上/);
    assert.match(text, /30度/);
    assert.match(text, /ひもの長さは8\.60/, text);
    await page.close();
  });

  test('Tab goes through the form as it is read, and pinch zoom is allowed', async () => {
    const page = await open(browser);
    await clickOption(page, 0);
    await page.focus('[data-name="copyFigureButton"]');
    const visited = [];
    for (let i = 0; i < 22; ++i) {
      visited.push(await page.evaluate(() => {
        const el = document.activeElement;
        return (el.closest('[data-name]') || el).dataset.name;
      }));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(visited, ['copyFigureButton', 'saveFigureButton', 'Text1', 'HScroll1', 'Command3', 'Text2',
      'VScroll1', 'Picture1(1)', 'Text3(0)', 'Command2', 'Command4', 'Text3(1)', 'Command5', 'Command6',
      'Text3(2)', 'Command7', 'Command8', 'panelCheckBox', 'Command9', 'Text6', 'HScroll5', 'Option1(0)']);
    const viewport = await page.$eval('meta[name=viewport]', (el) => el.content);
    assert.doesNotMatch(viewport, /user-scalable=no|maximum-scale/);
    await page.close();
  });

  test('a text box never has letters under 16 px, so iOS does not zoom into it', async () => {
    const page = await open(browser, { width: 600, height: 400 });
    const sizes = await page.$$eval('input[type=text]', (all) => all.map((el) => parseFloat(getComputedStyle(el).fontSize)));
    for (const size of sizes) assert.ok(size >= 16, `${size} px`);
    // Shrunk back, Text1 still takes its place on the form.
    const [box, zoom] = [await rect(page, '[data-name="Text1"]'), await page.evaluate(() => SurfacePath.zoom())];
    const form = await rect(page, '#form');
    assert.ok(Math.abs(box.width - 25 * zoom) < 0.5 && Math.abs(box.x - form.x - 16 * zoom) < 0.5, JSON.stringify(box));
    await page.close();
  });
});

describe('the test interface', () => {
  test('answers while a handler sleeps in the glide', async () => {
    const page = await open(browser);
    await clickOption(page, 0);
    await (await element(page, 'Command9')).click();
    await page.waitForFunction(() => +document.querySelector('[data-name="HScroll5"]').dataset.value >= 20,
                               { timeout: 10000, polling: 10 });
    const during = await page.evaluate(() => ({ idle: SurfacePath.idle(), ops: SurfacePath.record().ops.length }));
    assert.equal(during.idle, false);
    assert.ok(during.ops > 45, `${during.ops} operations`);
    await page.close();
  });
});
