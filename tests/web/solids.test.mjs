// The exercises beyond the box on the page in Chromium: the cylinder, the
// cone and two points on the box, picked from the menu 「立体」 by mouse and by
// keys, their points dragged by mouse and by touch and moved by keys, the
// glide onto the net, against positions worked out by hand.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  boxText, canvasPoint, caption, click, clickOption, launch, letters, near, open, pressKey, project,
  record, settle, shown, touchDrag,
} from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function choose(page, index) {
  await page.click('#menubar > button');
  await page.click(`[data-name="mnuSolid(${index})"]`);
  await settle(page);
}

// The blue dot drawn just before the letter, in the canvas's user coordinates.
async function marker(page, letter) {
  const ops = (await record(page)).ops;
  const i = ops.findIndex((op, k) => k > 0 && op.kind === 'text' && op.text === letter &&
                                     ops[k - 1].kind === 'dot');
  assert.ok(i > 0, `a marker ${letter}`);
  return [ops[i - 1].x1, ops[i - 1].y1];
}

function assertNear([x, y], [ex, ey], tolerance, what) {
  assert.ok(near(x, ex, tolerance) && near(y, ey, tolerance), `${what}: ${x}, ${y} vs ${ex}, ${ey}`);
}

const PI = Math.PI;
// The closed cylinder in the scene's units, half the lengths, axis on z.
const onCylinder = (r, h, along, up) => [r / 2 * Math.cos(along / r), r / 2 * Math.sin(along / r), (up - h / 2) / 2];
const onCylinderNet = (r, h, along, up) => [-r / 2, (PI * r - along) / 2, (up - h / 2) / 2];
const woundLength = (r, h, n, p) => Math.hypot(PI * r, p) + Math.hypot(2 * PI * r * n - PI * r, h - p);
const onConeLine = (r, l, t) => {
  const height = Math.sqrt(l * l - r * r);
  return [-r / 2 * t / l, 0, height / 4 - t / l * height / 2];
};

// The first length the panel reads out.
async function drawnLength(page) {
  const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
  return +spoken.match(/いまの長さ\s*([0-9.]+)/)[1];
}

describe('the menu 立体', () => {
  test('switches to the cylinder and the cone and back to the box as it opened', async () => {
    const page = await open(browser);
    const atStart = (await record(page)).ops;
    await choose(page, 1);
    assert.equal(await caption(page, 'w'), '円柱の側面に点AからBまでひもをn回巻き,ひもの長さをできるだけ短くしたい');
    assert.equal((await letters(page)).map((l) => l.text).join(''), 'ABP');
    assert.equal(await caption(page, 'Label6(2)'), 'n=');
    // The base by its radius, the first of its two ways.
    assert.equal(await caption(page, 'Option1(0)'), '半径で');
    assert.equal(await shown(page, 'Option1(2)'), false);
    assert.equal(await page.$eval('[data-name="Text3(0)"]', (el) => el.getAttribute('aria-label')), '半径r');
    assertNear(await marker(page, 'A'), project(50, 16, onCylinder(1, 4, 0, 0)), 1e-4, 'A');
    assert.equal(await page.$eval('[data-name="mnuSolid(1)"]', (el) => el.getAttribute('aria-checked')), 'true');

    await choose(page, 2);
    assert.equal((await letters(page)).map((l) => l.text).join(''), 'OAP');
    assert.equal(await shown(page, 'Text3(2)'), false);

    await choose(page, 0);
    assert.deepEqual((await record(page)).ops, atStart);
    assert.equal(await shown(page, 'Option1(0)'), true);
    assert.equal(await caption(page, 'Label6(0)'), 'AE=');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('opens from the keyboard on its ticked item and closes with Escape', async () => {
    const page = await open(browser);
    await page.focus('#menubar > button');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'mnuSolid(0)');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#menubar [role="menu"]', (el) => el.hidden), true);
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal((await letters(page)).map((l) => l.text).join(''), 'OAP');
    await page.close();
  });
});

describe('the cylinder', () => {
  for (const how of ['mouse', 'touch']) {
    test(`a ${how} drag moves P up and down the line opposite AB`, async () => {
      const page = await open(browser, { width: 1024, height: 768, hasTouch: how === 'touch' });
      await choose(page, 1);
      await (await page.$('[data-name="panelCheckBox"] input')).click();
      await settle(page);
      const [sx, sy] = await canvasPoint(page, ...(await marker(page, 'P')));
      const target = project(50, 16, onCylinder(1, 4, PI, 1));
      const [ex, ey] = await canvasPoint(page, ...target);
      if (how === 'mouse') {
        await page.mouse.move(sx, sy);
        await page.mouse.down();
        for (let k = 1; k <= 5; ++k) await page.mouse.move(sx + (ex - sx) * k / 5, sy + (ey - sy) * k / 5);
        await page.mouse.up();
      } else {
        await touchDrag(page, [sx, sy], [ex, ey]);
      }
      await settle(page);
      assertNear(await marker(page, 'P'), target, 2e-2, 'P');
      assert.ok(near(await drawnLength(page), woundLength(1, 4, 1, 1), 0.03), `${await drawnLength(page)}`);
      assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
      await page.close();
    });
  }

  test('the glide ends looking straight at the net of two turns, and comes back', async () => {
    const page = await open(browser);
    await choose(page, 1);
    await click(page, 'Command7');
    await click(page, 'Command9');
    await settle(page, 20000);
    assert.deepEqual([await boxText(page, 'Text1'), await boxText(page, 'Text2'), await boxText(page, 'Text6')],
                     ['180', '0', '90']);
    assert.equal(await caption(page, 'Command9'), '元の視点に戻す');
    assertNear(await marker(page, 'A'), project(180, 0, onCylinderNet(1, 4, 0, 0)), 1e-4, 'A');
    assertNear(await marker(page, 'B'), project(180, 0, onCylinderNet(1, 4, 4 * PI, 4)), 1e-4, 'B');
    await click(page, 'Command9');
    assert.deepEqual([await boxText(page, 'Text1'), await boxText(page, 'Text2'), await boxText(page, 'Text6')],
                     ['50', '16', '0']);
    await page.close();
  });

  // The base by its circumference 12, h 5, once round: the net 12 wide, the
  // shortest √(144 + 25) = 13 with no π; its net's B at 12 along, 5 up.
  test('by the circumference of its base, from its link and back to the radius', async () => {
    const page = await open(browser, undefined, '#ex=cylinder&choice=2&dims=12,5,1&view=180,0&unfold=90&panel=show');
    assert.equal(await caption(page, 'Label6(0)'), '円周=');
    assert.equal(await boxText(page, 'Text3(0)'), '12');
    assert.equal(await page.$eval('[data-name="Option1(1)"] input', (el) => el.checked), true);
    const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    assert.ok(spoken.includes('最短 13\n'), spoken);
    const r = 12 / (2 * PI);
    assertNear(await marker(page, 'B'), project(180, 0, onCylinderNet(r, 5, 12, 5)), 1e-4, 'B');
    await clickOption(page, 0);
    assert.equal(await caption(page, 'Label6(0)'), 'r=');
    assert.equal(await boxText(page, 'Text3(0)'), '1');
    assert.equal(await boxText(page, 'Text3(1)'), '5');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the cone', () => {
  test('the keys move P, and on the net the sector has 360° × r/ℓ', async () => {
    const page = await open(browser);
    await choose(page, 2);
    await pressKey(page, 'Picture1(1)', 'ArrowUp');
    assertNear(await marker(page, 'P'), project(50, 16, onConeLine(1, 3, 0.75 * 3)), 1e-4, 'P');
    await click(page, 'Command9');
    await settle(page, 20000);
    const [o, a, a2] = [await marker(page, 'O'), await marker(page, 'A'), await marker(page, 'A′')];
    const u = [a[0] - o[0], a[1] - o[1]], v = [a2[0] - o[0], a2[1] - o[1]];
    const angle = Math.acos((u[0] * v[0] + u[1] * v[1]) / Math.hypot(...u) / Math.hypot(...v)) * 180 / PI;
    assert.ok(near(angle, 120, 1e-3), `${angle}`);
    await page.close();
  });

  // The examination's favourite: r = 1, ℓ = 4, once round to the midpoint M
  // of OA. On the 90° sector the string is the segment AM′, √(4² + 2²) =
  // 2√5, crossing the line opposite A where the bisector of ∠AOM′ meets it,
  // 2 × 4 × 2 × cos 45° ÷ (4 + 2) = 1.8856 from O, 0.4714 of the way.
  test('to the midpoint M of OA by its link, the option Mまで and the shortest 2√5', async () => {
    const page = await open(browser, undefined, '#ex=cone&dims=1,4&choice=2&view=0,90&unfold=90&panel=show&p=0.4714');
    assert.match(await caption(page, 'w'), /OAの中点Mまで/);
    assert.equal(await page.$eval('[data-name="Option1(1)"] input', (el) => el.checked), true);
    const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    assert.ok(spoken.includes('最短 2√5 ≈ 4.47（線分AM′）'), spoken);
    assert.equal(await drawnLength(page), 4.47);
    const [o, a, m] = [await marker(page, 'O'), await marker(page, 'A'), await marker(page, 'M′')];
    const length = (p, q) => Math.hypot(p[0] - q[0], p[1] - q[1]);
    // In the scene's units, half the lengths: OA 2, OM′ 1, AM′ √5.
    assert.ok(near(length(o, a), 2, 1e-4) && near(length(o, m), 1, 1e-4), `${length(o, a)}, ${length(o, m)}`);
    assert.ok(near(length(a, m), Math.sqrt(5), 1e-4), `${length(a, m)}`);
    // Back to A: the chord of the quarter circle, 4√2.
    await clickOption(page, 0);
    assert.match(await caption(page, 'w'), /1周してAまで/);
    const back = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    assert.ok(back.includes('最短 4√2 ≈ 5.66（弦AA′）'), back);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('opens from the menu 入試の定番, to predict first, its item ticking nothing', async () => {
    const page = await open(browser);
    const openers = await page.$$('#menubar > button');
    assert.equal(await openers[2].evaluate((el) => el.textContent), '入試の定番');
    await openers[2].click();
    const item = await page.$('[data-name="mnuClassic(0)"]');
    assert.deepEqual(await item.evaluate((el) => [el.getAttribute('role'), el.hasAttribute('aria-checked')]), ['menuitem', false]);
    await item.click();
    await settle(page);
    assert.match(await caption(page, 'w'), /OAの中点Mまで/);
    assert.equal(await page.$eval('[data-name="Option1(1)"] input', (el) => el.checked), true);
    assert.equal(await shown(page, 'predictionBox'), true);
    assert.equal(await page.$eval('[data-name="mnuSolid(2)"]', (el) => el.getAttribute('aria-checked')), 'true');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('refuses r as long as ℓ and says why', async () => {
    const page = await open(browser);
    await choose(page, 2);
    for (let i = 0; i < 3; ++i) await click(page, 'Command2');
    assert.equal(await boxText(page, 'Text3(0)'), '2.5');
    const before = await record(page);
    await click(page, 'Command2');
    assert.equal(await boxText(page, 'Text3(0)'), '2.5');
    assert.equal(await caption(page, 'Label5(2)'), '底面の半径rは母線ℓより短くしてください。');
    assert.deepEqual(await record(page), before);
    await page.close();
  });
});

describe('the square pyramid', () => {
  // Base 2 and OA 4, once round to the midpoint M of OA. On the fan of four
  // sides A's foot H on OC has AH = 7√15/8 and OH = 17/8; with N the middle
  // of HA′, AM′² = (21√15/16)² + (17/16)² = 863/32, AM′ = √1726/8 ≈ 5.19.
  // The string meets OC where the bisector of ∠AOM′ does: OH is 4 × the
  // cosine of ∠AOC, so that is 2 × 4 × 2 × 17/32 ÷ (4 + 2) = 17/12 from O,
  // 0.35417 of OC.
  test('to M by its link: the fan, its straight string and its shortest', async () => {
    const page = await open(browser, undefined, '#ex=pyramid&dims=2,4&choice=2&view=180,0&unfold=90&panel=show&p=0.354167');
    assert.match(await caption(page, 'w'), /正四角錐.*OAの中点Mまで/);
    assert.equal(await page.$eval('[data-name="Option1(1)"] input', (el) => el.checked), true);
    const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    assert.ok(spoken.includes('√1726') && spoken.includes('5.19\n（線分AM′）'), spoken);
    assert.equal(await drawnLength(page), 5.19);
    const [o, a, m, p] = await Promise.all(['O', 'A', 'M′', 'P'].map((l) => marker(page, l)));
    const length = (u, v) => Math.hypot(u[0] - v[0], u[1] - v[1]);
    // In the scene's units, half the lengths: OA 2, OM′ 1, AM′ √1726/16.
    assert.ok(near(length(o, a), 2, 1e-4) && near(length(o, m), 1, 1e-4), `${length(o, a)}, ${length(o, m)}`);
    assert.ok(near(length(a, m), Math.sqrt(1726) / 16, 1e-4), `${length(a, m)}`);
    assert.ok(near(length(a, p) + length(p, m), length(a, m), 1e-3), 'P on the segment AM′');
    // Back to A: AA′ = 7√15/4.
    await clickOption(page, 0);
    assert.match(await caption(page, 'w'), /1周してAまで/);
    const back = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    assert.ok(back.includes('7√15') && back.includes('6.78\n（線分AA′）'), back);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('refuses a base whose half diagonal reaches OA, and says why', async () => {
    const page = await open(browser);
    await choose(page, 7);
    // From 2 up to 5.5: 5.5 × √2 ÷ 2 = 3.89 is under 4; 6 × √2 ÷ 2 = 4.24 is not.
    for (let i = 0; i < 7; ++i) await click(page, 'Command2');
    assert.equal(await boxText(page, 'Text3(0)'), '5.5');
    const before = await record(page);
    await click(page, 'Command2');
    assert.equal(await boxText(page, 'Text3(0)'), '5.5');
    assert.equal(await caption(page, 'Label5(2)'), '正四角錐ができません。OAは底面の対角線の半分（AB × √2 ÷ 2）より長くしてください。');
    assert.deepEqual(await record(page), before);
    await page.close();
  });
});

describe('two points on the box', () => {
  const onBox = (x, y, z) => [x / 2, y / 2, z / 2];
  test('P dragged by touch onto the top, a route chosen, and the glide onto its net', async () => {
    const page = await open(browser, { width: 1024, height: 768, hasTouch: true });
    await choose(page, 3);
    assertNear(await marker(page, 'P'), project(50, 16, onBox(2.5, -2, 1.5)), 1e-4, 'P at A');
    await (await page.$('[data-name="panelCheckBox"] input')).click();
    await settle(page);
    const [sx, sy] = await canvasPoint(page, ...(await marker(page, 'P')));
    const target = project(50, 16, onBox(0, 0, 1.5));
    const [ex, ey] = await canvasPoint(page, ...target);
    await touchDrag(page, [sx, sy], [ex, ey]);
    await settle(page);
    assertNear(await marker(page, 'P'), target, 2e-2, 'P on the top');
    const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    // From the top's middle over BC: √(2.5² + (2 + 3)²) ≈ 5.59, then over CD ≈ 5.85.
    assert.match(spoken, /道1 辺BC ≈ 5\.(58|59|60)/);
    assert.match(spoken, /道2 辺CD ≈ 5\.8/);
    await clickOption(page, 1);
    await click(page, 'Command9');
    await settle(page, 20000);
    // Looking down on the top, the net of the route over CD.
    assert.deepEqual([await boxText(page, 'Text1'), await boxText(page, 'Text2')], ['90', '90']);
    const ops = (await record(page)).ops.filter((o) => o.kind === 'line' && o.colour[2] === 128 && o.colour[0] === 0);
    const [p, q] = [await marker(page, 'P'), await marker(page, 'Q')];
    assert.ok(ops.length >= 2, 'the string in pieces');
    for (const o of ops)
      for (const [x, y] of [[o.x1, o.y1], [o.x2, o.y2]])
        assert.ok(Math.abs((q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])) < 1e-3, 'one straight line');
    await page.close();
  });
});

// r 1, h 4 in the scene's units, half the lengths: P on the bottom rim at
// (0.5, 0, -1), Q on the top a quarter of the way round at (0, 0.5, 1).
describe('two points on the cylinder', () => {
  test('Q dragged by touch round the side onto the far line, the other way chosen, and the glide', async () => {
    const page = await open(browser, { width: 1024, height: 768, hasTouch: true });
    await choose(page, 8);
    assertNear(await marker(page, 'P'), project(50, 16, [0.5, 0, -1]), 1e-4, 'P');
    assertNear(await marker(page, 'Q'), project(50, 16, [0, 0.5, 1]), 1e-4, 'Q');
    const [sx, sy] = await canvasPoint(page, ...(await marker(page, 'Q')));
    // Half way up the line 45° round, where Q snaps.
    const target = project(50, 16, [Math.SQRT1_2 / 2, Math.SQRT1_2 / 2, 0]);
    const [ex, ey] = await canvasPoint(page, target[0] + 0.05, target[1] + 0.05);
    await touchDrag(page, [sx, sy], [ex, ey]);
    await settle(page);
    assertNear(await marker(page, 'Q'), target, 1e-4, 'Q snapped');
    // 45° round and 2 up: √((π/4)² + 2²) = √(π² + 64)/4; the other way
    // 315°, √((7π/4)² + 2²) = √(49π² + 64)/4 ≈ 5.85.
    assert.equal(await caption(page, 'Option1(1)'), '逆に315°');
    await clickOption(page, 1);
    await (await page.$('[data-name="panelCheckBox"] input')).click();
    await settle(page);
    const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    assert.match(spoken, /いまの長さ 5\.85/);
    assert.match(spoken, /45°まわる 4分の√\(π² \+ 64\) ≈ 2\.15 ★/);
    await click(page, 'Command9');
    await settle(page, 20000);
    assert.deepEqual([await boxText(page, 'Text1'), await boxText(page, 'Text2')], ['180', '0']);
    const [p, q] = [await marker(page, 'P'), await marker(page, 'Q')];
    // Going back from P, drawn again at the net's right end 2π on, to Q 7π/4
    // back: on the plane x = -0.5, P at y = -π/2, Q π/8 past the middle.
    assertNear(p, project(180, 0, [-0.5, -Math.PI / 2, -1]), 1e-4, 'P on the net');
    assertNear(q, project(180, 0, [-0.5, Math.PI * 3 / 8, 0]), 1e-4, 'Q on the net');
    const string = (await record(page)).ops.filter((o) => o.kind === 'line' && o.colour.join() === '0,0,128');
    assert.ok(string.length > 0);
    for (const o of string)
      for (const [x, y] of [[o.x1, o.y1], [o.x2, o.y2]])
        assert.ok(Math.abs((q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])) < 1e-3, 'one straight line');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// r 1, ℓ 3 in the scene's units, half the lengths: the height 2√2, O at
// (0, 0, √2/2), the rim of radius 1/2 at z = −√2/2.
describe('two points on the cone', () => {
  test('Q moved by the keys round the axis and the other way on the sector, from the menu', async () => {
    const page = await open(browser);
    await choose(page, 9);
    const rim = -Math.SQRT2 / 2;
    assertNear(await marker(page, 'P'), project(50, 16, [0.5, 0, rim]), 1e-4, 'P');
    assertNear(await marker(page, 'Q'), project(50, 16, [-0.5, 0, rim]), 1e-4, 'Q half way round');
    // Q held, then five steps of 1/20 of the turn back: 90° round from P.
    const [qx, qy] = await canvasPoint(page, ...(await marker(page, 'Q')));
    await page.mouse.click(qx, qy);
    for (let i = 0; i < 5; ++i) await pressKey(page, 'Picture1(1)', 'ArrowLeft');
    assertNear(await marker(page, 'Q'), project(50, 16, [0, 0.5, rim]), 1e-4, 'Q a quarter round');
    // 90° round is 30° at O on the sector of 120°; the other way, 270°, 90°:
    // √(3² + 3²) = 3√2.
    assert.deepEqual([await caption(page, 'Option1(0)'), await caption(page, 'Option1(1)')],
                     ['90°まわる', '逆に270°']);
    await clickOption(page, 1);
    await (await page.$('[data-name="panelCheckBox"] input')).click();
    await settle(page);
    const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
    assert.match(spoken, /逆に270° 3√2 ≈ 4\.24/);
    assert.match(spoken, /いまの長さ 4\.24/);
    await click(page, 'Command9');
    await settle(page, 20000);
    assert.deepEqual([await boxText(page, 'Text1'), await boxText(page, 'Text2')], ['0', '90']);
    const [p, q] = [await marker(page, 'P′'), await marker(page, 'Q')];
    assert.ok(near(Math.hypot(q[0] - p[0], q[1] - p[1]), 3 * Math.SQRT2 / 2, 1e-4), 'P′Q, half of 3√2');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// The tetrahedron of edge 4 in the scene's units, half the lengths: ABC
// upright at x = r/2, r = 4/(2√6), A and C R/4 to +y of its middle, B R/2
// to -y, R = 4/√3. P at B, Q at the middle of CD; over AC, ABC and ACD make
// a rhombus, Q half way from C to D′, B's mirror in AC: √28 = 2√7.
describe('two points on the prism, the tetrahedron and the square pyramid', () => {
  const r = 4 / (2 * Math.sqrt(6)), R = 4 / Math.sqrt(3);
  const spokenPanel = (page) => page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));

  test('the tetrahedron from the menu: the route over AC and the glide onto its rhombus', async () => {
    const page = await open(browser);
    await choose(page, 11);
    assertNear(await marker(page, 'P'), project(50, 16, [r / 2, -R / 2, 0]), 1e-4, 'P at B');
    await (await page.$('[data-name="panelCheckBox"] input')).click();
    await settle(page);
    assert.match(await spokenPanel(page), /道1 同じ面 2√3 ≈ 3\.46 ★/);
    await clickOption(page, 1);
    assert.match(await spokenPanel(page), /いまの長さ 5\.29/);
    await click(page, 'Command9');
    await settle(page, 20000);
    assert.deepEqual([await boxText(page, 'Text1'), await boxText(page, 'Text2')], ['0', '0']);
    const [p, q] = [await marker(page, 'P'), await marker(page, 'Q')];
    assertNear(p, project(0, 0, [r / 2, -R / 2, 0]), 1e-4, 'P on the net');
    assertNear(q, project(0, 0, [r / 2, 0.625 * R, -0.5]), 1e-4, 'Q on the net');
    const string = (await record(page)).ops.filter((o) => o.kind === 'line' && o.colour.join() === '0,0,128');
    assert.ok(string.length >= 2, 'the string in pieces');
    for (const o of string)
      for (const [x, y] of [[o.x1, o.y1], [o.x2, o.y2]])
        assert.ok(Math.abs((q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])) < 1e-3, 'one straight line');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  // AB 3, BC 4, CA 5, AD 4: Q dragged by touch from F to the middle of EF,
  // where it snaps. Over DF onto the top, E stands 9/5 along DF and 12/5
  // beyond it: 3.4 along and 5.2 up, √38.6 ≈ 6.21, known only as measured.
  test('the prism: Q dragged by touch to the middle of EF, and the shortest over DF', async () => {
    const page = await open(browser, { width: 1024, height: 768, hasTouch: true });
    await choose(page, 10);
    await (await page.$('[data-name="panelCheckBox"] input')).click();
    await settle(page);
    const [e, f] = [await marker(page, 'E'), await marker(page, 'F')];
    const target = [(e[0] + f[0]) / 2, (e[1] + f[1]) / 2];
    const [sx, sy] = await canvasPoint(page, ...(await marker(page, 'Q')));
    const [ex, ey] = await canvasPoint(page, target[0] + 0.05, target[1] + 0.05);
    await touchDrag(page, [sx, sy], [ex, ey]);
    await settle(page);
    assertNear(await marker(page, 'Q'), target, 1e-4, 'Q snapped');
    assert.match(await spokenPanel(page), /道1 辺DF ≈ 6\.21 ★/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  // AB 2, OA 4: A to the middle of OC over OB or OD, both 3.39; over the
  // base and BC, 4.21, picked from the list.
  test('the square pyramid: its two ways round O tie, and the list picks another', async () => {
    const page = await open(browser, { width: 1024, height: 768 }, '#ex=pyramidpoints&panel=show');
    await settle(page);
    const spoken = await spokenPanel(page);
    assert.match(spoken, /辺OB ≈ 3\.39 ★/);
    assert.match(spoken, /辺OD ≈ 3\.39 ★/);
    const items = await page.$$eval('[data-name="routeList"] option', (os) => os.map((o) => o.textContent));
    const overBC = items.findIndex((t) => t.endsWith(' BC'));
    assert.ok(overBC >= 0, `a route over BC in ${items}`);
    await page.select('[data-name="routeList"]', await page.$$eval('[data-name="routeList"] option', (os, i) => os[i].value, overBC));
    await settle(page);
    assert.match(await spokenPanel(page), /いまの長さ 4\.21/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the band, the prism, the tetrahedron and the square pyramid', () => {
  // Each picked from the menu, glided onto its net, its shortest read.
  for (const [index, name, letter, shortest, theta, phi] of [
    [4, '直方体の帯', 'T', '3√37', '0', '0'],
    [5, '三角柱', 'D′', '4√10', '0', '0'],
    [6, '正四面体', 'D′', '4√3', '0', '0'],
    [7, '正四角錐', 'A′', '7√15', '180', '0'],
  ]) {
    test(`${name}: its net and its shortest`, async () => {
      const page = await open(browser, { width: 1180, height: 820 });
      await choose(page, index);
      assert.equal(await page.$eval(`[data-name="mnuSolid(${index})"]`, (el) => el.textContent), name);
      await (await page.$('[data-name="panelCheckBox"] input')).click();
      await settle(page);
      const spoken = await page.$eval('[data-name="lengthPanel"]', (el) => el.getAttribute('aria-label'));
      assert.ok(spoken.includes(shortest), spoken);
      await click(page, 'Command9');
      await settle(page, 20000);
      assert.deepEqual([await boxText(page, 'Text1'), await boxText(page, 'Text2')], [theta, phi]);
      await marker(page, letter);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('the prism shows a fourth box, and the cylinder after it three', async () => {
    const page = await open(browser);
    await choose(page, 5);
    assert.equal(await shown(page, 'Text3(3)'), true);
    // Hidden until now, it is fitted as the others: their letters as large.
    const size = (name) => page.$eval(`[data-name="${name}"]`, (el) => getComputedStyle(el).fontSize);
    assert.equal(await size('Text3(3)'), await size('Text3(0)'));
    await click(page, 'fourthUpButton');
    assert.equal(await boxText(page, 'Text3(3)'), '4.5');
    await choose(page, 1);
    assert.equal(await shown(page, 'Text3(3)'), false);
    assert.equal(await shown(page, 'fourthUpButton'), false);
    await page.close();
  });
});
