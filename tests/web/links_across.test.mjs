// Links between the front ends: states a pupil reached by hand on the
// desktop (tests/lesson_path_test.cpp wrote them) open on the page with the
// same picture and panel, and states reached by hand on the page are written
// for the desktop to open (tests/links_from_page_test.cpp).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { click, clickOption, launch, open, record, settle } from './support.mjs';

const FOLDER = process.env.SURFACE_PATH_LESSON_DIR;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const SPOKEN = 'ひもの長さ。';

async function picture(page) {
  const ops = (await record(page)).ops;
  const of = (kind) => ops.filter((o) => o.kind === kind).map((o) => [o.x1, o.y1, o.x2, o.y2]);
  const label = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label') || '');
  return { lines: of('line'), dots: of('dot'), panel: label.startsWith(SPOKEN) ? label.slice(SPOKEN.length) : label };
}

function assertSame(shown, expected, name) {
  for (const kind of ['lines', 'dots']) {
    assert.equal(shown[kind].length, expected[kind].length, `${name}: as many ${kind}`);
    shown[kind].forEach((op, i) => op.forEach((v, k) =>
      assert.ok(Math.abs(v - expected[kind][i][k]) < 1e-4, `${name}: ${kind} ${i} ${op} against ${expected[kind][i]}`)));
  }
  assert.equal(shown.panel, expected.panel, `${name}: the panel`);
}

async function keys(page, name, ...pressed) {
  await page.focus(`[data-name="${name}"]`);
  for (const key of pressed) await page.keyboard.press(key);
  await settle(page);
}

async function withShift(page, name, key, times) {
  await page.focus(`[data-name="${name}"]`);
  await page.keyboard.down('Shift');
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
  await page.keyboard.up('Shift');
  await settle(page);
}

async function chooseSolid(page, index) {
  await page.evaluate((i) => document.querySelector(`[data-name="mnuSolid(${i})"]`).click(), index);
  await settle(page);
}

describe('links between the desktop and the page', () => {
  test('states reached on the desktop open on the page as the window showed them', async () => {
    assert.ok(FOLDER, 'SURFACE_PATH_LESSON_DIR names the desktop\'s folder');
    const states = JSON.parse(readFileSync(join(FOLDER, 'desktop-states.json'), 'utf8'));
    assert.ok(states.length > 0);
    for (const state of states) {
      const page = await open(browser, undefined, '#' + state.link);
      const notice = await page.evaluate(() => {
        const shown = document.querySelector('.notice');
        return shown && shown.style.display !== 'none' ? shown.textContent : '';
      });
      assert.equal(notice, '', `${state.name}: opened without a notice`);
      assertSame(await picture(page), state, state.name);
      await page.close();
    }
  });

  test('states reached on the page are written for the desktop', async () => {
    assert.ok(FOLDER, 'SURFACE_PATH_LESSON_DIR names the folder for the desktop\'s test');
    const reached = [
      ['▲ past 50', async (page) => {
        await page.$eval('[data-name="Text3(0)"]', (el) => { el.value = ''; });
        await page.focus('[data-name="Text3(0)"]');
        await page.keyboard.type('50');
        await click(page, 'Command2');
      }],
      ['the bend point keyed', async (page) => {
        await clickOption(page, 1);
        await withShift(page, 'Picture1(1)', 'ArrowRight', 7);
      }],
      ['a crossing of 直方体の2点 keyed', async (page) => {
        await chooseSolid(page, 3);
        await keys(page, 'Picture1(1)', 'ArrowLeft');
        await withShift(page, 'Picture1(1)', 'ArrowLeft', 1);
      }],
      ['the cone turned and opened', async (page) => {
        await chooseSolid(page, 2);
        await keys(page, 'HScroll1', 'Home', ...Array(20).fill('ArrowRight'));
        await keys(page, 'HScroll5', 'Home', ...Array(37).fill('ArrowRight'));
      }],
    ];
    const written = [];
    for (const [name, reach] of reached) {
      const page = await open(browser);
      await reach(page);
      if (!(await page.$eval('[data-name="panelCheckBox"] input', (el) => el.checked)))
        await page.evaluate(() => document.querySelector('[data-name="panelCheckBox"] input').click());
      await settle(page);
      await click(page, 'shareButton');
      const link = await page.$eval('#share-link', (el) => el.textContent);
      await page.keyboard.press('Escape');
      assert.match(link, /^ex=/, `${name}: the task's text, from a file`);
      written.push({ name, link, ...(await picture(page)) });
      await page.close();
    }
    writeFileSync(join(FOLDER, 'page-states.json'), JSON.stringify(written));
  });
});
