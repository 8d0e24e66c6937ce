// The site for a school web server, served on this machine only: one visit
// keeps it, and it opens again with the server gone. The single file asks a
// server for nothing beyond itself. The worker keeps every file, under a
// version drawn from all of them. Served as common servers serve it, in
// Chromium and in WebKit: a copy with old file dates takes its update, the
// folder's address without its slash leads to the one that opens offline, and
// on plain http under a host name the page runs and says that offline use
// needs https.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createServer } from 'node:http';
import { fileURLToPath } from 'node:url';
import { PAGE, launch, routeLines, settle, clickOption } from './support.mjs';
import { serve } from './server.mjs';
import { openInMiniBrowser, startWebKit } from './webdriver.mjs';
import { writeWorker } from '../../web/make-site.mjs';

const SITE = join(dirname(PAGE), 'site');
const WORKER = fileURLToPath(new URL('../../web/site/sw.js', import.meta.url));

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

const workerOf = (folder) => readFileSync(join(folder, 'sw.js'), 'utf8');
const cacheOf = (folder) => workerOf(folder).match(/"(surface-path-[0-9a-f]+)"/)[1];

describe("the worker's list and version", () => {
  test('keeps every file of the site', () => {
    const listed = JSON.parse(workerOf(SITE).match(/var FILES = (.*);/)[1]);
    assert.deepEqual(listed.sort(), ['./', ...readdirSync(SITE).filter((name) => name !== 'sw.js')].sort());
  });

  test('a change to any one file brings a new version', () => {
    const before = cacheOf(SITE);
    for (const name of readdirSync(SITE).filter((n) => n !== 'sw.js')) {
      const folder = mkdtempSync(join(tmpdir(), 'site-'));
      try {
        cpSync(SITE, folder, { recursive: true });
        writeFileSync(join(folder, name), Buffer.concat([readFileSync(join(folder, name)), Buffer.from('\n')]));
        writeWorker(folder, WORKER);
        assert.notEqual(cacheOf(folder), before, name);
      } finally {
        rmSync(folder, { recursive: true });
      }
    }
  });
});

// A copy as a zip or Explorer leaves it: every file with the date it was
// made, long ago, which lets the browser keep it by its age.
const FIRST_COPY = new Date('2020-04-01T09:00:00Z');
const SECOND_COPY = new Date('2021-04-01T09:00:00Z');
function dateFiles(folder, date) {
  for (const name of readdirSync(folder)) utimesSync(join(folder, name), date, date);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// A minute: WebKit's service worker may take tens of seconds to update
// while the rest of the suite loads the machine.
async function waitFor(check, what) {
  const end = Date.now() + 60000;
  for (;;) {
    try { if (await check()) return; } catch { /* between two pages */ }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}
const until = (tab, fn, what, ...args) => waitFor(() => tab.run(fn, ...args), what);
const settled = () => window.SurfacePath && SurfacePath.idle() && SurfacePath.record() &&
                      SurfacePath.record().clears > 0;
const controlled = () => navigator.serviceWorker.controller !== null;
const letters = () => SurfacePath.record().ops.filter((o) => o.kind === 'text').map((o) => o.text).join('');

// A tab of each engine, driven alike. `copySite` puts the site into a folder
// as this tab serves it; `proxy` sends every page through an HTTP proxy at
// that host:port.
const copySite = (target) => cpSync(SITE, target, { recursive: true });

async function chromiumTab({ proxy } = {}) {
  const context = await browser.createBrowserContext(proxy ? { proxyServer: `http://${proxy}` } : {});
  const page = await context.newPage();
  return {
    copySite,
    // Until the page that stays: the first may send the browser on.
    go: async (url) => { await page.goto(url); await waitFor(() => page.evaluate(settled), 'the page to settle'); },
    reload: async () => { await page.reload(); await settle(page); },
    run: (fn, ...args) => page.evaluate(fn, ...args),
    click: async (selector) => { await page.click(selector); await settle(page); },
    close: () => context.close(),
  };
}

async function webDriverTab({ proxy } = {}) {
  const webkit = await startWebKit({ proxy });
  return {
    copySite,
    go: async (url) => { await webkit.go(url); await webkit.settle(); },
    reload: async () => { await webkit.reload(); await webkit.settle(); },
    run: (fn, ...args) => webkit.runAsync(fn, ...args),
    click: async (selector) => { await webkit.click(selector); await webkit.settle(); },
    close: () => webkit.quit(),
  };
}

// Runs in the page: takes each order of the test from its server and sends
// back what the order returns.
function driver(address) {
  const page = String(Math.random()).slice(2);
  const poll = async () => {
    try {
      const text = await (await fetch(`${address}/order?page=${page}`)).text();
      if (text) {
        const order = JSON.parse(text);
        let result;
        try {
          result = { id: order.id, value: await (0, eval)(`(${order.source})`)(...order.args) };
        } catch (error) {
          result = { id: order.id, error: String(error) };
        }
        await fetch(`${address}/result`, { method: 'POST', body: JSON.stringify(result) });
      }
    } catch { /* the test's server not yet or no longer there */ }
    setTimeout(poll, 50);
  };
  poll();
}

// WebKit with the HTTP cache that Safari keeps and a WebDriver session does
// not: MiniBrowser with a profile of its own, driven by the script above,
// which the tab adds to its copy of the site, through a server of the test's
// own on 127.0.0.1.
async function webkitWithCacheTab() {
  const profile = mkdtempSync(join(tmpdir(), 'webkit-'));
  const orders = [];
  const waiting = new Map();
  let page = null, count = 0, webkit = null;
  const channel = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    response.setHeader('Access-Control-Allow-Origin', '*');
    if (url.pathname === '/order') {
      page = url.searchParams.get('page');
      response.end(orders.length ? JSON.stringify(orders.shift()) : '');
      return;
    }
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => {
      const { id, value, error } = JSON.parse(body);
      waiting.get(id)?.(value, error);
      response.end();
    });
  });
  await new Promise((resolve) => channel.listen(0, '127.0.0.1', resolve));
  const address = `http://127.0.0.1:${channel.address().port}`;

  const run = (fn, ...args) => new Promise((resolve, reject) => {
    const id = ++count;
    const timer = setTimeout(() => { waiting.delete(id); reject(new Error('the page did not answer')); }, 20000);
    waiting.set(id, (value, error) => {
      clearTimeout(timer);
      waiting.delete(id);
      if (error === undefined) resolve(value); else reject(new Error(error));
    });
    orders.push({ id, source: String(fn), args });
  });
  const arrive = async (before) => {
    await waitFor(() => page !== before, 'the new page');
    await waitFor(() => run(settled), 'the page to settle');
  };
  return {
    copySite(target) {
      copySite(target);
      const index = join(target, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8')
        .replace('</body>', `<script>(${driver})(${JSON.stringify(address)});</script>\n</body>`));
      writeWorker(target, WORKER);
    },
    // The browser starts at the first page.
    async go(url) {
      webkit = await openInMiniBrowser(url, profile);
      await arrive(null);
    },
    // An order that leaves the page, whose answer is lost with it.
    async reload() {
      const before = page;
      orders.push({ id: ++count, source: String(() => location.reload()), args: [] });
      await arrive(before);
    },
    run,
    async close() {
      await webkit?.quit();
      channel.closeAllConnections();
      await new Promise((resolve) => channel.close(resolve));
      rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}

const CHROMIUM = ['Chromium', chromiumTab];
const WEBKIT = ['WebKit', webDriverTab];
const WEBKIT_WITH_CACHE = ['WebKit with its HTTP cache', webkitWithCacheTab];

async function update(open, folder) {
  const tab = await open();
  let server;
  try {
    tab.copySite(folder);
    dateFiles(folder, FIRST_COPY);
    server = await serve(folder);
    await tab.go(`${server.address}/`);
    await until(tab, controlled, 'the worker to take the page');
    assert.equal(await tab.run(() => 'offline' in document.documentElement.dataset), false,
                 'nothing to say on this machine, where the page works offline');

    const index = join(folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('</head>', '<meta name="updated">\n</head>'));
    writeWorker(folder, WORKER);
    dateFiles(folder, SECOND_COPY);
    const updated = () => tab.run(() => document.querySelector('meta[name="updated"]') !== null);
    assert.equal(await updated(), false, 'the kept page before a reload');

    await tab.reload();
    await until(tab, async (name) => (await caches.keys()).join() === name, 'the new version alone kept',
                cacheOf(folder));
    const kept = await tab.run(async (name) => {
      const cache = await caches.open(name);
      return Promise.all(['./', 'index.html'].map(async (file) => (await cache.match(file)).text()));
    }, cacheOf(folder));
    assert.deepEqual(kept.map((page) => page.includes('<meta name="updated">')), [true, true],
                     'the new page under the new version');
    await tab.reload();
    assert.equal(await updated(), true, 'the new page at the second reload');
  } finally {
    await tab.close();
    await server?.close();
  }
}

// `reopen` opens the page again once the server is gone.
const withoutSlash = (reopen) => async (open, folder) => {
  const tab = await open();
  let server;
  try {
    tab.copySite(join(folder, 'math', 'site'));
    server = await serve(folder);
    await tab.go(`${server.address}/math/site#ex=cone`);
    assert.equal(await tab.run(() => location.pathname + location.hash), '/math/site/#ex=cone');
    assert.equal(await tab.run(letters), 'OAP', 'the task kept');
    await until(tab, controlled, 'the worker to take the page');
    await server.close();
    await reopen(tab, server.address);
    assert.equal(await tab.run(() => location.pathname + location.hash), '/math/site/#ex=cone');
    assert.equal(await tab.run(letters), 'OAP', 'the task opens offline');
  } finally {
    await tab.close();
    await server?.close();
  }
};

async function folderAnswered(open, folder) {
  const tab = await open();
  let server;
  try {
    tab.copySite(join(folder, 'math', 'site'));
    server = await serve(folder, { folders: 'index' });
    await tab.go(`${server.address}/math/site#ex=cone`);
    assert.equal(await tab.run(() => location.pathname + location.hash), '/math/site/#ex=cone');
    assert.equal(await tab.run(letters), 'OAP', 'the task kept');
    await until(tab, controlled, 'the worker to take the page');
    assert.deepEqual(server.requests.filter((path) => !path.startsWith('/math/site/')), ['/math/site'],
                     'nothing asked beside the site');
  } finally {
    await tab.close();
    await server?.close();
  }
}

async function hostName(open) {
  const server = await serve(SITE);
  const tab = await open({ proxy: `127.0.0.1:${server.port}` });
  try {
    await tab.go('http://school.test/');
    assert.equal(await tab.run(() => location.host), 'school.test');
    assert.equal(await tab.run(() => document.documentElement.dataset.offline), 'needs-https');
    await tab.click('[data-name="Option1(1)"] input');
    assert.equal(await tab.run(() => SurfacePath.record().ops.filter((o) => o.kind === 'line').length), 45 + 2,
                 'the exercise runs online');
    await tab.click('[data-name="shareButton"]');
    assert.deepEqual(await tab.run(() => {
      const note = document.getElementById('share-offline');
      return [note.closest('#share') !== null, note.checkVisibility(), note.textContent.trim()];
    }), [true, true, 'このページは https ではないので、オフラインでは使えません。オフラインでも使うには、https のサイトに置いてください。']);
  } finally {
    await tab.close();
    await server?.close();
  }
}

const CASES = [
  ['a copy with old file dates, updated, shows the new page within two reloads', update,
   [CHROMIUM, WEBKIT_WITH_CACHE]],
  ["the folder's address without its slash leads to the slash form, which opens offline",
   withoutSlash((tab) => tab.reload()), [CHROMIUM, WEBKIT]],
  // WebKit keeps no redirect to follow offline, even one of the server's 301.
  ["the folder's address without its slash, typed again, opens offline", withoutSlash(
    (tab, address) => tab.go(`${address}/math/site#ex=cone`)), [CHROMIUM]],
  ["a folder given without its slash and without a redirect: the page goes to the slash form itself",
   folderAnswered, [CHROMIUM, WEBKIT]],
  ['under a host name on plain http it runs, and the 共有 sheet says that offline use needs https', hostName,
   [CHROMIUM, WEBKIT]],
];

describe('the site served', () => {
  for (const [name, scenario, engines] of CASES) {
    for (const [engine, open] of engines) {
      test(`${name}, in ${engine}`, async () => {
        const folder = mkdtempSync(join(tmpdir(), 'site-'));
        try {
          await scenario(open, folder);
        } finally {
          rmSync(folder, { recursive: true });
        }
      });
    }
  }
});
