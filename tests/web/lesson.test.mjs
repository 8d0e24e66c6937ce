// The menu 「授業」 on the page in Chromium: predicting before the lengths
// open, the check on the net, the box's map and a tap on it, the readings
// over the kanji, the UD face, both remembered by the page, and the card.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  boxText, canvasPoint, caption, click, clickOption, dots, launch, letters, lines, near, open, project, settle, shown,
} from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const texts = async (page) => (await letters(page)).map((l) => l.text);

async function choose(page, item) {
  await page.evaluate((name) => document.querySelector(`[data-name="${name}"]`).click(), item);
  await settle(page, 60000);
}

async function type(page, name, text) {
  await page.focus(`[data-name="${name}"]`);
  await page.keyboard.type(text);
  await settle(page);
}

const ticked = (page, item) =>
  page.$eval(`[data-name="${item}"]`, (el) => el.getAttribute('aria-checked') === 'true');

// The last card カードにする offered for download: its PNG signature, its
// size, and the words its iTXt chunk carries.
async function card(page) {
  await click(page, 'cardButton');
  const address = (await page.evaluate(() => SurfacePath.downloads())).at(-1);
  return page.evaluate(async (url) => {
    const bytes = new Uint8Array(await (await fetch(url)).arrayBuffer());
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    // The iTXt chunk's words, found by walking the chunks.
    let at = 8, words = '';
    while (at < bytes.length) {
      const length = new DataView(bytes.buffer).getUint32(at);
      const type = String.fromCharCode(...bytes.slice(at + 4, at + 8));
      if (type === 'iTXt') words = new TextDecoder().decode(bytes.slice(at + 8 + 16, at + 8 + length));
      at += 12 + length;
    }
    return { signature: [...bytes.slice(0, 4)], width: image.width, height: image.height, words };
  }, address);
}

// What the pupil can read or hear: the page's text, the spoken names of
// what is shown (the picture's and the panel's words among them), the
// canvas's letters and the card's words.
async function allSaid(page) {
  const shown = await page.evaluate(() => [document.body.innerText,
    ...[...document.querySelectorAll('[aria-label]')].filter((el) => el.checkVisibility())
      .map((el) => el.getAttribute('aria-label'))].join('\n'));
  return [shown, ...(await texts(page)), (await card(page)).words].join('\n');
}

describe('予想してから、たしかめる', () => {
  test('nothing of the answer shows before the check, and the working after it', async () => {
    const page = await open(browser, undefined, '#ex=box&panel=after');
    assert.equal(await ticked(page, 'mnuLesson(0)'), true);
    assert.equal(await page.$eval('[data-name="mnuLesson(0)"]', (el) => el.getAttribute('role')),
                 'menuitemcheckbox');
    assert.equal(await shown(page, 'panelCheckBox'), false);
    await clickOption(page, 0);
    assert.equal(await shown(page, 'lengthPanel'), false);
    assert.ok(!(await texts(page)).some((t) => t.includes('√')));
    await type(page, 'predictionBox', '9.5');
    await page.keyboard.press('Enter');
    await settle(page, 60000);
    assert.equal(await shown(page, 'lengthPanel'), true, 'Enter in the box checks it');
    const drawn = await texts(page);
    // AE 3, EF 4, FG 5 over BF: (4 + 5)² + 3² = 90 = 9 × 10.
    for (const line of ['AG² = (4 + 5)² + 3²', '= 90', 'AG = √90 = 3√10 ≈ 9.49', '× いちばん短いのは辺BC上を通る道'])
      assert.ok(drawn.includes(line), line);
    assert.equal((await lines(page)).filter((l) => l.colour.join() === '200,90,0' && l.width === 2).length, 2,
                 "the right triangle's legs");
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// Each exercise as it opens, worked out by hand, as on the desktop: its
// lengths in the forms the panel writes them, and the words that tell which
// route is shortest; the option the pupil picks before predicting.
const answers = [
  // AE 3, EF 4, FG 5: over BC (4 + 3)² + 5² = 74, over CD (3 + 5)² + 4² = 80
  // = 16 × 5, over BF (4 + 5)² + 3² = 90 = 9 × 10; the pupil picks BC.
  ['box', 1, ['√74', '8.60', '4√5', '8.94', '3√10', '9.49', '★']],
  // Once round 2π × 1, 4 up: √(4π² + 16) = 2√(π² + 4) = 2 × 3.724.
  ['cylinder', -1, ['π² + 4', '7.45']],
  // The sector of 120°: the chord 2 × 3 × √3/2 = 3√3 = 5.196.
  ['cone', -1, ['3√3', '5.20']],
  // A to G on the same box, the pupil's route over BC; the panel lists the
  // three shortest, over BC and HE, then CD.
  ['twopoints', 0, ['√74', '8.60', '4√5', '8.94', '★', '道1', 'いちばん短い道']],
  // Round the sides, k = AE: 18² + 3² = 333 = 9 × 37, 18.248.
  ['band', -1, ['3√37', '18.25']],
  // 3 + 4 + 5 round, 4 up: 12² + 4² = 160 = 16 × 10, 12.649.
  ['prism', -1, ['4√10', '12.65']],
  // The rhombus of side 4: its diagonal 4√3 = 6.928.
  ['tetrahedron', -1, ['4√3', '6.93']],
];

describe('nothing of the answer before the check', () => {
  for (const [exercise, option, forms] of answers) {
    test(`${exercise}: not in the text, the spoken words, the canvas or the card, until checked`, async () => {
      const page = await open(browser, undefined, `#ex=${exercise}&panel=after`);
      if (option >= 0) await clickOption(page, option);
      const before = await allSaid(page);
      for (const form of forms) assert.ok(!before.includes(form), `${form} before the check in ${before}`);
      await type(page, 'predictionBox', '5');
      await click(page, 'checkButton');
      await settle(page, 60000);
      const after = await allSaid(page);
      for (const form of forms) assert.ok(after.includes(form), `${form} after the check in ${after}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('直方体の2点 offers routes by their edges, none chosen, and draws only the pupil\'s until checked', async () => {
    const page = await open(browser, undefined, '#ex=twopoints&panel=after');
    // The six edges a string from A to G can cross alone, first by name.
    assert.deepEqual(await Promise.all([0, 1, 2].map((i) => caption(page, `Option1(${i})`))),
                     ['BC', 'BF', 'CD']);
    const navy = async () => (await lines(page)).filter((l) => l.colour.join() === '0,0,128');
    assert.equal((await navy()).length, 0, 'no string before the pupil picks a route');
    assert.ok((await texts(page)).includes('P') && (await texts(page)).includes('Q'));
    await clickOption(page, 2);
    assert.equal((await navy()).length, 2, 'the string over CD, on two faces');
    await type(page, 'predictionBox', '9');
    await click(page, 'checkButton');
    await settle(page, 60000);
    assert.deepEqual(await Promise.all([0, 1, 2].map((i) => caption(page, `Option1(${i})`))),
                     ['道1', '道2', '道3']);
    // Then the shortest is drawn, over BC: (4 + 3)² + 5² = 74.
    assert.match(await caption(page, 'lengthPanel'), /いまの長さ 8\.60/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  // AE 4, EF 3, FG 6 from A to H: over BF and CG the side faces unfold into
  // a strip 3 + 6 + 3 = 12 long and 4 high, so the string crosses BF 1 under
  // B and CG 3 under C, √(12² + 4²) = 4√10 ≈ 12.65. In the scene's units,
  // half the lengths: BF at (1.5, 0.75, 0.5), CG at (-1.5, 0.75, -0.5).
  const aToH = '#ex=twopoints&dims=4,3,6&from=3,-1.5,2&to=-3,-1.5,-2';
  const crossingsAt = async (page, expected) => {
    const red = (await dots(page)).filter((d) => d.colour.join() === '255,0,0');
    assert.equal(red.length, 2);
    expected.forEach((point, i) => {
      const [x, y] = project(50, 16, point);
      assert.ok(near(red[i].x1, x, 1e-3) && near(red[i].y1, y, 1e-3), `${red[i].x1},${red[i].y1} at ${x},${y}`);
    });
  };

  test('a route past the buttons is picked from the list of every route, by the keys', async () => {
    const page = await open(browser, undefined, `${aToH}&panel=show`);
    assert.equal(await shown(page, 'routeList'), true);
    const items = await page.$eval('[data-name="routeList"]', (el) => [...el.options].slice(1).map((o) => o.text));
    const overBFAndCG = items.findIndex((item) => item.endsWith(' BF,CG'));
    assert.ok(overBFAndCG >= 3, `past the three buttons in ${items}`);
    const picked = () => page.$eval('[data-name="routeList"]', (el) => el.selectedIndex - 1);
    assert.equal(await picked(), 0, 'the shortest, drawn at first');
    await page.focus('[data-name="routeList"]');
    for (let i = 0; i < overBFAndCG; ++i) await page.keyboard.press('ArrowDown');
    await settle(page);
    assert.equal(await picked(), overBFAndCG);
    await crossingsAt(page, [[1.5, 0.75, 0.5], [-1.5, 0.75, -0.5]]);
    assert.match(await caption(page, 'lengthPanel'), new RegExp(`道${overBFAndCG + 1} 辺BF,CG 4√10 ≈ 12\\.65`));
    const checked = await Promise.all([0, 1, 2].map((i) =>
      page.$eval(`[data-name="Option1(${i})"] input`, (el) => el.checked)));
    assert.deepEqual(checked, [false, false, false]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a route the task names is the whole choice, from the menu 入試の定番 to the working', async () => {
    const page = await open(browser);
    await choose(page, 'mnuClassic(1)');
    assert.equal(await caption(page, 'w'),
                 '直方体の2点P,Qを辺BF,CGを通るひもで結び,ひもの長さをできるだけ短くしたい');
    assert.equal(await shown(page, 'routeList'), false);
    for (const i of [0, 1, 2]) assert.equal(await shown(page, `Option1(${i})`), false);
    // The edges' middles, which tell nothing of the answer.
    await crossingsAt(page, [[1.5, 0.75, 0], [-1.5, 0.75, 0]]);
    await type(page, 'predictionBox', '12');
    await click(page, 'checkButton');
    await settle(page, 60000);
    const drawn = await texts(page);
    for (const line of ['予想 約12', '辺BF,CGを通るとき', 'PQ² = (3 + 6 + 3)² + 4²', '= 12² + 4²', '= 144 + 16',
                        '= 160', 'PQ = √160 = 4√10 ≈ 12.65', '予想との差 0.65'])
      assert.ok(drawn.includes(line), `${line} in ${drawn.join('\n')}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a task\'s lock holds predicting first on, and the menu says so', async () => {
    for (const [hash, locked] of [['#ex=cone&panel=after&lock=on', true], ['#ex=cone&panel=after', false]]) {
      const page = await open(browser, undefined, hash);
      assert.equal(await page.$eval('[data-name="mnuLesson(0)"]', (el) => el.textContent),
                   locked ? '予想してから、たしかめる（課題で指定）' : '予想してから、たしかめる', hash);
      await choose(page, 'mnuLesson(0)');
      assert.equal(await ticked(page, 'mnuLesson(0)'), locked, hash);
      assert.equal(await shown(page, 'predictionBox'), locked, hash);
      if (locked)
        assert.equal(await page.$eval('.notice', (el) => el.textContent),
                     'この課題では、予想してからたしかめます。先生が決めています。');
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });
});

// The check on boxes worked out by hand, as on the desktop. AE 3, EF 5, FG 5:
// over BF (5 + 5)² + 3² = 109, 10.440; over BC and over CD alike
// (5 + 3)² + 5² = 89, 9.434.
const judged = [
  [0, '9', ['予想 辺BF上・約9', 'AG = √109 ≈ 10.44', '× いちばん短いのは辺BC上と辺CD上を通る道',
            '予想した道のひもの長さ ≈ 10.44', 'いちばん短いひもの長さ ≈ 9.43', '予想との差 0.43']],
  // CD ties with BC, listed before it: right.
  [2, '9.5', ['予想 辺CD上・約9.5', 'AG = √89 ≈ 9.43',
              '○ 予想した道がいちばん短い（辺BC上を通る道も同じ長さ）', '予想との差 0.07']],
  // Roots as a pupil writes them, full-width too, exact and so not 約: 3√10 = 9.487.
  [1, '３√１０', ['予想 辺BC上・3√10 ≈ 9.49', '予想との差 0.05']],
  [1, '10001', ['予想 辺BC上・約10001', '予想との差 9991.57']],
];

describe('the check', () => {
  for (const [option, typed, expected] of judged) {
    test(`the box 3, 5, 5 over option ${option}, predicted ${typed}`, async () => {
      const page = await open(browser, undefined, '#ex=box&dims=3,5,5&panel=after');
      await clickOption(page, option);
      await type(page, 'predictionBox', typed);
      await click(page, 'checkButton');
      await settle(page, 60000);
      const drawn = await texts(page);
      for (const line of expected) assert.ok(drawn.includes(line), `${line} in ${drawn.join('\n')}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('a prediction of 0, or one past what the box holds, is refused and said', async () => {
    const page = await open(browser, undefined, '#ex=box&panel=after&choice=2');
    for (const [typed, notice] of [
      ['0', 'ひもの長さは0より長くなります。0より大きい数で予想しましょう。'],
      ['20000000', 'その数は大きすぎて、予想の欄には書けません。10000000までの数で入れてください。'],
      ['約9', 'ひもの長さの予想を数で入れてください。例：9.5、√74、3√10']]) {
      await page.$eval('[data-name="predictionBox"]', (el) => { el.value = ''; });
      await type(page, 'predictionBox', typed);
      await click(page, 'checkButton');
      assert.equal(await page.$eval('.notice', (el) => el.textContent), notice, typed);
      assert.equal(await shown(page, 'lengthPanel'), false, typed);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the option ticked at the start is the one whose string is drawn', async () => {
    for (const [hash, ticked] of [['#ex=box', -1], ['#ex=tetrahedron', 0], ['#ex=band', 2],
                                  ['#ex=twopoints', 0], ['#ex=twopoints&panel=after', -1]]) {
      const page = await open(browser, undefined, hash);
      const checked = await Promise.all([0, 1, 2].map((i) =>
        page.$eval(`[data-name="Option1(${i})"] input`, (el) => el.checked)));
      assert.deepEqual(checked, [0, 1, 2].map((i) => i === ticked), hash);
      await page.close();
    }
  });

  test('the routes past the buttons say how many of them are also shortest', async () => {
    // The cube of 2 from A to G: six routes of √(4² + 2²), three past the buttons.
    const page = await open(browser, undefined, '#ex=twopoints&dims=2,2,2&panel=show');
    assert.match(await caption(page, 'lengthPanel'), /ほかに[0-9]+本（うち3本も★）/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a link with φ past 90 sets no view and says so', async () => {
    const page = await open(browser, undefined, '#ex=box&view=50,120');
    assert.match(await page.$eval('.notice', (el) => el.textContent), /視点（θは0から180まで、φは0から90までです）/);
    assert.equal(await boxText(page, 'Text2'), '16');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('どの道がいちばん短い？', () => {
  test('three hatchings of their own, and a tap sets the box', async () => {
    const page = await open(browser, undefined, '#ex=box&map=on');
    const all = await lines(page);
    const hatchings = new Set(all.filter((l) => l.width === 1 && l.colour.join() !== '0,0,0').map((l) => l.colour.join()));
    assert.deepEqual([...hatchings].sort(), ['0,0,255', '0,128,0', '200,0,200'].sort());
    // Each hatching runs one way of its own: ― BF, ＼ BC, ｜ CD.
    const way = (l) => {
      const sense = l.x2 < l.x1 || (l.x2 === l.x1 && l.y2 < l.y1) ? -1 : 1;
      const dx = sense * (l.x2 - l.x1), dy = sense * (l.y2 - l.y1), n = Math.hypot(dx, dy);
      return `${Math.round(dx / n * 10)},${Math.round(dy / n * 10)}`;
    };
    const ways = [...hatchings].map((c) => new Set(all.filter((l) => l.width === 1 && l.colour.join() === c).map(way)));
    assert.ok(ways.every((w) => w.size === 1), 'one way to each hatching');
    assert.equal(new Set(ways.map((w) => [...w][0])).size, 3);
    const frame = all.filter((l) => l.width === 1 && l.colour.join() === '0,0,0');
    const xs = frame.flatMap((l) => [l.x1, l.x2]), ys = frame.flatMap((l) => [l.y1, l.y2]);
    const [x0, x1, y0, y1] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
    // EF 8, FG 2 on the map whose axes run to 10.
    const [px, py] = await canvasPoint(page, x0 + 0.8 * (x1 - x0), y0 + 0.2 * (y1 - y0));
    await page.mouse.click(px, py);
    await settle(page);
    assert.equal(await boxText(page, 'Text3(1)'), '8');
    assert.equal(await boxText(page, 'Text3(2)'), '2');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the map of a small AE', () => {
  test('BF\'s square under AE 0.5 carries its own hatching, and both axes are numbered at AE', async () => {
    // AE 0.5, EF 4, FG 5: the map runs to 10, BF's region the square up to 0.5.
    const page = await open(browser, undefined, '#ex=box&dims=0.5,4,5&map=on');
    const all = await lines(page);
    const frame = all.filter((l) => l.width === 1 && l.colour.join() === '0,0,0');
    const xs = frame.flatMap((l) => [l.x1, l.x2]), ys = frame.flatMap((l) => [l.y1, l.y2]);
    const [x0, x1, y0, y1] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
    const ef = (x) => (x - x0) / (x1 - x0) * 10, fg = (y) => (y - y0) / (y1 - y0) * 10;
    // A hatch line of BF's blue passes within 0.125 of the square's middle.
    const near = all.filter((l) => l.width === 1 && l.colour.join() === '0,0,255' && l.x1 <= x1)
      .some((l) => Math.abs(fg((l.y1 + l.y2) / 2) - 0.25) < 0.125 &&
                   Math.min(ef(l.x1), ef(l.x2)) <= 0.25 && Math.max(ef(l.x1), ef(l.x2)) >= 0.25);
    assert.ok(near, 'BF\'s hatching in its square');
    assert.equal((await texts(page)).filter((t) => t === '0.5').length, 2, 'AE on both axes');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('ふりがな and the UD face', () => {
  test('readings over the kanji, every text in the UD face, both remembered by the page', async () => {
    const page = await open(browser);
    await choose(page, 'mnuLesson(2)');
    await choose(page, 'mnuLesson(3)');
    const readings = await page.$$eval('[data-name="w"] .reading', (els) => els.map((el) => el.textContent));
    assert.deepEqual(readings, ['ちょくほうたい', 'ちょうてん', 'ひょうめんじょう', 'なが', 'みじか']);
    assert.match(await page.$eval('[data-name="w"]', (el) => getComputedStyle(el).fontFamily), /BIZ UDP/);
    assert.ok((await letters(page)).every((l) => l.font === 'BIZ UDPゴシック'));
    assert.ok(await page.evaluate(() => document.fonts.check('12px "BIZ UDPGothic"')),
              'needs Debian\'s fonts-morisawa-bizud-gothic');
    const again = await open(browser);
    assert.equal(await ticked(again, 'mnuLesson(2)'), true);
    assert.equal(await ticked(again, 'mnuLesson(3)'), true);
    assert.equal(await again.$$eval('[data-name="w"] .reading', (els) => els.length), 5);
    await choose(again, 'mnuLesson(2)');
    await choose(again, 'mnuLesson(3)');
    assert.equal(await again.$$eval('[data-name="w"] .reading', (els) => els.length), 0);
    assert.ok((await letters(again)).every((l) => l.font === 'HGS創英角ﾎﾟｯﾌﾟ体'));
    assert.deepEqual([...page.errors, ...again.errors], []);
    await page.close();
    await again.close();
  });
});

// Every kanji the pupil sees on the page, with ふりがな on, that stands
// without its reading: text outside a word set as ruby, and the canvas's
// words with kanji not followed by their reading at half their size.
async function unread(page) {
  const inPage = await page.evaluate(() => {
    const kanji = /[\u4e00-\u9fff]/;
    const found = [];
    const form = document.querySelector('[data-name="w"]').parentElement;
    const walker = document.createTreeWalker(form, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (!kanji.test(node.textContent) || !parent.checkVisibility()) continue;
      if (parent.closest('.reading')) continue;
      const word = parent.closest('.ruby');
      if (!word || !word.querySelector('.reading')) found.push(node.textContent);
    }
    return found;
  });
  const drawn = await letters(page);
  const onCanvas = drawn.filter((l, i) => /[\u4e00-\u9fff]/.test(l.text) &&
    !(drawn[i + 1] && drawn[i + 1].size === l.size / 2 && /^[\u3041-\u30ff]+$/.test(drawn[i + 1].text)))
    .map((l) => l.text);
  return [...inPage, ...onCanvas];
}

describe('ふりがな on every word', () => {
  for (const exercise of ['box', 'cylinder', 'cone', 'twopoints', 'band', 'prism', 'tetrahedron']) {
    test(`${exercise}: every kanji the pupil sees has its reading`, async () => {
      const page = await open(browser, undefined, `#ex=${exercise}&ruby=on&panel=show`);
      if (exercise === 'box') await clickOption(page, 0);
      assert.deepEqual(await unread(page), [], 'with the panel');
      await click(page, 'Command9');
      await settle(page, 60000);
      assert.deepEqual(await unread(page), [], 'on the net');
      const predicting = await open(browser, undefined, `#ex=${exercise}&ruby=on&panel=after`);
      if (exercise === 'box') await clickOption(predicting, 1);
      assert.deepEqual(await unread(predicting), [], 'asked to predict');
      await type(predicting, 'predictionBox', '9');
      await click(predicting, 'checkButton');
      await settle(predicting, 60000);
      assert.deepEqual(await unread(predicting), [], 'checked');
      if (exercise === 'box') {
        await choose(predicting, 'mnuLesson(1)');
        assert.deepEqual(await unread(predicting), [], 'with the map');
      }
      assert.deepEqual([...page.errors, ...predicting.errors], []);
      await page.close();
      await predicting.close();
    });
  }
});

describe('カードにする', () => {
  test('one PNG with the picture and, in its words, the task, the prediction and the result', async () => {
    const page = await open(browser, undefined, '#ex=cylinder&panel=after');
    await type(page, 'predictionBox', '7');
    await click(page, 'checkButton');
    await settle(page, 60000);
    const saved = await card(page);
    assert.deepEqual(saved.signature, [0x89, 0x50, 0x4e, 0x47]);
    assert.ok(saved.width >= 640 && saved.height > 400, `${saved.width} × ${saved.height}`);
    for (const part of ['円柱の側面に点AからBまで', '予想 約7', 'AB = √(4π² + 16) = 2√(π² + 4) ≈ 7.45', '予想との差 0.45'])
      assert.ok(saved.words.includes(part), `${part} in ${saved.words}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// After the check on the flat net, each band under a line of the working
// stands clear of what the figure and its triangle drew before it (but for
// the nine dotted axes through the whole canvas): letters, their boxes as
// wide as the page measures them; dots; and lines, sampled every half pixel.
// On a Chromebook, on an iPad either way up and on the smaller iPad.
describe('the working beside the figure', () => {
  const viewports = [[1366, 768, 1], [820, 1180, 2], [1180, 820, 2], [768, 1024, 2]];
  for (const hash of ['ex=cone&dims=1,3', 'ex=cone&dims=0.5,1.5', 'ex=tetrahedron&dims=4&choice=2']) {
    for (const [width, height, deviceScaleFactor] of viewports) {
      test(`${hash} at ${width} x ${height}: no line of the working covers a letter, line or point`, async () => {
        const page = await open(browser, { width, height, deviceScaleFactor }, `#${hash}&panel=after`);
        await type(page, 'predictionBox', '5');
        await click(page, 'checkButton');
        await settle(page, 60000);
        const ops = (await page.evaluate(() => SurfacePath.record())).ops;
        const isBand = (o) => o.kind === 'line' && o.colour.join() === '255,255,210';
        const first = ops.findIndex(isBand);
        assert.ok(first > 9, 'the working is drawn');
        // In CSS pixels of the viewport, the canvas's own pixels times its zoom.
        const zoom = await page.evaluate(() => SurfacePath.zoom());
        const at = (x, y) => canvasPoint(page, x, y);
        const bands = [];
        for (const o of ops.filter(isBand)) {
          const [a, b] = [await at(o.x1, o.y1), await at(o.x2, o.y2)];
          bands.push({ left: Math.min(a[0], b[0]), right: Math.max(a[0], b[0]),
                       top: a[1] - o.width * zoom / 2, bottom: a[1] + o.width * zoom / 2 });
        }
        const overlaps = (p, q) => p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
        const inside = (x, y, q) => x >= q.left && x <= q.right && y >= q.top && y <= q.bottom;
        for (const o of ops.slice(9, first)) {
          const a = await at(o.x1, o.y1);
          if (o.kind === 'text') {
            const w = await page.evaluate((t) => {
              const c = document.createElement('canvas').getContext('2d');
              c.font = `${t.size * 96 / 72}px "${t.font}", sans-serif`;
              return c.measureText(t.text).width;
            }, o);
            const box = { left: a[0], top: a[1], right: a[0] + w * zoom, bottom: a[1] + o.size * 96 / 72 * 1.2 * zoom };
            for (const band of bands) assert.ok(!overlaps(box, band), `${o.text} under the working`);
          } else if (o.kind === 'dot') {
            const r = o.width * zoom / 2;
            const box = { left: a[0] - r, top: a[1] - r, right: a[0] + r, bottom: a[1] + r };
            for (const band of bands) assert.ok(!overlaps(box, band), `a dot at ${a} under the working`);
          } else {
            const b = await at(o.x2, o.y2);
            const steps = Math.max(1, Math.ceil(2 * Math.hypot(b[0] - a[0], b[1] - a[1])));
            for (const band of bands)
              for (let i = 0; i <= steps; ++i) {
                const x = a[0] + (b[0] - a[0]) * i / steps, y = a[1] + (b[1] - a[1]) * i / steps;
                assert.ok(!inside(x, y, band), `a line from ${a} to ${b} under the working`);
              }
          }
        }
        assert.deepEqual(page.errors, []);
        await page.close();
      });
    }
  }
});
