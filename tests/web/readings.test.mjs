// ふりがな on the page: every reading at least half its word's size, whole
// inside its control and clear of the control's other lines and of the
// controls around it, on a Chromebook and on iPads, in either face.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { click, clickOption, launch, open, settle } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const devices = [
  ['a Chromebook', { width: 1366, height: 768, deviceScaleFactor: 1 }],
  ['an iPad upright', { width: 820, height: 1180, deviceScaleFactor: 2, hasTouch: true }],
  ['an iPad on its side', { width: 1180, height: 820, deviceScaleFactor: 2, hasTouch: true }],
  ['the smaller iPad', { width: 768, height: 1024, deviceScaleFactor: 2, hasTouch: true }],
];

// What each reading breaks, as words: its size against its word's, its box
// against its control's and the form's, against every line of words in its
// control and against every other control shown. A word's or a reading's
// box is its em square, in the middle of the height the face gives its line.
async function readingFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const form = document.getElementById('form');
    const formBox = form.getBoundingClientRect();
    const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
                              Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    const inside = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 &&
                             a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
    const emBox = (rect, size) => {
      const middle = (rect.top + rect.bottom) / 2;
      return { left: rect.left, right: rect.right, top: middle - size / 2, bottom: middle + size / 2 };
    };
    const shown = [...form.children].filter((el) => el.checkVisibility());
    for (const control of shown) {
      const readings = [...control.querySelectorAll('.reading')];
      if (!readings.length) continue;
      const name = control.dataset.name, box = control.getBoundingClientRect();
      // Every piece of the words, by its text node, reading aside.
      const words = [];
      const walker = document.createTreeWalker(control, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (node.parentElement.closest('.reading') || !node.textContent.trim()) continue;
        const range = document.createRange();
        range.selectNodeContents(node);
        const size = parseFloat(getComputedStyle(node.parentElement).fontSize);
        for (const rect of range.getClientRects()) words.push({ text: node.textContent, box: emBox(rect, size) });
      }
      for (const reading of readings) {
        const word = reading.parentElement;
        const size = parseFloat(getComputedStyle(reading).fontSize);
        const wordSize = parseFloat(getComputedStyle(word).fontSize);
        const own = reading.getBoundingClientRect();
        const r = emBox(own, size);
        const what = `${name} ${reading.textContent}`;
        if (size < wordSize / 2 - 0.01) faults.push(`${what}: ${size} px under half of ${wordSize} px`);
        if (!inside(r, box)) faults.push(`${what}: ${JSON.stringify(r)} outside ${JSON.stringify(box.toJSON())}`);
        if (!inside(r, formBox)) faults.push(`${what}: past the form's edge`);
        for (const w of words)
          if (overlap(r, w.box)) faults.push(`${what}: on the words ${w.text}`);
        for (const other of shown)
          if (other !== control && overlap(r, other.getBoundingClientRect()))
            faults.push(`${what}: on ${other.dataset.name}`);
      }
    }
    return faults;
  });
}

// One row of the screen's pixels across a strip of the page, the row `row`
// device pixels under the strip's top, [r, g, b] each.
async function pixelRow(page, clip, row) {
  const png = await page.screenshot({ clip, encoding: 'base64', captureBeyondViewport: false });
  return page.evaluate(async (data, at) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const all = g.getImageData(0, at, c.width, 1).data;
    const pixels = [];
    for (let i = 0; i < all.length; i += 4) pixels.push([all[i], all[i + 1], all[i + 2]]);
    return pixels;
  }, png, row);
}

describe('ふりがな in the controls', () => {
  const states = [
    ['the box at the start', '#ex=box&ruby=on', null],
    ['an edge chosen', '#ex=box&ruby=on', (page) => clickOption(page, 0)],
    ['the length panel shown', '#ex=box&ruby=on&panel=show', null],
    ['asked to predict', '#ex=box&ruby=on&panel=after', null],
    ['直方体の2点', '#ex=twopoints&ruby=on', null],
  ];
  for (const [device, viewport] of devices) {
    for (const ud of ['off', 'on']) {
      test(`on ${device}, UD face ${ud}: half their words' size, whole and clear`, async () => {
        for (const [state, hash, step] of states) {
          const page = await open(browser, viewport, `${hash}&ud=${ud}`);
          if (step) await step(page);
          assert.deepEqual(await readingFaults(page), [], state);
          assert.deepEqual(page.errors, []);
          await page.close();
        }
      });
    }
  }
});

// The title stands at the form's top: the row of the screen's pixels at the
// form's top edge across it shows none of its readings' ink.
describe('the title\'s readings', () => {
  for (const [device, viewport] of devices) {
    test(`on ${device} keep their top pixels, in either face`, async () => {
      for (const ud of ['off', 'on']) {
        const page = await open(browser, viewport, `#ex=box&ruby=on&ud=${ud}`);
        const title = await page.$eval('[data-name="w"]', (el) => el.getBoundingClientRect().toJSON());
        const form = await page.$eval('#form', (el) => el.getBoundingClientRect().toJSON());
        // The row of the screen's pixels that holds the form's top edge, the
        // page round the form made white so that only ink is dark there.
        await page.evaluate(() => { document.documentElement.style.background = document.body.style.background = '#fff'; });
        const d = viewport.deviceScaleFactor, top = Math.floor(form.top);
        const row = await pixelRow(page, { x: Math.ceil(title.left), y: top, width: Math.floor(title.width), height: 2 },
                                   Math.floor(form.top * d) - top * d);
        const ink = row.filter(([r, g, b]) => r + g + b < 3 * 160);
        assert.equal(ink.length, 0, `ud ${ud}: ${ink.length} pixels of readings on the form's edge`);
        await page.close();
      }
    });
  }
});

// The page's own texts read as the form's do: the menus, a notice and the
// 共有 sheet, each reading inside the box that holds its words.
describe('ふりがな beyond the form', () => {
  // Readings shown, each inside the box of its words; those of hidden
  // texts are not seen.
  const readingsIn = (page, selector) => page.$$eval(`${selector} .reading`, (els) => els.filter((el) => el.offsetParent !== null).map((el) => {
    const r = el.getBoundingClientRect(), box = el.closest('button, .notice, .sheet').getBoundingClientRect();
    const inside = r.left >= box.left - 0.5 && r.right <= box.right + 0.5 && r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5;
    return inside ? el.textContent : `${el.textContent} outside its box`;
  }));
  const cases = [
    ['the menu 立体', '#ex=box&ruby=on', (page) => page.click('#menubar button'), '#menubar',
     ['りったい', 'ちょくほうたい', 'えんちゅう', 'えんすい', 'ちょくほうたい', 'てん', 'ちょくほうたい', 'おび',
      'さんかくちゅう', 'せいしめんたい', 'せいしかくすい', 'えんちゅう', 'てん', 'えんすい', 'てん',
      'さんかくちゅう', 'てん', 'せいしめんたい', 'てん', 'せいしかくすい', 'てん', 'じゅぎょう',
      'にゅうし', 'ていばん']],
    ['the menu 授業', '#ex=box&ruby=on', async (page) => (await page.$$('#menubar > button'))[1].click(), '#menubar',
     ['りったい', 'じゅぎょう', 'よそう', 'みち', 'みじか', 'ちず', 'にゅうし', 'ていばん']],
    // 円錐：Aから1周して中点Mまで; 直方体：Aから辺BF,CGを通ってHまで;
    // クモとハエ（直方体の2点）; 円柱：2周まいてAからBまで; 正四角錐：側面を1周してAまで.
    ['the menu 入試の定番', '#ex=box&ruby=on', async (page) => (await page.$$('#menubar > button'))[2].click(), '#menubar',
     ['りったい', 'じゅぎょう', 'にゅうし', 'ていばん', 'えんすい', 'しゅう', 'ちゅうてん', 'ちょくほうたい', 'へん',
      'とお', 'ちょくほうたい', 'てん',
      'えんちゅう', 'しゅう', 'せいしかくすい', 'そくめん', 'しゅう']],
    // 「リンクの次のところは使えないので,使わずに開きました: 「map=on」（地図は直方体の問題で使えます）」
    ['a refused part of a link', '#ex=cylinder&map=on&ruby=on', null, '.notice',
     ['つぎ', 'つか', 'つか', 'ひら', 'ちず', 'ちょくほうたい', 'もんだい', 'つか']],
    // この課題のリンク; 生徒のタブレットで開くQRコードには、この教材を置いた
    // サイトのアドレスが要ります。「ページのアドレス」に入れてください。サイト
    // の作り方は、説明書（README）の…; 閉じる.
    ['the 共有 sheet', '#ex=box&ruby=on', (page) => click(page, 'shareButton'), '#share',
     ['かだい', 'せいと', 'ひら', 'きょうざい', 'お', 'い', 'い', 'つく', 'かた', 'せつめいしょ', 'と']],
  ];
  for (const [where, hash, step, selector, expected] of cases) {
    test(`${where}: readings over their kanji with ふりがな on, none off`, async () => {
      const page = await open(browser, { width: 1366, height: 768 }, hash);
      if (step) await step(page);
      assert.deepEqual(await readingsIn(page, selector), expected);
      await page.evaluate(() => document.querySelector('[data-name="mnuLesson(2)"]').click());
      await settle(page);
      assert.deepEqual(await readingsIn(page, selector), [], 'ふりがな off');
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
