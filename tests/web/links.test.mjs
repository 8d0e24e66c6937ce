// Tasks handed out as links to the page: the address after "#" opens the
// window at that state, a new one while open too, and a hostile one opens the
// nearest sound state, says what it left out, and runs and fetches nothing.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { PAGE, boxText, click, launch, letters, open, settle, shown } from './support.mjs';
import { serve } from './server.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const text = async (page) => (await letters(page)).map((l) => l.text).join('');

describe('a task as a link', () => {
  test('opens the page at its state, and a new link while it is open', async () => {
    const page = await open(browser, undefined, '#ex=cylinder&dims=1,4,2&view=60,20&unfold=30&panel=show&p=0.25');
    assert.equal(await text(page), 'ABP');
    assert.deepEqual([await boxText(page, 'Text1'), await boxText(page, 'Text2'), await boxText(page, 'Text6'),
                      await boxText(page, 'Text3(2)')], ['60', '20', '30', '2']);
    assert.equal(await shown(page, 'lengthPanel'), true);
    assert.equal(await page.$eval('[data-name="mnuSolid(1)"]', (el) => el.getAttribute('aria-checked')), 'true');
    await page.evaluate(() => { location.hash = '#ex=cone&view=0,90'; });
    await settle(page);
    assert.equal(await text(page), 'OAP');
    assert.equal(await boxText(page, 'Text2'), '90');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a hostile link runs and fetches nothing, and says what it left out', async () => {
    const page = await open(browser, undefined,
                            '#ex=<img src=x onerror=alert(1)>&dims=3,1&view=50,200&ex2=%E3%81%82');
    const notice = await page.$eval('.notice', (el) => el.textContent);
    assert.match(notice, /使わずに開きました/);
    assert.match(notice, /視点/);
    assert.equal(await page.evaluate(() => document.querySelectorAll('img').length), 0);
    assert.equal(await text(page), 'ABCDEFGHAEADHG', 'the box, as the window opens');
    assert.deepEqual(page.errors, []);
    assert.deepEqual(page.requests.filter((r) => !r.startsWith('file:') && !r.startsWith('data:')), []);
    await page.close();
  });
});

const decode = async (page) => {
  const folder = mkdtempSync(join(tmpdir(), 'share-'));
  try {
    const png = join(folder, 'code.png');
    writeFileSync(png, await (await page.$('#share-code')).screenshot());
    try {
      return execFileSync('zbarimg', ['--raw', '-q', png]).toString();
    } catch (error) {
      if (error.code === 'ENOENT') throw new Error('install zbar-tools: no zbarimg');
      throw error;
    }
  } finally {
    rmSync(folder, { recursive: true });
  }
};

describe('共有', () => {
  test('from a file: the task and what the code needs, then the site typed in and its QR code', async () => {
    const task = 'ex=prism&dims=3,4,5,4.5&view=30,10&unfold=60&panel=show&p=0.75';
    const page = await open(browser, { width: 1180, height: 820 }, '#' + task);
    await click(page, 'shareButton');
    const sheet = () => page.evaluate(() => ({
      link: document.getElementById('share-link').textContent,
      problem: document.getElementById('share-problem').hidden ? '' : document.getElementById('share-problem').textContent,
      code: !document.getElementById('share-code').hidden,
    }));
    // A file:// address opens on no other device: no code for it.
    let now = await sheet();
    assert.equal(now.link, task);
    assert.equal(now.code, false);
    assert.match(now.problem, /サイトのアドレス/);
    await page.focus('#share-site');
    await page.keyboard.type('ftp://school.example/');
    await settle(page);
    now = await sheet();
    assert.equal(now.code, false);
    assert.match(now.problem, /https:\/\//);
    await page.$eval('#share-site', (el) => { el.value = ''; });
    await page.keyboard.type('https://school.example/math');
    await settle(page);
    now = await sheet();
    const address = 'https://school.example/math/#' + task;
    assert.deepEqual(now, { link: address, problem: '', code: true });
    assert.equal(await decode(page), address + '\n');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#share', (el) => el.hidden), true);
    // Kept for the next lesson.
    await page.reload();
    await settle(page);
    await click(page, 'shareButton');
    assert.equal(await page.$eval('#share-site', (el) => el.value), 'https://school.example/math/');
    assert.equal((await sheet()).link, address);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("served, the page's own address with the task, and a QR code that reads as it", async () => {
    const task = 'ex=cone&dims=1,3&choice=2&view=0,90&unfold=90&panel=show&p=0.5';
    const server = await serve(dirname(PAGE));
    const page = await browser.newPage();
    // Closed even when a check fails, or the open server keeps the run alive.
    try {
      await page.goto(`${server.address}/surface-path.html#${task}`);
      await settle(page);
      await click(page, 'shareButton');
      const address = `${server.address}/surface-path.html#${task}`;
      assert.equal(await page.$eval('#share-link', (el) => el.textContent), address);
      assert.equal(await page.$eval('#share-site', (el) => el.readOnly), true);
      assert.equal(await decode(page), address + '\n');
    } finally {
      await page.close();
      await server.close();
    }
  });
});
