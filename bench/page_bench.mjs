// The page in headless Chromium: its size, the time to its first picture, a
// full redraw, and the glide's wall time against its 89 pauses of 40 ms.
// Each figure is a median over repeated runs. Run: make bench
import { statSync } from 'node:fs';
import { launch, open, clickOption, element, settle, PAGE } from '../tests/web/support.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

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
  // Each arrow key on the focused bar is one full redraw, run at once. The
  // page's clock is coarse (0.1 ms), so the figure is the mean of many.
  const redraws = await page.evaluate(async () => {
    const bar = document.querySelector('[data-name="HScroll1"]');
    const times = [];
    for (let i = 0; i < 400; ++i) {
      while (!SurfacePath.idle()) await null;
      const start = performance.now();
      bar.dispatchEvent(new KeyboardEvent('keydown', { key: i % 2 ? 'ArrowLeft' : 'ArrowRight' }));
      times.push(performance.now() - start);
    }
    return [times.reduce((sum, t) => sum + t, 0) / times.length];
  });
  await settle(page);

  const glides = [];
  for (let run = 0; run < 3; ++run) {
    await (await element(page, 'Command3')).click();
    await clickOption(page, 0);
    glides.push(await page.evaluate(() => new Promise((resolve) => {
      const button = document.querySelector('[data-name="Command9"]');
      const start = performance.now();
      new MutationObserver((_, observer) => {
        if (button.getAttribute('aria-label') !== '元の視点に戻す') return;
        observer.disconnect();
        resolve(performance.now() - start);
      }).observe(button, { attributes: true });
      button.click();
    })));
    await settle(page);
  }
  await page.close();

  const ideal = 89 * 40;
  const rows = [
    ['file size', `${(statSync(PAGE).size / 1e6).toFixed(3)} MB`, '<= 1.5 MB'],
    ['opening to the first picture', `${median(firstPictures).toFixed(0)} ms`, '<= 500 ms'],
    ['full redraw', `${(median(redraws) * 1000).toFixed(0)} µs`, '<= 1 ms'],
    ['glide wall time / 89 x 40 ms', `${(median(glides) / ideal).toFixed(3)} (${median(glides).toFixed(0)} ms)`, '<= 1.03'],
  ];
  console.log('| page in Chromium | measured | target |\n|---|---|---|');
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
} finally {
  await browser.close();
}
