// The page's main paths in WebKit, Safari's engine, from the site as a
// school web server gives it out: start-up, each edge, ▲/▼, a drag, the
// unfold, the glide and the way back, the initial screen during the glide,
// the figure copy, and the offline reload.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { PAGE, boxPoint, near, openedPoint, project } from './support.mjs';
import { serve } from './server.mjs';
import { startWebKit } from './webdriver.mjs';

let webkit, server;
before(async () => {
  server = await serve(join(dirname(PAGE), 'site'));
  webkit = await startWebKit();
});
after(async () => {
  await webkit?.quit();
  await server?.close();
});

const ops = (kind) => webkit.run((k) => SurfacePath.record().ops.filter((o) => o.kind === k), kind);
const routeLines = async () => (await ops('line')).slice(45);
const bar = (name) => webkit.run((n) => +document.querySelector(`[data-name="${n}"]`).dataset.value, name);
const text = (name) => webkit.run((n) => document.querySelector(`[data-name="${n}"]`).value, name);
async function clickControl(selector) {
  await webkit.click(selector);
  await webkit.settle();
}
async function openPage() {
  await webkit.go(`${server.address}/`);
  await webkit.settle();
}
// The pupil's prediction typed in, and たしかめる clicked.
async function predictAndCheck(value) {
  await webkit.run((v) => {
    const box = document.querySelector('[data-name="predictionBox"]');
    box.value = v;
    box.dispatchEvent(new Event('input'));
  }, value);
  await webkit.settle();
  await webkit.click('[data-name="checkButton"]');
}
function assertPoint(x, y, [ex, ey], message) {
  assert.ok(near(x, ex, 1e-4) && near(y, ey, 1e-4), `${message}: ${x}, ${y} is not ${ex}, ${ey}`);
}

describe('in WebKit', () => {
  test('start-up, each edge and ▲/▼', async () => {
    await openPage();
    assert.equal((await ops('line')).length, 45);
    assert.equal((await ops('text')).map((l) => l.text).join(''), 'ABCDEFGHAEADHG');
    for (const [i, bend] of [[0, 15], [1, 16], [2, 17]]) {
      await clickControl(`[data-name="Option1(${i})"] input`);
      const route = await routeLines();
      assert.equal(route.length, 2, `edge ${i}`);
      assertPoint(route[0].x2, route[0].y2, project(50, 16, boxPoint(bend)), `edge ${i} bends`);
    }
    await clickControl('[data-name="Command2"]');
    assert.equal(await text('Text3(0)'), '3.5');
    await clickControl('[data-name="Command4"]');
    assert.equal(await text('Text3(0)'), '3');
  });

  test('a drag moves the bend point, and the unfold bar opens the face', async () => {
    await openPage();
    await clickControl('[data-name="Option1(0)"] input');
    const b = project(50, 16, boxPoint(2)), f = project(50, 16, boxPoint(6));
    const along = (t) => [f[0] + (b[0] - f[0]) * t, f[1] + (b[1] - f[1]) * t];
    const [sx, sy] = await webkit.run((p) => SurfacePath.canvasPoint(p[0], p[1]), along(0.2));
    const [ex, ey] = await webkit.run((p) => SurfacePath.canvasPoint(p[0], p[1]), along(0.7));
    const moves = [1, 2, 3, 4, 5].map((k) => ({ type: 'pointerMove', duration: 20, origin: 'viewport',
      x: Math.round(sx + (ex - sx) * k / 5), y: Math.round(sy + (ey - sy) * k / 5) }));
    await webkit.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(sx), y: Math.round(sy) },
      { type: 'pointerDown', button: 0 }, ...moves, { type: 'pointerUp', button: 0 }] }]);
    await webkit.settle();
    const red = (await ops('dot')).find((d) => d.colour[0] === 255);
    assert.ok(red, 'the red dot at the bend point');
    const bend = along(0.7);
    assert.ok(near(red.x1, bend[0], 0.05) && near(red.y1, bend[1], 0.05), `dot at ${red.x1}, ${red.y1}`);
    await webkit.run(() => document.querySelector('[data-name="HScroll5"]').focus());
    await webkit.actions([{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value: '\uE010' }, { type: 'keyUp', value: '\uE010' }] }]);
    await webkit.settle();
    assert.equal(await bar('HScroll5'), 90);
    assert.equal((await ops('text')).map((l) => l.text).join(''), 'BCFGAE');
    const route = await routeLines();
    assertPoint(route[0].x1, route[0].y1, project(50, 16, openedPoint(9, 90)), 'the string from the opened A');
  });

  test('the glide onto the net and back, and the initial screen during it', async () => {
    await openPage();
    await clickControl('[data-name="Option1(0)"] input');
    await webkit.click('[data-name="Command9"]');
    await webkit.until(() => document.querySelector('[data-name="Command9"]').getAttribute('aria-label') === '元の視点に戻す',
                       'the glide to end', 20000);
    await webkit.settle();
    assert.deepEqual([await bar('HScroll1'), await bar('VScroll1'), await bar('HScroll5')], [90, 0, 90]);
    await clickControl('[data-name="Command9"]');
    assert.deepEqual([await bar('HScroll1'), await bar('VScroll1'), await bar('HScroll5')], [50, 16, 0]);
    await webkit.click('[data-name="Command9"]');
    await webkit.until(() => +document.querySelector('[data-name="HScroll1"]').dataset.value >= 60, 'the view to turn');
    await clickControl('[data-name="Command3"]');
    assert.deepEqual([await bar('HScroll1'), await bar('VScroll1')], [50, 16]);
    assert.equal((await ops('line')).length, 45, 'the box alone, as at start-up');
  });

  test('the menu 立体 opens the cylinder and the cone, each gliding onto its net', async () => {
    await openPage();
    await clickControl('#menubar > button');
    await clickControl('[data-name="mnuSolid(1)"]');
    assert.equal((await ops('text')).map((l) => l.text).join(''), 'ABP');
    const onNet = (along, up) => [-0.5, (Math.PI - along) / 2, (up - 2) / 2];
    await webkit.click('[data-name="Command9"]');
    await webkit.until(() => document.querySelector('[data-name="Command9"]').getAttribute('aria-label') === '元の視点に戻す',
                       'the glide to end', 20000);
    await webkit.settle();
    assert.deepEqual([await bar('HScroll1'), await bar('VScroll1'), await bar('HScroll5')], [180, 0, 90]);
    const dots = await ops('dot');
    assertPoint(dots[0].x1, dots[0].y1, project(180, 0, onNet(0, 0)), 'A on the net');
    assertPoint(dots[1].x1, dots[1].y1, project(180, 0, onNet(2 * Math.PI, 4)), 'B on the net');
    await clickControl('#menubar > button');
    await clickControl('[data-name="mnuSolid(2)"]');
    assert.equal((await ops('text')).map((l) => l.text).join(''), 'OAP');
    assert.deepEqual([await bar('HScroll1'), await bar('VScroll1'), await bar('HScroll5')], [50, 16, 0]);
  });

  // r = 1, ℓ = 4 to the midpoint M of OA: the segment AM′ on the 90° sector,
  // √(16 + 4) = 2√5 ≈ 4.47, worked out with the right angle at O.
  test('the cone to the midpoint M of OA by its link, checked', async () => {
    await webkit.go(`${server.address}/#ex=cone&dims=1,4&choice=2&panel=after`);
    await webkit.settle();
    await predictAndCheck('4.5');
    // The triangle's legs are captioned once the glide reaches the net.
    await webkit.until(() => SurfacePath.record().ops.some((o) => o.kind === 'text' && o.text === 'OM′ = 2'),
                       'the triangle on the net', 20000);
    const texts = (await ops('text')).map((l) => l.text);
    for (const line of ['AM′ = √20 = 2√5 ≈ 4.47', '△OAM′で∠AOM′ = 90°', 'AM′² = OA² + OM′²', '= 4² + 2²', '= 16 + 4', 'OA = 4', 'OM′ = 2'])
      assert.ok(texts.includes(line), `${line} in ${texts}`);
  });

  // The square pyramid of base 2 and OA 4 to the midpoint M of OA: on the
  // fan, A's foot H on OC has AH = 7√15/8 and OH = 17/8; N, the middle of
  // HA′, makes the right angle, AN = 21√15/16 and NM′ = 17/16, so AM′² =
  // 6615/256 + 289/256 = 863/32.
  test('the square pyramid to the midpoint M of OA by its link, checked', async () => {
    await webkit.go(`${server.address}/#ex=pyramid&dims=2,4&choice=2&panel=after`);
    await webkit.settle();
    await predictAndCheck('5');
    await webkit.until(() => SurfacePath.record().ops.some((o) => o.kind === 'text' && o.text === '21√15/16'),
                       'the triangle on the net', 20000);
    const texts = (await ops('text')).map((l) => l.text);
    for (const line of ['AからOCへの垂線 AH = 7√15/4 × 2 ÷ 4 = 7√15/8', 'NM′ ∥ HO ⊥ AA′ より ∠ANM′ = 90°',
                        '= 6615/256 + 289/256', 'AM′ = √(863/32) = √1726/8 ≈ 5.19', 'M′'])
      assert.ok(texts.includes(line), `${line} in ${texts}`);
  });

  // AE 4, EF 3, FG 6 from A to H over BF and CG: the side faces unfold into
  // a strip 3 + 6 + 3 = 12 long and 4 high, so the string crosses BF 1 under
  // B, at (1.5, 0.75, 0.5) in the scene's units, and is √160 = 4√10 long.
  const aToH = '#ex=twopoints&dims=4,3,6&from=3,-1.5,2&to=-3,-1.5,-2';
  test('a route past the buttons picked from the list, and one the task names, checked', async () => {
    await webkit.go(`${server.address}/${aToH}&panel=show`);
    await webkit.settle();
    const at = await webkit.run(() => [...document.querySelector('[data-name="routeList"]').options]
      .findIndex((o) => o.text.endsWith(' BF,CG')));
    assert.ok(at > 3, 'past the prompt and the three buttons');
    await clickControl(`[data-name="routeList"] option:nth-child(${at + 1})`);
    const red = (await ops('dot')).filter((d) => d.colour.join() === '255,0,0');
    assert.equal(red.length, 2);
    assertPoint(red[0].x1, red[0].y1, project(50, 16, [1.5, 0.75, 0.5]), 'the crossing of BF');
    assert.match(await webkit.run(() => document.querySelector('[data-name="lengthPanel"]').getAttribute('aria-label')),
                 /辺BF,CG 4√10 ≈ 12\.65/);

    await webkit.go(`${server.address}/${aToH}&route=BF,CG&panel=after`);
    await webkit.settle();
    assert.equal(await webkit.run(() => document.querySelector('[data-name="routeList"]').style.display), 'none');
    await predictAndCheck('12');
    await webkit.until(() => SurfacePath.record().ops.some((o) => o.kind === 'text' && o.text === 'PQ = √160 = 4√10 ≈ 12.65'),
                       'the working', 20000);
  });

  // Two points on the cylinder r 1, h 4, P on the bottom rim, Q on the top a
  // quarter of the way round: the net's rectangle π/2 along and 4 up.
  test('two points on the cylinder by their link, checked', async () => {
    await webkit.go(`${server.address}/#ex=cylinderpoints&dims=1,4&from=1,0,-2&to=0,1,2&panel=after`);
    await webkit.settle();
    await predictAndCheck('4');
    await webkit.until(() => SurfacePath.record().ops.some((o) => o.kind === 'text' && o.text === 'π/2'),
                       'the triangle on the net', 20000);
    const texts = (await ops('text')).map((l) => l.text);
    for (const line of ['横 = 2π × 1 × 90/360 = π/2', 'PQ² = (π/2)² + 4²',
                        'PQ = √(π²/4 + 16) = √(π² + 64)/2 ≈ 4.30', '予想との差 0.30'])
      assert.ok(texts.includes(line), `${line} in ${texts}`);
  });

  // Two points on the cone r 1, ℓ 4: A on the rim and M, the middle of OA.
  // Along OA it is 2; once round, 90° at O, 2√5.
  test('two points on the cone by their link: along OA, or once round from P′', async () => {
    await webkit.go(`${server.address}/#ex=conepoints&dims=1,4&from=1,0,-1.9364916731&to=0.5,0,0&choice=2&panel=show`);
    await webkit.settle();
    const spoken = await webkit.run(() => document.querySelector('[data-name="lengthPanel"]').getAttribute('aria-label'));
    assert.match(spoken, /いまの長さ 4\.47/);
    assert.match(spoken, /まっすぐ 2 ★/);
    assert.match(spoken, /逆に360° 2√5 ≈ 4\.47/);
  });

  // The tetrahedron of edge 4, B to the middle of CD on the face BCD: 3
  // along BC and √3 across it, 2√3; the prism A to F on CADF, 5 and 4, √41;
  // the pyramid's two ways round O, 3.39 each.
  test('two points on the tetrahedron checked, and on the prism and the pyramid by their links', async () => {
    await webkit.go(`${server.address}/#ex=tetrahedronpoints&panel=after`);
    await webkit.settle();
    await predictAndCheck('3');
    await webkit.until(() => SurfacePath.record().ops.some((o) => o.kind === 'text' && o.text === 'PH = 3, HQ = √3'),
                       'the working on the net', 20000);
    const texts = (await ops('text')).map((l) => l.text);
    for (const line of ['PQ² = PH² + HQ²', 'PQ = √12 = 2√3 ≈ 3.46'])
      assert.ok(texts.includes(line), `${line} in ${texts}`);
    for (const [hash, pattern] of [['ex=prismpoints&panel=show', /道1 同じ面 √41 ≈ 6\.40 ★/],
                                   ['ex=pyramidpoints&panel=show', /辺OB ≈ 3\.39 ★[^]*辺OD ≈ 3\.39 ★|辺OD ≈ 3\.39 ★[^]*辺OB ≈ 3\.39 ★/]]) {
      await webkit.go(`${server.address}/#${hash}`);
      await webkit.settle();
      const spoken = await webkit.run(() => document.querySelector('[data-name="lengthPanel"]').getAttribute('aria-label'));
      assert.match(spoken, pattern);
    }
  });

  test('予想してから、たしかめる with ふりがな and the UD face', async () => {
    await webkit.go(`${server.address}/#ex=box&panel=after&ruby=on&ud=on`);
    await webkit.settle();
    const readings = await webkit.run(() => [...document.querySelectorAll('[data-name="w"] .reading')].map((el) => el.textContent));
    assert.deepEqual(readings, ['ちょくほうたい', 'ちょうてん', 'ひょうめんじょう', 'なが', 'みじか']);
    assert.ok((await ops('text')).every((l) => l.font === 'BIZ UDPゴシック'));
    assert.equal(await webkit.run(() => document.querySelector('[data-name="panelCheckBox"]').style.display), 'none');
    await clickControl('[data-name="Option1(1)"] input');
    await predictAndCheck('8.6');
    await webkit.until(() => SurfacePath.record().ops.some((o) => o.kind === 'text' && o.text === 'AG = √74 ≈ 8.60'),
                       'the working on the net', 20000);
    await webkit.settle();
    assert.notEqual(await webkit.run(() => document.querySelector('[data-name="lengthPanel"]').style.display), 'none');
  });

  test('図をコピー tells the pupil how it went', async () => {
    await openPage();
    await clickControl('[data-name="copyFigureButton"]');
    await webkit.until(() => document.querySelector('.notice'), 'a notice');
    // Its words, without the readings an earlier test's ふりがな, which the
    // page remembers, sets over them.
    const said = await webkit.run(() => {
      const notice = document.querySelector('.notice').cloneNode(true);
      notice.querySelectorAll('.reading').forEach((reading) => reading.remove());
      return notice.textContent;
    });
    assert.match(said, /図をコピーしました|図をコピーできません/);
  });

  test('opens offline once it has been visited', async () => {
    await openPage();
    await webkit.until(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null,
                       'the service worker to take the page', 20000);
    await server.close();
    await webkit.reload();
    await webkit.settle();
    await clickControl('[data-name="Option1(1)"] input');
    assert.equal((await routeLines()).length, 2, 'the exercise runs offline');
  });
});
