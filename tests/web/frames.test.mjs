// One picture a frame: pointer moves that arrive within one frame are drawn
// once, at the latest of them, and a drag ends on the same point and the
// same picture whether its moves came one a frame or many in one, the
// picture its task's link opens.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { barValue, boxPoint, canvasPoint, click, clickOption, launch, open, pressKey, project, record, settle } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The canvas's bitmap, as text to compare.
const bitmap = (page) => page.evaluate(() => {
  const c = SurfacePath.canvas, data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let text = '';
  for (let i = 0; i < data.length; i += 8192) text += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
  return text;
});

// Pointer moves on the canvas, all in one task and so in one frame, as a
// fast device hands them over while the page draws.
const movesInOneFrame = (page, points) => page.evaluate((list) => {
  for (const [x, y] of list)
    SurfacePath.canvas.dispatchEvent(new PointerEvent('pointermove', {
      clientX: x, clientY: y, buttons: 1, pointerId: 1, pointerType: 'mouse', bubbles: true, cancelable: true }));
}, points);

// The task as 共有 gives it, after "#".
async function task(page) {
  await click(page, 'shareButton');
  const link = await page.$eval('#share-link', (el) => el.textContent);
  await page.keyboard.press('Escape');
  return link.slice(link.indexOf('#') + 1);
}

const cases = [
  { name: "the box's bend point", hash: '', grab: async (page) => {
    await clickOption(page, 0);
    const route = (await record(page)).ops.filter((o) => o.kind === 'line')[45];
    return [route.x2, route.y2];
  }, towards: () => project(50, 16, boxPoint(2)) },
  { name: 'P on the cylinder wound 4 times', hash: '#ex=cylinder&dims=1,4,4', grab: async (page) => {
    const ops = (await record(page)).ops;
    const i = ops.findIndex((o, k) => k > 0 && o.kind === 'text' && o.text === 'P' && ops[k - 1].kind === 'dot');
    return [ops[i - 1].x1, ops[i - 1].y1];
  }, towards: () => project(50, 16, [-0.5, 0, 0.75]) },
];

describe('a drag', () => {
  for (const drag of cases) {
    test(`of ${drag.name} ends the same, its moves one a frame or all in one frame`, async () => {
      const ends = [];
      for (const oneByOne of [true, false]) {
        const page = await open(browser, { width: 1024, height: 768 }, drag.hash);
        const [sx, sy] = await canvasPoint(page, ...(await drag.grab(page)));
        const [tx, ty] = await canvasPoint(page, ...drag.towards());
        const path = Array.from({ length: 12 }, (_, k) => [sx + (tx - sx) * (k + 1) / 12, sy + (ty - sy) * (k + 1) / 12]);
        await page.mouse.move(sx, sy);
        await page.mouse.down();
        await settle(page);
        const pressed = await record(page);
        const clears = pressed.clears;
        if (oneByOne) {
          for (const point of path) {
            await movesInOneFrame(page, [point]);
            await settle(page);
          }
          assert.equal((await record(page)).clears - clears, path.length, 'a picture for each move');
        } else {
          await movesInOneFrame(page, path);
          await settle(page);
          assert.equal((await record(page)).clears - clears, 1, 'one picture for the frame');
        }
        const during = { ops: (await record(page)).ops, pixels: await bitmap(page) };
        assert.notDeepEqual(during.ops, pressed.ops, 'the point moved');
        await page.mouse.up();
        await settle(page);
        ends.push({ during, after: { ops: (await record(page)).ops, pixels: await bitmap(page) }, task: await task(page) });
        await page.close();
      }
      const [oneByOne, inOneFrame] = ends;
      // A drag step paints only what moved over the picture before; the task's
      // link opens the same picture painted whole.
      const opened = await open(browser, { width: 1024, height: 768 }, '#' + inOneFrame.task);
      assert.deepEqual((await record(opened)).ops, inOneFrame.after.ops, 'the picture opened from the link');
      assert.ok(await bitmap(opened) === inOneFrame.after.pixels, 'the same pixels painted whole');
      await opened.close();
      assert.deepEqual(inOneFrame.during.ops, oneByOne.during.ops, 'the picture at the last move');
      assert.ok(inOneFrame.during.pixels === oneByOne.during.pixels, 'the same pixels at the last move');
      assert.deepEqual(inOneFrame.after.ops, oneByOne.after.ops, 'the picture once let go');
      assert.ok(inOneFrame.after.pixels === oneByOne.after.pixels, 'the same pixels once let go');
    });
  }
});

// The same state gives the same pixels, however it was reached: each step of
// opening the box is painted in its own frame, as the screen shows it.
test("the initial screen after the box was opened gives the page's first picture again", async () => {
  const page = await open(browser, { width: 1024, height: 768 });
  const first = await bitmap(page);
  await clickOption(page, 0);
  await settle(page);
  for (let i = 0; i < 30; ++i) {
    await pressKey(page, 'HScroll5', 'ArrowRight');
    await settle(page);
  }
  assert.equal(await barValue(page, 'HScroll5'), 30);
  await click(page, 'Command3');
  await settle(page);
  assert.ok(await bitmap(page) === first, 'the same pixels as the first picture');
  await page.close();
});
