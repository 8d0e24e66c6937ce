// The page in a pupil's hands: a tablet turned either way round, a finger's
// taps on every control, the keyboard's focus, and 図を保存, in Chromium and
// in WebKit.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { MENU_BAR_HEIGHT, PAGE, barValue, boxText, clickOption, launch, open, settle, typeInto } from './support.mjs';
import { startWebKit } from './webdriver.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const DESIGN = { width: 721, height: 596 };
const tablet = ([width, height]) => ({ width, height, isMobile: true, hasTouch: true });
const near = (a, b, tolerance = 0.5) => Math.abs(a - b) <= tolerance;

// How the form lies on the screen, run in the page.
function layout() {
  const root = document.documentElement;
  const shown = [...document.querySelectorAll('#form > *')].filter((el) => el.style.display !== 'none');
  return {
    window: [innerWidth, innerHeight],
    screen: [root.clientWidth, root.clientHeight],
    content: [root.scrollWidth, root.scrollHeight],
    scale: window.visualViewport ? visualViewport.scale : 1,
    form: document.getElementById('form').getBoundingClientRect().toJSON(),
    rightmost: Math.max(...shown.map((el) => el.getBoundingClientRect().right)),
    check1: document.querySelector('[data-name="panelCheckBox"]').getBoundingClientRect().right,
  };
}

// The form in its own proportions, as large as the room under the menu
// allows, centred across, and nothing beyond the screen.
function assertFits(l, [width, height], what) {
  const zoom = Math.min(width / DESIGN.width, (height - MENU_BAR_HEIGHT) / DESIGN.height);
  assert.equal(l.scale, 1, `${what}: the page is zoomed`);
  assert.ok(l.content[0] <= width && l.content[1] <= height, `${what}: ${l.content} overflows ${width}×${height}`);
  assert.ok(near(l.form.width, DESIGN.width * zoom) && near(l.form.height, DESIGN.height * zoom),
            `${what}: the form is ${l.form.width}×${l.form.height}, not at zoom ${zoom}`);
  assert.ok(near(l.form.left, (width - DESIGN.width * zoom) / 2), `${what}: the form starts at ${l.form.left}`);
  assert.ok(l.rightmost <= l.form.right + 0.5 && l.form.right <= width + 0.5, `${what}: a control ends at ${l.rightmost}`);
  assert.ok(l.check1 <= width, `${what}: ひもの長さを表示 is cut at ${l.check1}`);
}

describe('turning a tablet', () => {
  const turns = [
    [[1180, 820], [820, 1180], [1180, 820]],
    [[820, 1180], [1180, 820], [820, 1180]],
    [[1024, 768], [768, 1024], [1024, 768]],
  ];
  for (const [first, ...then] of turns) {
    test(`in Chromium's mobile viewport fits each size from ${first.join('×')}`, async () => {
      const page = await open(browser, tablet(first));
      assertFits(await page.evaluate(layout), first, `opened at ${first}`);
      for (const size of then) {
        await page.setViewport(tablet(size));
        await settle(page);
        const l = await page.evaluate(layout);
        assert.deepEqual(l.window, size, `turned to ${size}, the page is laid out in ${l.window}`);
        assertFits(l, size, `turned to ${size}`);
      }
      await page.close();
    });
  }
});

describe('a finger', () => {
  // Whether some 24 × 24 square of the screen takes a tap on the control at
  // every pixel, as the browser finds what is under a point; the square's
  // top left corner if it does. The squares looked at reach into the
  // control's first 24 px each way, or its last towards the bottom or the
  // right, from up to 24 px beyond.
  function tapSquare(name, from) {
    const el = document.querySelector(`[data-name="${name}"]`);
    const r = el.getBoundingClientRect();
    const w = Math.ceil(Math.min(r.width, 24)) + 48, h = Math.ceil(Math.min(r.height, 24)) + 48;
    const x0 = Math.floor(from === 'right' ? r.right + 24 - w : r.left - 24);
    const y0 = Math.floor(from === 'bottom' ? r.bottom + 24 - h : r.top - 24);
    // Sums of the hits above and left of each pixel.
    const sums = new Int32Array((w + 1) * (h + 1));
    for (let j = 0; j < h; ++j) {
      for (let i = 0; i < w; ++i) {
        const hit = document.elementFromPoint(x0 + i + 0.5, y0 + j + 0.5);
        const mine = hit !== null && el.contains(hit) ? 1 : 0;
        sums[(j + 1) * (w + 1) + i + 1] = mine + sums[j * (w + 1) + i + 1] + sums[(j + 1) * (w + 1) + i] -
                                          sums[j * (w + 1) + i];
      }
    }
    const all = (i, j) => sums[(j + 24) * (w + 1) + i + 24] - sums[j * (w + 1) + i + 24] -
                          sums[(j + 24) * (w + 1) + i] + sums[j * (w + 1) + i] === 576;
    // Squares in the order asked for: from either end of the control along x or y.
    const squares = [];
    for (let j = 0; j + 24 <= h; ++j) for (let i = 0; i + 24 <= w; ++i) squares.push([i, j]);
    if (from === 'bottom' || from === 'right') squares.reverse();
    if (from === 'left' || from === 'right') squares.sort((a, b) => (from === 'left' ? a[0] - b[0] : b[0] - a[0]));
    const found = squares.find(([i, j]) => all(i, j));
    return found ? [x0 + found[0], y0 + found[1]] : null;
  }
  const controls = (page) => page.$$eval('#form > button, #form > input, #form > label, #form > .scroll',
    (all) => all.filter((el) => el.style.display !== 'none').map((el) => el.dataset.name));

  const tablets = [[768, 1024], [820, 1180]];
  const tasks = ['', '#ex=cylinder', '#ex=twopoints', '#ex=prism', '#panel=after'];
  for (const size of tablets) {
    test(`every control takes a tap in 24 × 24 px at ${size.join('×')}`, async () => {
      const page = await open(browser, tablet(size));
      for (const task of tasks) {
        await page.goto(pathToFileURL(PAGE).href + task);
        await settle(page);
        const names = await controls(page);
        assert.ok(names.length > 20, `${task}: ${names}`);
        for (const name of names)
          assert.notEqual(await page.evaluate(tapSquare, name), null, `${task || 'the box'}: ${name} at ${size}`);
      }
      await page.close();
    });

    // With the thumb at the other end, a tap anywhere in a square over an
    // arrow steps the bar one towards it.
    test(`the bars' arrows take a tap in 24 × 24 px at ${size.join('×')}`, async () => {
      const page = await open(browser, tablet(size));
      await clickOption(page, 0);
      for (const [name, vertical] of [['HScroll1', false], ['VScroll1', true], ['HScroll5', false]]) {
        for (const [towards, thumbAt, by] of [[vertical ? 'top' : 'left', 'End', -1], [vertical ? 'bottom' : 'right', 'Home', 1]]) {
          await page.focus(`[data-name="${name}"]`);
          await page.keyboard.press(thumbAt);
          await settle(page);
          const corner = await page.evaluate(tapSquare, name, towards);
          const arrow = await page.$eval(`[data-name="${name}"] .arrow.${by < 0 ? 'dec' : 'inc'}`,
                                         (el) => el.getBoundingClientRect().toJSON());
          const what = `${name} towards ${towards} at ${size}`;
          assert.notEqual(corner, null, what);
          const [x, y] = corner;
          const along = vertical ? [y, y + 24, arrow.top, arrow.bottom] : [x, x + 24, arrow.left, arrow.right];
          assert.ok(along[0] < along[3] && along[1] > along[2], `${what}: the square ${corner} is off the arrow`);
          // Near its corners: touches come at whole pixels, which browsers
          // round to a pixel beside the one found under a point.
          for (const [dx, dy] of [[2, 2], [22, 2], [2, 22], [22, 22], [12, 12]]) {
            const value = await barValue(page, name);
            await page.touchscreen.tap(x + dx, y + dy);
            await settle(page);
            assert.equal(await barValue(page, name), value + by, `${what}: a tap at ${x + dx}, ${y + dy}`);
          }
        }
      }
      await page.close();
    });
  }

  // The largest difference of any colour of any pixel between two PNGs,
  // run in the page.
  async function largestDifference(first, second) {
    const load = (png) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.src = `data:image/png;base64,${png}`;
    });
    const pixels = async (png) => {
      const image = await load(png), c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      c.getContext('2d').drawImage(image, 0, 0);
      return c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    };
    const [a, b] = [await pixels(first), await pixels(second)];
    if (a.length !== b.length) return Infinity;
    let largest = 0;
    for (let i = 0; i < a.length; ++i) largest = Math.max(largest, Math.abs(a[i] - b[i]));
    return largest;
  }

  test('a finger\'s tap areas leave every pixel of the form where it was', async () => {
    const size = [768, 1024];
    const page = await open(browser, { width: size[0], height: size[1], isMobile: true });
    const form = await page.$('#form');
    const drawn = await form.screenshot({ encoding: 'base64' });
    // 5 px over ▲ of AE is the form's background with a mouse, ▲ with a finger.
    const [x, y] = await page.$eval('[data-name="Command2"]', (el) => {
      const r = el.getBoundingClientRect();
      return [r.left + r.width / 2, r.top - 5];
    });
    const overUp = () => page.evaluate((px, py) => {
      const el = document.elementFromPoint(px, py);
      return el && el.dataset.name;
    }, x, y);
    const mouse = await overUp();
    // A touch screen plugged in, the page left as it is.
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await settle(page);
    assert.equal(await page.evaluate(() => matchMedia('(any-pointer: coarse)').matches), true);
    assert.notEqual(mouse, 'Command2');
    assert.equal(await overUp(), 'Command2');
    // Edges blend into what is beside them by a level or two of a colour
    // differently; a line moved by a pixel differs by a hundred.
    const difference = await page.evaluate(largestDifference, drawn, await form.screenshot({ encoding: 'base64' }));
    assert.ok(difference <= 2, `the form changed by ${difference} under a finger`);
    await page.close();
  });
});

describe('the keyboard', () => {
  const focused = (page) => page.evaluate(() => {
    const el = document.activeElement;
    if (el === document.body) return 'body';
    if (el.closest('#menubar')) return el.textContent;
    return (el.closest('[data-name]') || el).dataset.name || el.id;
  });

  test('starts on the θ bar, so that ← and → turn the view at once', async () => {
    const page = await open(browser);
    assert.equal(await focused(page), 'HScroll1');
    for (const [key, theta] of [['ArrowRight', '51'], ['ArrowRight', '52'], ['ArrowLeft', '51']]) {
      await page.keyboard.press(key);
      await settle(page);
      assert.equal(await boxText(page, 'Text1'), theta);
    }
    await page.close();
  });

  test('← and → go from menu to menu, and a chosen item gives the focus back to its menu', async () => {
    const page = await open(browser);
    const openMenu = () => page.evaluate(() => {
      const list = [...document.querySelectorAll('#menubar [role="menu"]')].filter((el) => !el.hidden);
      return list.map((el) => el.getAttribute('aria-label')).join();
    });
    await page.focus('#menubar [aria-haspopup="menu"]');
    const steps = [
      ['ArrowRight', '', '授業'], ['ArrowLeft', '', '立体'], ['Enter', '立体', '直方体'],
      ['ArrowRight', '授業', '予想してから、たしかめる'], ['ArrowRight', '入試の定番', '円錐：Aから1周して中点Mまで'],
      ['ArrowRight', '立体', '直方体'], ['ArrowLeft', '入試の定番', '円錐：Aから1周して中点Mまで'],
      ['ArrowLeft', '授業', '予想してから、たしかめる'],
      ['Escape', '', '授業'], ['ArrowLeft', '', '立体'], ['ArrowDown', '立体', '直方体'], ['ArrowDown', '立体', '円柱'],
      ['Enter', '', '立体'],
    ];
    for (const [key, menu, focus] of steps) {
      await page.keyboard.press(key);
      await settle(page);
      assert.equal(await openMenu(), menu, `after ${key}`);
      assert.equal(await focused(page), focus, `after ${key}`);
    }
    assert.equal(await page.$eval('[data-name="mnuSolid(1)"]', (el) => el.getAttribute('aria-checked')), 'true');
    await page.close();
  });

  test('the check, by a button or Enter, passes the focus on to the next control, not to the page', async () => {
    for (const [from, key] of [['checkButton', 'Enter'], ['checkButton', ' '], ['predictionBox', 'Enter']]) {
      const page = await open(browser, { width: 1024, height: 768 }, '#panel=after');
      await clickOption(page, 0);
      await typeInto(page, 'predictionBox', '9');
      await page.focus(`[data-name="${from}"]`);
      await page.keyboard.press(key);
      await settle(page);
      assert.equal(await page.$eval('[data-name="checkButton"]', (el) => el.style.display), 'none', 'not checked');
      // After たしかめる, as the form is read, comes 展開図へ視点切り替え.
      assert.equal(await focused(page), 'Command9', `${key} in ${from}`);
      await page.close();
    }
  });

  test('the 共有 sheet keeps the focus inside, and gives it back to 共有 as it closes', async () => {
    const page = await open(browser);
    const sheetOpen = () => page.$eval('#share', (el) => !el.hidden);
    const inSheet = () => page.evaluate(() => document.getElementById('share').contains(document.activeElement));
    const ways = [
      ['Escape', () => page.keyboard.press('Escape')],
      ['閉じる', () => page.click('#share-close')],
      ['a tap beside the sheet', () => page.mouse.click(5, 5)],
    ];
    for (const [way, close] of ways) {
      await page.focus('[data-name="shareButton"]');
      await page.keyboard.press('Enter');
      await settle(page);
      assert.ok(await sheetOpen(), way);
      for (const shift of [false, true]) {
        if (shift) await page.keyboard.down('Shift');
        for (let i = 0; i < 8; ++i) {
          await page.keyboard.press('Tab');
          assert.ok(await inSheet(), `Tab ${i + 1}${shift ? ' with Shift' : ''} left the sheet`);
        }
        if (shift) await page.keyboard.up('Shift');
      }
      await close();
      await settle(page);
      assert.equal(await sheetOpen(), false, way);
      assert.equal(await focused(page), 'shareButton', way);
    }
    await page.close();
  });
});

// 図を保存 saves the PNG in the tap, and the notice's button the SVG in a
// second one: Safari takes one download a tap.
const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47]);
function assertFigureFiles(folder) {
  assert.ok(readFileSync(join(folder, '図.png')).subarray(0, 4).equals(PNG), 'the PNG');
  assert.match(readFileSync(join(folder, '図.svg'), 'utf8'), /<svg/);
}

describe('図を保存', () => {
  const until = async (check, what) => {
    for (let i = 0; i < 100 && !check(); ++i) await sleep(100);
    assert.ok(check(), what);
  };

  test('in Chromium saves the PNG, then the SVG from the notice', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'figure-'));
    try {
      const page = await open(browser);
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
      await page.click('[data-name="saveFigureButton"]');
      await settle(page);
      await until(() => existsSync(join(folder, '図.png')), 'no PNG');
      assert.match(await page.$eval('.notice', (el) => el.textContent), /PNGで保存しました/);
      assert.equal(existsSync(join(folder, '図.svg')), false, 'the SVG before its tap');
      await page.click('.notice button');
      await until(() => existsSync(join(folder, '図.svg')), 'no SVG');
      assertFigureFiles(folder);
      assert.equal(await page.$eval('.notice', (el) => el.style.display), 'none');
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('in WebKit', () => {
  // MiniBrowser saves downloads in its home folder.
  let webkit, home;
  before(async () => {
    home = mkdtempSync(join(tmpdir(), 'webkit-home-'));
    const own = process.env.HOME;
    process.env.HOME = home;
    try { webkit = await startWebKit(); } finally { process.env.HOME = own; }
  });
  after(async () => {
    await webkit?.quit();
    rmSync(home, { recursive: true, force: true });
  });

  test('the form fits the window turned either way round', async () => {
    await webkit.call('POST', '/window/rect', { width: 1180, height: 820 });
    await webkit.go(pathToFileURL(PAGE).href);
    await webkit.settle();
    for (const [width, height] of [[820, 1180], [1180, 820], [820, 1180]]) {
      await webkit.call('POST', '/window/rect', { width, height });
      // The page hears of its new size at its next frame.
      await webkit.until((w, h) => (document.documentElement.clientWidth > document.documentElement.clientHeight) === (w > h) &&
        Math.abs(document.getElementById('form').getBoundingClientRect().width - 721 * Math.min(
          document.documentElement.clientWidth / 721, (document.documentElement.clientHeight - 40) / 596)) < 0.5,
        `the form fitted to ${width}×${height}`, 20000, width, height);
      const l = await webkit.run(layout);
      assertFits(l, l.screen, `WebKit turned to ${width}×${height}`);
    }
  });

  test('図を保存 saves the PNG, then the SVG from the notice', async () => {
    await webkit.go(pathToFileURL(PAGE).href);
    await webkit.settle();
    await webkit.click('[data-name="saveFigureButton"]');
    const files = () => ['図.png', '図.svg'].filter((name) => existsSync(join(home, name)));
    await webkit.until(() => document.querySelector('.notice button') !== null, 'the notice');
    await sleep(1000);
    assert.deepEqual(files(), ['図.png'], 'one file for one tap');
    await webkit.click('.notice button');
    for (let i = 0; i < 100 && files().length < 2; ++i) await sleep(100);
    assertFigureFiles(home);
  });
});
