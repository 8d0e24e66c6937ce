// Every option button's words end inside the button, in either face.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { PAGE, launch, settle } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('option buttons', () => {
  test('their words fit inside them, in the ordinary face and the UD face', async () => {
    for (const ud of ['', '&ud=on']) {
      const context = await browser.createBrowserContext();
      for (const ex of ['box', 'band', 'tetrahedron', 'twopoints']) {
        const page = await context.newPage();
        await page.setViewport({ width: 1024, height: 768 });
        await page.goto(`${pathToFileURL(PAGE).href}#ex=${ex}${ud}`);
        await settle(page);
        const overruns = await page.evaluate(() => [0, 1, 2].map((i) => {
          const el = document.querySelector(`[data-name="Option1(${i})"]`);
          if (el.style.display === 'none') return null;
          const range = document.createRange();
          range.selectNodeContents(el.lastChild);
          return [el.textContent, range.getBoundingClientRect().right - el.getBoundingClientRect().right];
        }).filter(Boolean));
        for (const [words, overrun] of overruns) assert.ok(overrun <= 0.5, `${ex}${ud}: ${words} runs ${overrun} px past its button`);
        await page.close();
      }
      await context.close();
    }
  });
});
