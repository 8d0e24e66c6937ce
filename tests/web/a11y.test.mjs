// What assistive technology reads of the page, checked by axe-core in every
// exercise and with the 共有 sheet open: each control's spoken name begins
// with its visible caption, everything lies in a landmark, and every role is
// one its element may take.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { click, launch, open, settle } from './support.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const RULES = ['label-content-name-mismatch', 'region', 'aria-allowed-role'];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The violations of the rules, each as its rule and the elements it found.
async function violations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ path: AXE });
  const found = await page.evaluate((rules) => axe.run(document, { runOnly: { type: 'rule', values: rules } }), RULES);
  // Each rule really ran, on something of the page.
  for (const rule of RULES)
    assert.ok([...found.passes, ...found.violations, ...found.inapplicable].some((r) => r.id === rule), rule);
  return found.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

async function chooseSolid(page, item) {
  await page.click('#menubar [aria-haspopup="menu"]');
  await page.click(`[data-name="${item}"]`);
  await settle(page);
}

describe('axe-core', () => {
  const solids = ['mnuSolid(0)', 'mnuSolid(1)', 'mnuSolid(2)', 'mnuSolid(3)', 'mnuSolid(4)', 'mnuSolid(5)', 'mnuSolid(6)'];

  test('finds nothing in any exercise chosen from 立体', async () => {
    const page = await open(browser);
    for (const item of solids) {
      await chooseSolid(page, item);
      assert.equal(await page.$eval(`[data-name="${item}"]`, (el) => el.getAttribute('aria-checked')), 'true');
      assert.deepEqual(await violations(page), [], item);
    }
    await page.close();
  });

  test('finds nothing in an exercise opened by a link, with its length panel and the check', async () => {
    for (const hash of ['#ex=cone', '#ex=twopoints&panel=show', '#ex=prism&panel=after']) {
      const page = await open(browser, undefined, hash);
      assert.deepEqual(await violations(page), [], hash);
      await page.close();
    }
  });

  test('finds nothing with the 共有 sheet open', async () => {
    const page = await open(browser);
    await click(page, 'shareButton');
    assert.equal(await page.$eval('#share', (el) => el.hidden), false);
    assert.deepEqual(await violations(page), []);
    await page.close();
  });

  test('finds nothing with a notice and its button at the foot of the page', async () => {
    const page = await open(browser);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'deny' });
    await click(page, 'saveFigureButton');
    assert.equal(await page.$eval('.notice button', (el) => el.textContent), 'SVGでも保存');
    assert.deepEqual(await violations(page), []);
    await page.close();
  });

  test('hears 「カードにする」 and 「共有」 first in their buttons\' names', async () => {
    const page = await open(browser);
    for (const [name, caption] of [['cardButton', 'カードにする'], ['shareButton', '共有']]) {
      const handle = await page.$(`[data-name="${name}"]`);
      const node = await page.accessibility.snapshot({ root: handle });
      assert.ok(node.name.startsWith(caption), `${name}: ${node.name}`);
    }
    await page.close();
  });
});
