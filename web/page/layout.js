// The form's controls, each at its place in pixels of the window, which the
// page multiplies by its zoom so that the window fills the browser's.
import { family, fontPixels } from "./fonts.js";
import { menubar } from "./menu.js";
import { fitBarSoon } from "./scrollbar.js";
import { fitTaps, fitTapsOnceAfter, noGrowth, taps } from "./taps.js";

/** @typedef {{ x: number, y: number, w: number, h: number }} Geometry */
/** @typedef {[face: string, points: number, bold: boolean]} Font */

export const form = /** @type {HTMLElement} */ (document.getElementById("form"));
/** @type {Record<string, HTMLElement>} by control name */
export const elements = {};
/** @type {Record<string, Geometry>} the place and size of each control, in pixels of the window */
export const geometry = {};
/** @type {Record<string, Font>} by control name */
export const fonts = {};
// The window's size, in its own pixels, as the system gives it.
export const design = { width: 0, height: 0 };
export let zoom = 1;

// iOS zooms into a focused text box whose letters are under 16 px. Such a
// box is laid out larger, at 16 px, and shrunk back by a transform, so the
// page keeps its size and pinch zoom stays the pupil's.
/**
 * @param {HTMLElement} el
 * @param {Font | undefined} f
 */
function enlargement(el, f) {
  if (el.tagName !== "INPUT" || !f) return 1;
  const px = f[1] * 96 / 72 * zoom;
  return px > 0 && px < 16 ? 16 / px : 1;
}

/** @param {string} name */
export function applyGeometry(name) {
  const el = elements[name], g = geometry[name], f = fonts[name];
  const k = enlargement(el, f);
  // Text boxes reach past their edges by their borders, in whole pixels
  // before the box is shrunk, as browsers round borders, and moved back
  // by the transform, where no rounding shifts what they draw; the other
  // controls by a layer over them.
  const t = taps[name] || noGrowth;
  let b = noGrowth;
  if (el.tagName === "INPUT")
    b = { top: Math.ceil(t.top * k), right: Math.ceil(t.right * k), bottom: Math.ceil(t.bottom * k),
          left: Math.ceil(t.left * k) };
  el.dataset.enlarged = String(k);
  el.style.left = g.x * zoom + "px";
  el.style.top = g.y * zoom + "px";
  if (g.w !== null) el.style.width = g.w * zoom * k + b.left + b.right + "px";
  if (g.h !== null) el.style.height = g.h * zoom * k + b.top + b.bottom + "px";
  if (el.tagName === "CANVAS") el.style.borderWidth = zoom + "px";
  if (el.dataset.overhang)
    el.style.paddingLeft = el.style.paddingRight = Number(el.dataset.overhang) * zoom + "px";
  // The face, size and weight alone: the font shorthand would also set the
  // line height, which the controls' rules keep.
  if (f) {
    el.style.fontWeight = f[2] ? "bold" : "normal";
    el.style.fontSize = fontPixels(f[1], zoom * k) + "px";
    el.style.fontFamily = family(f[0]);
  }
  if (el.tagName === "INPUT") {
    el.style.transform = (b.left || b.top ? "translate(" + -b.left / k + "px, " + -b.top / k + "px) " : "") +
                         (k === 1 ? "" : "scale(" + 1 / k + ")");
    el.style.transformOrigin = "0 0";
    el.style.borderWidth = b.top + "px " + b.right + "px " + b.bottom + "px " + b.left + "px";
    el.style.setProperty("--edge", k + "px");
    el.style.padding = k + "px " + 3 * k + "px";
  } else {
    /** @type {const} */ (["top", "right", "bottom", "left"]).forEach((side) => {
      el.style.setProperty("--tap-" + side, t[side] + "px");
    });
  }
  if (el.classList.contains("scroll")) fitBarSoon(name);
  fitTaps();
}

// The form fills the room under the menu in its own proportions. The room
// is the screen's, not the window's: after a rotation a phone's or
// tablet's browser widens its window to hold the form as it was, and the
// form measured by that window would keep its old width.
export function fitPage() {
  const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
  const above = menubar.offsetHeight, room = height - above;
  const k = Math.min(width / design.width, room / design.height);
  zoom = k > 0 && isFinite(k) ? k : 1;
  form.style.width = design.width * zoom + "px";
  form.style.height = design.height * zoom + "px";
  form.style.left = Math.max(0, (width - design.width * zoom) / 2) + "px";
  form.style.top = above + Math.max(0, (room - design.height * zoom) / 2) + "px";
  fitTapsOnceAfter(() => {
    for (const name in elements) applyGeometry(name);
  });
}

// The first control after el in the order of Tab that the pupil can
// use, round to the start.
/** @param {HTMLElement} el */
export function focusAfter(el) {
  const all = /** @type {HTMLElement[]} */ (Array.from(form.children)), at = all.indexOf(el);
  const order = all.slice(at + 1).concat(all.slice(0, at));
  for (let i = 0; i < order.length; ++i) {
    if (order[i].style.display === "none") continue;
    const target = order[i].tagName === "LABEL" ? order[i].querySelector("input") : order[i];
    if (target && target.tabIndex >= 0) {
      target.focus({ preventScroll: true });
      return;
    }
  }
}
