// A whole lesson, nothing mocked: the teacher's desktop shared a task with
// the class's site (tests/lesson_path_test.cpp left its QR code and picture).
// The code, scanned, opens the served site in Chromium and in WebKit with the
// same picture; the pupil predicts, with nothing of the answer shown, and
// checks; the site is updated and the pupil gets the new version; the server
// stops and the page still reloads.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { PAGE, launch, settle } from './support.mjs';
import { serve } from './server.mjs';
import { startWebKit } from './webdriver.mjs';

const FOLDER = process.env.SURFACE_PATH_LESSON_DIR;

function scanned(png) {
  try {
    return execFileSync('zbarimg', ['--raw', '-q', png]).toString().replace(/\n$/, '');
  } catch (error) {
    if (error.code === 'ENOENT') throw new Error('install zbar-tools: no zbarimg');
    throw error;
  }
}

// The same lines and dots, in the canvas's user units.
function assertSamePicture(record, desktop, engine) {
  const ops = (kind) => record.ops.filter((o) => o.kind === kind).map((o) => [o.x1, o.y1, o.x2, o.y2]);
  for (const kind of ['line', 'dot']) {
    const page = ops(kind), window = desktop[`${kind}s`];
    assert.equal(page.length, window.length, `${engine}: as many ${kind}s as the window's`);
    page.forEach((op, i) => op.forEach((v, k) =>
      assert.ok(Math.abs(v - window[i][k]) < 1e-4, `${engine}: ${kind} ${i} at ${op} against ${window[i]}`)));
  }
}

// What a pupil can read or hear of the page and its picture.
const READABLE = () => [document.body.innerText,
  ...[...document.querySelectorAll('[aria-label]')].map((el) => el.getAttribute('aria-label')),
  ...SurfacePath.record().ops.filter((o) => o.kind === 'text').map((o) => o.text)].join('\n');

// AE 3, EF 4, FG 6: over BF √((4 + 6)² + 3²) = √109, over BC √((4 + 3)² + 6²) = √85,
// over CD √((6 + 3)² + 4²) = √97. The shortest is √85 ≈ 9.22.
const ANSWER = ['√85', '9.22'];

// A copy of the site that the test updates: a new page under a new version,
// the files' dates as a copy from a zip leaves them, older than before.
function updateSite(site) {
  const index = join(site, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<head>', '<head><meta name="build" content="新しい版">'));
  const worker = join(site, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/surface-path-[0-9a-f]+/, 'surface-path-updated'));
  const old = new Date('2020-01-01T00:00:00Z');
  execFileSync('touch', ['-d', old.toISOString(), index, worker]);
}

describe('a whole lesson from the desktop to the pupils\' tablets', () => {
  let shared, site, folder, server;
  before(async () => {
    assert.ok(FOLDER, 'SURFACE_PATH_LESSON_DIR names the desktop\'s folder');
    shared = JSON.parse(readFileSync(join(FOLDER, 'desktop.json'), 'utf8'));
    folder = mkdtempSync(join(tmpdir(), 'lesson-'));
    site = join(folder, 'math', 'site');
    cpSync(join(dirname(PAGE), 'site'), site, { recursive: true });
  });
  after(async () => {
    await server?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  test('the QR code opens the task, predicted, checked, updated and offline, in Chromium and WebKit', async () => {
    const address = scanned(join(FOLDER, 'code.png'));
    assert.equal(address, shared.link, 'the code holds what the sheet shows');
    assert.ok(address.startsWith(`${shared.site}#ex=box&`), address);
    const task = address.slice(shared.site.length);
    server = await serve(folder);
    // The school's server stands here on this machine.
    const here = `${server.address}/math/site/${task}`;

    const browser = await launch();
    const webkit = await startWebKit();
    try {
      const page = await (await browser.createBrowserContext()).newPage();
      await page.goto(here);
      await settle(page);
      assertSamePicture(await page.evaluate(() => SurfacePath.record()), shared, 'Chromium');
      await webkit.go(here);
      await webkit.settle();
      assertSamePicture(await webkit.run(() => SurfacePath.record()), shared, 'WebKit');

      // Predicting first: the answer nowhere until the pupil checks.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      await page.evaluate(() => document.querySelector('[data-name="Option1(1)"] input').click());
      await settle(page);
      for (const part of ANSWER) assert.ok(!(await page.evaluate(READABLE)).includes(part), part);
      await page.focus('[data-name="predictionBox"]');
      await page.keyboard.type('9');
      await page.evaluate(() => document.querySelector('[data-name="checkButton"]').click());
      await settle(page, 60000);
      const checked = await page.evaluate(READABLE);
      for (const part of ANSWER) assert.ok(checked.includes(part), `${part} after the check`);

      // The site is updated, with its files' dates older than before.
      updateSite(site);
      let fresh = false;
      for (let reloads = 0; reloads < 2 && !fresh; ++reloads) {
        await page.reload();
        await settle(page);
        fresh = await page.evaluate(() => document.querySelector('meta[name="build"]') !== null);
        // The first reload finds the new worker; a pupil's next one comes after it has settled in.
        if (!fresh)
          await page.waitForFunction(async () => (await caches.keys()).join() === 'surface-path-updated',
                                     { timeout: 10000 });
      }
      assert.ok(fresh, 'the new version within two reloads');

      // The server stops; the page still opens, at the pupil's task.
      await server.close();
      server = null;
      await page.reload();
      await settle(page);
      assertSamePicture(await page.evaluate(() => SurfacePath.record()), shared, 'Chromium offline');
    } finally {
      await webkit.quit();
      await browser.close();
    }
  });
});
