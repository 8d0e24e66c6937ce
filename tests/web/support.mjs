// Opens the single-file page from file:// in Debian's Chromium, and drives it
// as a pupil does: clicks, keys, mouse and touch drags, window sizes.
import puppeteer from 'puppeteer-core';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

export const PAGE = process.env.SURFACE_PATH_PAGE;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

export async function launch() {
  if (!PAGE || !existsSync(PAGE)) throw new Error(`no page at ${PAGE}`);
  const args = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic'];
  // Chromium refuses to start as root inside its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
}

// The menu 「立体」 stands above the form; at FORM_SIZE the form has its own
// size, a window unit to a pixel.
export const MENU_BAR_HEIGHT = 40;
export const FORM_SIZE = { width: 721, height: 596 + MENU_BAR_HEIGHT };

// `hash`: a task's link after "#", as a teacher hands it out.
export async function open(browser, viewport = { width: 1024, height: 768 }, hash = '') {
  const page = await browser.newPage();
  const errors = [];
  page.requests = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('requestfailed', (r) => errors.push(`request ${r.url()}`));
  page.on('request', (r) => page.requests.push(r.url()));
  await page.setViewport(viewport);
  await page.goto(pathToFileURL(PAGE).href + hash);
  // The first picture, which took past 10 s once while the whole suite
  // loaded the machine.
  await settle(page, 30000);
  page.errors = errors;
  return page;
}

// A finger put down at one point of the page, moved to another in five
// steps, and lifted.
export async function touchDrag(page, [sx, sy], [ex, ey]) {
  await page.touchscreen.touchStart(sx, sy);
  for (let k = 1; k <= 5; ++k) await page.touchscreen.touchMove(sx + (ex - sx) * k / 5, sy + (ey - sy) * k / 5);
  await page.touchscreen.touchEnd();
}

// Until every queued event has run and no handler is asleep. Two frames
// first: the browser hands pointer moves over at its next frame.
export async function settle(page, timeout = 10000) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.waitForFunction(() => window.SurfacePath && SurfacePath.idle() &&
                                   SurfacePath.record() && SurfacePath.record().clears > 0,
                             { timeout, polling: 20 });
}

export const record = (page) => page.evaluate(() => SurfacePath.record());
export const lines = async (page) => (await record(page)).ops.filter((o) => o.kind === 'line');
export const routeLines = async (page) => (await lines(page)).slice(45);
export const letters = async (page) => (await record(page)).ops.filter((o) => o.kind === 'text');
export const dots = async (page) => (await record(page)).ops.filter((o) => o.kind === 'dot');

export const element = (page, name) => page.$(`[data-name="${name}"]`);

export async function click(page, name) {
  const el = await element(page, name);
  await el.click();
  await settle(page);
}

export async function clickOption(page, index) {
  const el = await page.$(`[data-name="Option1(${index})"] input`);
  await el.click();
  await settle(page);
}

export const barValue = (page, name) =>
  page.$eval(`[data-name="${name}"]`, (el) => +el.dataset.value);
export const boxText = (page, name) => page.$eval(`[data-name="${name}"]`, (el) => el.value);
export const caption = (page, name) =>
  page.$eval(`[data-name="${name}"]`, (el) => el.getAttribute('aria-label') || el.textContent);
export const shown = (page, name) =>
  page.$eval(`[data-name="${name}"]`, (el) => el.style.display !== 'none');

export async function pressKey(page, name, key) {
  await page.focus(`[data-name="${name}"]`);
  await page.keyboard.press(key);
  await settle(page);
}

export async function typeInto(page, name, text) {
  await page.click(`[data-name="${name}"]`, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await settle(page);
}

// A user point of the canvas in CSS pixels of the viewport.
export const canvasPoint = (page, x, y) =>
  page.evaluate((px, py) => SurfacePath.canvasPoint(px, py), x, y);

// The canvas's bitmap pixel under a user point, as [r, g, b].
export const pixelAt = (page, x, y) =>
  page.evaluate((px, py) => {
    const c = SurfacePath.canvas;
    const [vx, vy] = SurfacePath.canvasPoint(px, py);
    const r = c.getBoundingClientRect();
    const border = SurfacePath.zoom();
    const d = c.width / (r.width - 2 * border);
    const data = c.getContext('2d').getImageData(Math.floor((vx - r.left - border) * d),
                                                 Math.floor((vy - r.top - border) * d), 1, 1).data;
    return [data[0], data[1], data[2]];
  }, x, y);

// The box, its net and the view worked out by hand, as on the desktop.
const PI = 3.1415926534;
const rad = (deg) => PI * deg / 180;
export function project(theta, phi, [x, y, z]) {
  const t = rad(theta), p = rad(phi);
  return [-Math.sin(t) * x + Math.cos(t) * y,
          -Math.cos(t) * Math.sin(p) * x - Math.sin(t) * Math.sin(p) * y + Math.cos(p) * z];
}
export function boxPoint(n, AE = 3, EF = 4, FG = 5) {
  const a = FG / 4, b = EF / 4, c = AE / 4;
  const table = {
    1: [a, -b, c], 2: [a, b, c], 3: [-a, b, c], 4: [-a, -b, c], 5: [a, -b, -c], 6: [a, b, -c],
    7: [-a, b, -c], 8: [-a, -b, -c], 9: [a, -b, c], 10: [a, -b, -c], 11: [a, -b, c],
    12: [-a, -b, c], 13: [-a, -b, -c], 14: [-a, b, -c],
    15: [a, b, -c + AE * FG / (EF + FG) / 2], 16: [-a + AE * FG / (EF + AE) / 2, b, c],
    17: [-a, b - AE * EF / (FG + AE) / 2, c],
  };
  return table[n];
}
export function openedPoint(n, degrees, AE = 3, EF = 4, FG = 5) {
  const a = FG / 4, b = EF / 4, c = AE / 4;
  const s = Math.sin(rad(degrees)), k = Math.cos(rad(degrees));
  const table = {
    9: [a + 2 * b * s, b - 2 * b * k, c], 10: [a + 2 * b * s, b - 2 * b * k, -c],
    11: [a, b - 2 * b * k, c + 2 * b * s], 12: [-a, b - 2 * b * k, c + 2 * b * s],
    13: [-a - 2 * c * s, -b, c - 2 * c * k], 14: [-a - 2 * c * s, b, c - 2 * c * k],
  };
  return table[n] || boxPoint(n, AE, EF, FG);
}
export const near = (a, b, tolerance = 2e-5) => Math.abs(a - b) <= tolerance;
