// The table of states in tests/data/states, each opened by its link on the
// page and worked as the pupil does: the canvas and the length panel against
// the record kept of them from before the code beneath was rebuilt.
// SURFACE_PATH_WRITE_STATES=1 writes the records anew.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { caption, click, clickOption, launch, open, record, settle, typeInto } from './support.mjs';

const STATES = fileURLToPath(new URL('../data/states/', import.meta.url));
const table = readFileSync(`${STATES}table.txt`, 'utf8').split('\n')
  .filter((line) => line && !line.startsWith('#'))
  .map((line) => { const [name, link, ...steps] = line.split('\t'); return { name, link, steps }; });

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const number = (value) => { const text = value.toFixed(4); return text === '-0.0000' ? '0.0000' : text; };

// One line for each step of the record, then the panel's words.
function written(ops, panel) {
  const lines = ops.map((op) => {
    let line = [op.kind, ...[op.x1, op.y1, op.x2, op.y2].map(number), op.colour.join(), op.width, op.style].join(' ');
    if (op.kind === 'text') line += ` ${op.font} ${number(op.size)} ${op.text}`;
    return line;
  });
  return `${lines.join('\n')}\npanel ${panel}\n`;
}

async function take(page, step) {
  const [what, arg] = [step.slice(0, step.indexOf(':')), step.slice(step.indexOf(':') + 1)];
  if (what === 'option') return clickOption(page, Number(arg));
  if (what === 'type') return typeInto(page, arg.slice(0, arg.indexOf('=')), arg.slice(arg.indexOf('=') + 1));
  if (what === 'click') { await click(page, arg); return settle(page, 60000); }
  throw new Error(`no such step: ${step}`);
}

for (const { name, link, steps } of table) {
  test(`${name}: the picture and the panel as recorded`, async () => {
    const page = await open(browser, undefined, `#${link}`);
    for (const step of steps) await take(page, step);
    const now = written((await record(page)).ops, await caption(page, 'lengthPanel'));
    const path = `${STATES}web/${name}.txt`;
    if (process.env.SURFACE_PATH_WRITE_STATES) {
      writeFileSync(path, now);
    } else {
      const kept = readFileSync(path, 'utf8').split('\n'), drawn = now.split('\n');
      // The first line that differs, rather than two whole records.
      for (let i = 0; i < Math.max(kept.length, drawn.length); ++i)
        assert.equal(drawn[i], kept[i], `${name}, line ${i + 1}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
