// The page in headless Chromium and in WebKit, Safari's engine: its size, the
// time to its first picture, a full redraw, and the glide's wall time against
// its 89 pauses of 40 ms. Each figure is a median over repeated runs.
// Run: make bench
import { statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { launch, open, clickOption, settle, PAGE } from '../tests/web/support.mjs';
import { serve } from '../tests/web/server.mjs';
import { startWebKit } from '../tests/web/webdriver.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ideal = 89 * 40;

// Each arrow key on the focused bar is one full redraw, run at once. The
// page's clock is coarse (0.1 ms), so the figure is the mean of many.
async function meanRedraw() {
  const bar = document.querySelector('[data-name="HScroll1"]');
  const times = [];
  for (let i = 0; i < 400; ++i) {
    while (!SurfacePath.idle()) await null;
    const start = performance.now();
    bar.dispatchEvent(new KeyboardEvent('keydown', { key: i % 2 ? 'ArrowLeft' : 'ArrowRight' }));
    times.push(performance.now() - start);
  }
  return times.reduce((sum, t) => sum + t, 0) / times.length;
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

function table(engine, firstPictures, redraw, glides) {
  const rows = [
    ['file size', `${(statSync(PAGE).size / 1e6).toFixed(3)} MB`, '<= 1.5 MB'],
    ['opening to the first picture', `${median(firstPictures).toFixed(0)} ms`, '<= 500 ms'],
    ['full redraw', `${(redraw * 1000).toFixed(0)} µs`, '<= 1 ms'],
    ['glide wall time / 89 x 40 ms', `${(median(glides) / ideal).toFixed(3)} (${median(glides).toFixed(0)} ms)`, '<= 1.03'],
  ];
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
    const redraw = await page.evaluate(meanRedraw);
    await settle(page);
    const glides = [];
    for (let run = 0; run < 3; ++run) {
      glides.push(await page.evaluate(glide));
      await settle(page);
    }
    table('Chromium', firstPictures, redraw, glides);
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
    const redraw = await webkit.runAsync(meanRedraw);
    await webkit.settle();
    const glides = [];
    for (let run = 0; run < 3; ++run) {
      glides.push(await webkit.runAsync(glide));
      await webkit.settle();
    }
    table('WebKit', firstPictures, redraw, glides);
  } finally {
    await webkit.quit();
    await server.close();
  }
}

await inChromium();
await inWebKit();
