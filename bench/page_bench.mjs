// The page in headless Chromium and in WebKit, Safari's engine: its size, the
// time to its first picture, a full redraw against a clear, and the glide's
// wall time against its 89 pauses of 40 ms, with the main thread's share of
// it in Chromium. Each figure is a median over repeated runs.
// Run: make bench
import { statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { launch, open, clickOption, settle, PAGE } from '../tests/web/support.mjs';
import { serve } from '../tests/web/server.mjs';
import { startWebKit } from '../tests/web/webdriver.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ideal = 89 * 40;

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
    SurfacePath.flushLines();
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
// its caption for the way back.
function glide() {
  return new Promise((resolve) => {
    document.querySelector('[data-name="Command3"]').click();
    document.querySelector('[data-name="Option1(0)"] input').click();
    const wait = () => {
      if (!SurfacePath.idle()) { setTimeout(wait, 5); return; }
      const button = document.querySelector('[data-name="Command9"]');
      const start = performance.now();
      new MutationObserver((_, observer) => {
        if (button.getAttribute('aria-label') !== '元の視点に戻す') return;
        observer.disconnect();
        resolve(performance.now() - start);
      }).observe(button, { attributes: true });
      button.click();
    };
    wait();
  });
}

function table(engine, firstPictures, timing, glides, busy) {
  const rows = [
    ['file size', `${(statSync(PAGE).size / 1e6).toFixed(3)} MB`, '<= 1.5 MB'],
    ['opening to the first picture', `${median(firstPictures).toFixed(0)} ms`, '<= 500 ms'],
    ['full redraw / clearing the canvas', `${(timing.redraw / timing.clear).toFixed(2)} (${(timing.redraw * 1000).toFixed(0)} µs)`, '<= 10'],
    ['glide wall time / 89 x 40 ms', `${(median(glides) / ideal).toFixed(3)} (${median(glides).toFixed(0)} ms)`, '<= 1.03'],
  ];
  if (busy.length) rows.push(['main thread busy during the glide', `${(median(busy) * 100).toFixed(1)} %`, '<= 5 %']);
  console.log(`| page in ${engine} | measured | target |\n|---|---|---|`);
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
}

async function inChromium() {
  const browser = await launch();
  try {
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
      const wall = await page.evaluate(glide);
      const after = (await page.metrics()).TaskDuration;
      glides.push(wall);
      busy.push((after - before) * 1000 / wall);
      await settle(page);
    }
    table('Chromium', firstPictures, timing, glides, busy);
  } finally {
    await browser.close();
  }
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

await inChromium();
await inWebKit();
