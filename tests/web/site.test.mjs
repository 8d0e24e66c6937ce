// The site for a school web server, served on this machine only: one visit
// keeps it, and it opens again with the server gone. The single file asks a
// server for nothing beyond itself.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE, launch, routeLines, settle, clickOption } from './support.mjs';
import { serve } from './server.mjs';
import { dirname, join } from 'node:path';

const SITE = join(dirname(PAGE), 'site');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('the site', () => {
  test('works offline after one visit', async () => {
    const server = await serve(SITE);
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${server.address}/`);
    await settle(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    await server.close();
    await page.reload();
    await settle(page);
    await clickOption(page, 0);
    assert.equal((await routeLines(page)).length, 2, 'the exercise runs offline');
    await context.close();
  });

  test('has a manifest and icons that a tablet can put on its home screen', async () => {
    const server = await serve(SITE);
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${server.address}/`);
    await settle(page);
    const found = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const sizeOf = async (src) => {
        const bitmap = await createImageBitmap(await (await fetch(src)).blob());
        return `${bitmap.width}x${bitmap.height}`;
      };
      const icons = [];
      for (const icon of manifest.icons.filter((i) => i.type === 'image/png'))
        icons.push([icon.sizes, await sizeOf(icon.src)]);
      return {
        name: manifest.name, short: manifest.short_name, display: manifest.display, lang: manifest.lang, icons,
        touch: await sizeOf(document.querySelector('link[rel=apple-touch-icon]').href),
        favicon: await sizeOf(document.querySelector('link[rel=icon][type="image/png"]').href),
      };
    });
    assert.equal(found.name, '立体の表面上の最短距離');
    assert.equal(found.short, '最短距離');
    assert.equal(found.display, 'standalone');
    assert.equal(found.lang, 'ja');
    assert.deepEqual(found.icons, [['180x180', '180x180'], ['192x192', '192x192'], ['512x512', '512x512']]);
    assert.equal(found.touch, '180x180');
    assert.equal(found.favicon, '32x32');
    await server.close();
    await context.close();
  });

  test('the single file served asks for nothing but itself', async () => {
    const server = await serve(dirname(PAGE));
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${server.address}/surface-path.html`);
    await settle(page);
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(server.requests, ['/surface-path.html']);
    assert.match(await page.$eval('link[rel=icon]', (el) => el.href), /^data:image\/svg\+xml/);
    await server.close();
    await context.close();
  });
});
