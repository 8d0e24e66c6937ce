// The page in headless Chromium and in WebKit, Safari's engine: its size, the
// time to its first picture, a full redraw against a clear, the glide's wall
// time against its 89 pauses of 40 ms, and in Chromium the drags, the glide
// and the opening on weak devices, their processor slowed by CDP: ×4 for a
// low-end Chromebook at 1366 × 768, ×6 for an old tablet at 820 × 1180 with
// pixel ratio 2, each beside the same page unthrottled. Each figure is a
// median over runs that take turns.
// Run: make bench, or `node bench/page_bench.mjs drags` (or opening, glide,
// webkit, chromium) for one part.
import { statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, open, clickOption, settle, PAGE, project, boxPoint } from '../tests/web/support.mjs';
import { serve } from '../tests/web/server.mjs';
import { startWebKit } from '../tests/web/webdriver.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const ideal = 89 * 40;
const RUNS = 3;

const LAPTOP = { name: 'Chromebook', viewport: { width: 1366, height: 768 }, rates: [1, 4] };
const TABLET = {
  name: 'tablet', rates: [1, 4, 6],
  viewport: { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

// Each arrow key on the focused bar is one full redraw, run at once; a clear
// is one fill of the canvas's interior. After each, one pixel is read back,
// so that the browser has rasterised what the step drew before the clock
// stops. The page's clock is coarse (0.1 ms), so each figure is the mean of
// many, and the two take turns.
async function redrawAndClear() {
  const bar = document.querySelector('[data-name="HScroll1"]');
  const canvas = SurfacePath.canvas;
  const c = canvas.getContext('2d');
  const interior = canvas.getBoundingClientRect();
  const readBack = () => c.getImageData(0, 0, 1, 1);
  let redraw = 0, clear = 0;
  for (let i = 0; i < 400; ++i) {
    while (!SurfacePath.idle()) await null;
    let start = performance.now();
    bar.dispatchEvent(new KeyboardEvent('keydown', { key: i % 2 ? 'ArrowLeft' : 'ArrowRight' }));
    readBack();
    redraw += performance.now() - start;
    start = performance.now();
    c.fillStyle = '#fff';
    c.fillRect(1, 1, interior.width - 2, interior.height - 2);
    readBack();
    clear += performance.now() - start;
  }
  return { redraw: redraw / 400, clear: clear / 400 };
}

// From the initial screen with BF chosen, the click on the glide button to
// its caption for the way back, with the time of each picture drawn.
function glide() {
  return new Promise((resolve) => {
    document.querySelector('[data-name="Command3"]').click();
    document.querySelector('[data-name="Option1(0)"] input').click();
    const wait = () => {
      if (!SurfacePath.idle()) { setTimeout(wait, 5); return; }
      const button = document.querySelector('[data-name="Command9"]');
      // A picture begins with a fill, or with the kept bitmap put back.
      const pictures = [], { fill, restore } = SurfacePath, picture = SurfacePath.surfaceOf('Picture1(1)');
      SurfacePath.fill = function (i) {
        if (i === picture) pictures.push(performance.now());
        return fill.apply(this, arguments);
      };
      SurfacePath.restore = function (i) {
        const restored = restore.apply(this, arguments);
        if (restored && i === picture) pictures.push(performance.now());
        return restored;
      };
      const start = performance.now();
      new MutationObserver((_, observer) => {
        if (button.getAttribute('aria-label') !== '元の視点に戻す') return;
        observer.disconnect();
        Object.assign(SurfacePath, { fill, restore });
        resolve({ wall: performance.now() - start, pictures: pictures.map((t) => t - start) });
      }).observe(button, { attributes: true });
      button.click();
    };
    wait();
  });
}

function table(engine, firstPictures, timing, glides, busy) {
  const walls = glides.map((g) => g.wall);
  const rows = [
    ['file size', `${(statSync(PAGE).size / 1e6).toFixed(3)} MB`, '<= 1.5 MB'],
    ['opening to the first picture', `${median(firstPictures).toFixed(0)} ms`, '<= 500 ms'],
    ['full redraw / clearing the canvas', `${(timing.redraw / timing.clear).toFixed(2)} (${(timing.redraw * 1000).toFixed(0)} µs)`, '<= 10'],
    ['glide wall time / 89 x 40 ms', `${(median(walls) / ideal).toFixed(3)} (${median(walls).toFixed(0)} ms)`, '<= 1.03'],
  ];
  if (busy.length) rows.push(['main thread busy during the glide', `${(median(busy) * 100).toFixed(1)} %`, '<= 5 %']);
  console.log(`| page in ${engine} | measured | target |\n|---|---|---|`);
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
}

async function inChromium(browser) {
  const firstPictures = [];
  for (let run = 0; run < 7; ++run) {
    const page = await open(browser);
    firstPictures.push(await page.evaluate(() => SurfacePath.firstPicture));
    await page.close();
  }
  const page = await open(browser);
  await clickOption(page, 0);
  const timing = await page.evaluate(redrawAndClear);
  await settle(page);
  // The main thread's share of the glide's wall time: Chromium's own sum of
  // the time its tasks ran.
  const glides = [], busy = [];
  for (let run = 0; run < 3; ++run) {
    const before = (await page.metrics()).TaskDuration;
    const result = await page.evaluate(glide);
    const after = (await page.metrics()).TaskDuration;
    glides.push(result);
    busy.push((after - before) * 1000 / result.wall);
    await settle(page);
  }
  await page.close();
  table('Chromium', firstPictures, timing, glides, busy);
}

async function inWebKit() {
  const server = await serve(dirname(PAGE));
  const webkit = await startWebKit();
  try {
    const firstPictures = [];
    for (let run = 0; run < 7; ++run) {
      await webkit.go(`${server.address}/${PAGE.split('/').pop()}`);
      await webkit.settle();
      firstPictures.push(await webkit.run(() => SurfacePath.firstPicture));
    }
    await webkit.click('[data-name="Option1(0)"] input');
    await webkit.settle();
    const timing = await webkit.runAsync(redrawAndClear);
    await webkit.settle();
    const glides = [];
    for (let run = 0; run < 3; ++run) {
      glides.push(await webkit.runAsync(glide));
      await webkit.settle();
    }
    table('WebKit', firstPictures, timing, glides, []);
  } finally {
    await webkit.quit();
    await server.close();
  }
}

const throttle = (cdp, rate) => cdp.send('Emulation.setCPUThrottlingRate', { rate });

// The page opened on a device: its viewport and its processor's slowness set
// before it loads.
async function openOn(browser, device, rate, url) {
  const page = await browser.newPage();
  await page.setViewport(device.viewport);
  const cdp = await page.createCDPSession();
  await throttle(cdp, rate);
  await page.goto(url);
  await settle(page, 60000);
  return { page, cdp };
}

// The opening to the first picture: the browser's first paint with content,
// the frame that shows the form and its picture, from file:// and from the
// site on 127.0.0.1, each visit in a fresh profile, so that the site comes
// from the server.
async function openings(browser) {
  const server = await serve(join(dirname(PAGE), 'site'));
  const places = [['file://', pathToFileURL(PAGE).href], ['the site', `${server.address}/`]];
  const times = {};
  try {
    for (let run = 0; run < 5; ++run) {
      for (const [where, url] of places) {
        for (const rate of [1, 4]) {
          const context = await browser.createBrowserContext();
          const { page } = await openOn(context, LAPTOP, rate, url);
          const painted = await page.waitForFunction(() => {
            const paint = performance.getEntriesByName('first-contentful-paint')[0];
            return paint && paint.startTime;
          }, { polling: 50 });
          (times[`${where} ×${rate}`] ??= []).push(await painted.jsonValue());
          await context.close();
        }
      }
    }
  } finally {
    await server.close();
  }
  console.log('| opening to the first paint with content, Chromebook | ×1 | ×4 | target |\n|---|---|---|---|');
  for (const [where] of places) {
    const slow = median(times[`${where} ×4`]), fast = median(times[`${where} ×1`]);
    console.log(`| from ${where} | ${fast.toFixed(0)} ms | ${slow.toFixed(0)} ms (${(slow / fast).toFixed(2)} × ×1) | ×4 <= 800 ms |`);
  }
}

// What one drag logs in the page: each pointer move the browser took in, by
// its time; each picture drawn, by the moves it had taken in before it and
// whether a frame's callback drew it; and each frame, by its start and by
// when its first callback ran.
function watchDrag() {
  const log = { moves: [], pictures: [], frames: [], ran: [], inFrame: false };
  const picture = SurfacePath.surfaceOf('Picture1(1)'), { fill, restore } = SurfacePath;
  const moved = (e) => {
    for (const move of e.getCoalescedEvents ? e.getCoalescedEvents() : [e]) log.moves.push(move.timeStamp);
  };
  addEventListener('pointermove', moved, { capture: true });
  // A picture begins with a fill, or with the kept bitmap put back.
  const drawn = () => log.pictures.push({ time: performance.now(), moves: log.moves.length, inFrame: log.inFrame });
  SurfacePath.fill = function (i) {
    if (i === picture) drawn();
    return fill.apply(this, arguments);
  };
  SurfacePath.restore = function (i) {
    const restored = restore.apply(this, arguments);
    if (restored && i === picture) drawn();
    return restored;
  };
  const request = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => request((time) => {
    log.inFrame = true;
    try { callback(time); } finally { log.inFrame = false; }
  });
  const frame = (time) => {
    log.frames.push(time);
    log.ran.push(performance.now());
    if (window.dragLog === log) request(frame);
  };
  request(frame);
  window.dragLog = log;
  window.endDrag = () => {
    removeEventListener('pointermove', moved, { capture: true });
    Object.assign(SurfacePath, { fill, restore });
    window.requestAnimationFrame = request;
    window.dragLog = null;
    return log;
  };
}

// From a drag's log: the share of frames over 33 ms, from its first move to
// its last picture, and for each move the time until the frame begins that
// finds shown a picture of it or of a later move: the frame after the one
// that drew it in its callbacks, or after the one that followed a picture
// drawn between frames.
function dragFigures(log) {
  const start = log.moves[0], end = log.pictures[log.pictures.length - 1].time;
  const frames = log.frames.filter((t) => t >= start && t <= end);
  const gaps = frames.slice(1).map((t, k) => t - frames[k]);
  const latencies = log.moves.map((time, k) => {
    const shown = log.pictures.find((p) => p.moves > k);
    const after = shown ? log.ran.filter((t) => t > shown.time) : [];
    const next = after[shown && shown.inFrame ? 0 : 1];
    return next === undefined ? Infinity : next - time;
  });
  const drawn = log.pictures.filter((p) => p.time >= start).length;
  return {
    slow: gaps.filter((g) => g > 100 / 3 + 1).length / gaps.length,
    p95: quantile(latencies, 0.95),
    perFrame: drawn / frames.length,
  };
}

// Moves of a finger or a mouse, 120 a second for 1.5 s, from the point
// dragged to another and back, sent without waiting for the page as a
// device sends them.
async function drag(page, cdp, device, from, to) {
  const touch = !!device.viewport.hasTouch;
  const send = (type, [x, y]) => (touch
    ? cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] })
    : cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1 }));
  await page.evaluate(watchDrag);
  await send(touch ? 'touchStart' : 'mousePressed', from);
  const sent = [], count = 180, began = performance.now();
  for (let k = 1; k <= count; ++k) {
    const due = began + k * 1000 / 120;
    while (performance.now() < due) await sleep(Math.max(0, due - performance.now() - 1));
    const t = (1 - Math.cos(2 * Math.PI * k / count)) / 2;
    sent.push(send(touch ? 'touchMove' : 'mouseMoved', [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]));
  }
  await Promise.all(sent);
  await settle(page, 60000);
  await send(touch ? 'touchEnd' : 'mouseReleased', from);
  await settle(page, 60000);
  const log = await page.evaluate(() => window.endDrag());
  return dragFigures(log);
}

// The dot drawn just before a letter, in the canvas's user coordinates.
async function marker(page, letter) {
  const ops = (await page.evaluate(() => SurfacePath.record())).ops;
  const i = ops.findIndex((op, k) => k > 0 && op.kind === 'text' && op.text === letter && ops[k - 1].kind === 'dot');
  if (i < 0) throw new Error(`no marker ${letter}`);
  return [ops[i - 1].x1, ops[i - 1].y1];
}

// The box's bend point: where the route's first piece ends, after the 45
// lines of the box.
async function bendPoint(page) {
  const lines = (await page.evaluate(() => SurfacePath.record())).ops.filter((op) => op.kind === 'line');
  return [lines[45].x2, lines[45].y2];
}

const PI = Math.PI;
// Each drag: its task's link, the point grabbed and where it is taken to,
// in the canvas's user coordinates from the default view.
const DRAGS = [
  { name: 'the box', hash: 'ex=box&choice=1', from: bendPoint,
    to: () => { const b = project(50, 16, boxPoint(2)), f = project(50, 16, boxPoint(6)); return [f[0] + (b[0] - f[0]) * 0.9, f[1] + (b[1] - f[1]) * 0.9]; } },
  { name: 'the cylinder wound 4 times', hash: 'ex=cylinder&dims=1,4,4', from: (page) => marker(page, 'P'),
    to: () => project(50, 16, [-0.5, 0, 1.5 / 2]) },
  { name: 'the cone', hash: 'ex=cone', from: (page) => marker(page, 'P'),
    to: () => { const height = Math.sqrt(8); return project(50, 16, [-0.5 * 0.2, 0, height / 4 - 0.2 * height / 2]); } },
  { name: '直方体の2点', hash: 'ex=twopoints', from: (page) => marker(page, 'P'),
    to: () => project(50, 16, [-1, 0.75, 0.75]) },
];

async function drags(browser) {
  const rows = [];
  for (const exercise of DRAGS) {
    for (const device of [LAPTOP, TABLET]) {
      const { page, cdp } = await openOn(browser, device, 1, `${pathToFileURL(PAGE).href}#${exercise.hash}`);
      const from = await page.evaluate((p) => SurfacePath.canvasPoint(...p), await exercise.from(page));
      const to = await page.evaluate((p) => SurfacePath.canvasPoint(...p), exercise.to());
      const figures = {};
      for (let run = 0; run < RUNS; ++run) {
        for (const rate of device.rates) {
          await throttle(cdp, rate);
          (figures[rate] ??= []).push(await drag(page, cdp, device, from, to));
        }
      }
      await throttle(cdp, 1);
      await page.close();
      const at = (rate, key) => median(figures[rate].map((f) => f[key]));
      const cells = device.rates.map((rate) =>
        `${(at(rate, 'slow') * 100).toFixed(0)} % · ${at(rate, 'p95').toFixed(0)} ms · ${at(rate, 'perFrame').toFixed(2)}`);
      const target = device.rates.includes(6) ? '×4: 0 %, <= 50 ms; ×6: <= 5 %, <= 100 ms' : '×4: 0 %, <= 50 ms';
      rows.push([`${exercise.name}, ${device.name}`, ...cells, ...(device.rates.includes(6) ? [] : ['—']), target]);
    }
  }
  console.log('| drag: frames over 33 ms (past two at 60 Hz) · pointer to picture, p95 · pictures a frame | ×1 | ×4 | ×6 | target |\n|---|---|---|---|---|');
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
}

// The glide on the old tablet, beside the same page unthrottled: its wall
// time, its pictures and their spacing, and the layouts it costs.
async function slowGlide(browser) {
  const { page, cdp } = await openOn(browser, TABLET, 1, pathToFileURL(PAGE).href);
  await clickOption(page, 0);
  const runs = { 1: [], 6: [] };
  for (let run = 0; run < RUNS; ++run) {
    for (const rate of [1, 6]) {
      await throttle(cdp, rate);
      const before = (await page.metrics()).LayoutCount;
      const result = await page.evaluate(glide);
      result.layouts = (await page.metrics()).LayoutCount - before;
      runs[rate].push(result);
      await settle(page, 60000);
    }
  }
  await page.close();
  console.log('| glide on the tablet | ×1 | ×6 | target |\n|---|---|---|---|');
  const at = (rate, f) => median(runs[rate].map(f));
  const spacing = (p) => p.slice(1).map((t, k) => t - p[k]);
  const cell = (rate) => `${(at(rate, (r) => r.wall) / ideal).toFixed(3)} (${at(rate, (r) => r.wall).toFixed(0)} ms)`;
  console.log(`| wall time / 89 x 40 ms | ${cell(1)} | ${cell(6)} | ×6 <= 1.03 |`);
  const pictures = (rate) => at(rate, (r) => r.pictures.length);
  console.log(`| pictures | ${pictures(1)} | ${pictures(6)} | 86 |`);
  // Each of the three stretches begins at the value its bar has: three
  // pauses of 80 ms among the 85, above the 95th percentile.
  const gaps = (rate) => ['0.5', '0.05', '0.95'].map((q) => at(rate, (r) => quantile(spacing(r.pictures), +q)).toFixed(1));
  const gapCell = (rate) => { const [middle, low, high] = gaps(rate); return `${middle} ms, ${low}–${high}`; };
  console.log(`| pictures apart: median, 5th–95th percentile | ${gapCell(1)} | ${gapCell(6)} | 40 ms, evenly |`);
  const layouts = (rate) => at(rate, (r) => r.layouts / r.pictures.length).toFixed(2);
  console.log(`| layouts a picture | ${layouts(1)} | ${layouts(6)} | <= 1 |`);
}

const parts = process.argv.slice(2);
const wanted = (part) => parts.length === 0 || parts.includes(part);
if (['chromium', 'opening', 'drags', 'glide'].some(wanted)) {
  const browser = await launch();
  try {
    if (wanted('chromium')) await inChromium(browser);
    if (wanted('opening')) await openings(browser);
    if (wanted('drags')) await drags(browser);
    if (wanted('glide')) await slowGlide(browser);
  } finally {
    await browser.close();
  }
}
if (wanted('webkit')) await inWebKit();
