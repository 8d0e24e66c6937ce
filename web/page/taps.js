// On a touch screen every control takes a tap in at least a finger's
// 24 × 24 px (WCAG 2.5.8) without moving what is drawn: its tap area
// reaches past it, evenly, or away from a control close beside it; two
// controls with no room on their far sides share the space between them.
// Labels and pictures are room.
import { applyGeometry, elements, geometry, zoom } from "./layout.js";

/** @typedef {{ top: number, right: number, bottom: number, left: number }} Sides */
/** @typedef {"top" | "right" | "bottom" | "left"} Side */
/** @typedef {{ room: number, open: boolean, lost: number }} Room */

export const touch = typeof window.matchMedia === "function" ? matchMedia("(any-pointer: coarse)") : null;
let finger = 0;
/** @type {Sides} */
export const noGrowth = { top: 0, right: 0, bottom: 0, left: 0 };
/** @type {Record<string, Sides>} by control name: how far its tap area reaches past it, in CSS pixels */
export const taps = {};
/** @type {Record<string, Sides>} while the tap areas are fitted: the drawn box of each control that takes taps */
let boxes = {};

/** @param {HTMLElement} el */
function takesTaps(el) {
  if (el.style.display === "none") return false;
  return el.tagName === "BUTTON" || el.tagName === "INPUT" ||
         el.classList.contains("option") || el.classList.contains("scroll");
}

// Whether two spans share at least half the shorter one: controls above
// each other or side by side, not meeting at a corner.
/**
 * @param {number} a0
 * @param {number} a1
 * @param {number} b0
 * @param {number} b1
 */
function alongside(a0, a1, b0, b1) {
  return Math.min(a1, b1) - Math.max(a0, b0) >= Math.min(a1 - a0, b1 - b0) / 2;
}

// The nearest control beside a side of one, and the gap between them,
// less than none where they overlap.
/**
 * @param {string} name
 * @param {Side} side
 * @returns {{ name: string, gap: number } | null}
 */
function nearest(name, side) {
  const me = boxes[name], across = side === "top" || side === "bottom";
  /** @type {{ name: string, gap: number } | null} */
  let found = null;
  for (const other in boxes) {
    const o = boxes[other];
    if (other === name || !(across ? alongside(me.left, me.right, o.left, o.right)
                                   : alongside(me.top, me.bottom, o.top, o.bottom))) continue;
    const before = across ? o.top + o.bottom < me.top + me.bottom : o.left + o.right < me.left + me.right;
    if (before !== (side === "top" || side === "left")) continue;
    const gap = side === "top" ? me.top - o.bottom : side === "bottom" ? o.top - me.bottom
              : side === "left" ? me.left - o.right : o.left - me.right;
    if (!found || gap < found.gap) found = { name: other, gap };
  }
  return found;
}

/**
 * @param {string} name
 * @param {Side} side
 */
function isOpen(name, side) {
  const n = nearest(name, side);
  return !n || n.gap >= finger;
}

// What a side offers: all the gap to a neighbour that is open on its far
// side and so grows that way, half of it to one that is not, and where
// the two overlap, none, the overlap being the neighbour's.
/**
 * @param {string} name
 * @param {Side} side
 * @returns {Room}
 */
function sideRoom(name, side) {
  const n = nearest(name, side);
  if (!n || n.gap >= finger) return { room: n ? n.gap : Infinity, open: true, lost: 0 };
  if (n.gap <= 0) return { room: 0, open: false, lost: -n.gap };
  return { room: isOpen(n.name, side) ? n.gap : n.gap / 2, open: false, lost: 0 };
}

// How far a span grows at either end, in whole pixels, to a finger's
// width: on its open side alone if it has one, else evenly where there
// is room.
/**
 * @param {number} size
 * @param {Room} before
 * @param {Room} after
 */
function spread(size, before, after) {
  const need = finger - (size - before.lost - after.lost);
  if (need <= 0) return [0, 0];
  const a = before.open || !after.open ? Math.floor(before.room) : 0;
  const b = after.open || !before.open ? Math.floor(after.room) : 0;
  const grownAfter = Math.min(b, Math.ceil(need - Math.min(a, Math.ceil(need / 2))));
  return [Math.min(a, Math.ceil(need - grownAfter)), grownAfter];
}

/**
 * @param {string} name
 * @returns {Sides}
 */
function growth(name) {
  if (!boxes[name]) return noGrowth;
  const me = boxes[name];
  const down = spread(me.bottom - me.top, sideRoom(name, "top"), sideRoom(name, "bottom"));
  const across = spread(me.right - me.left, sideRoom(name, "left"), sideRoom(name, "right"));
  return { top: down[0], right: across[1], bottom: down[1], left: across[0] };
}

// Each control's tap area again, as one moved, showed, hid or grew.
let fitting = false;
export function fitTaps() {
  if (fitting) return;
  fitting = true;
  boxes = {};
  for (const name in elements) {
    const g = geometry[name];
    if (finger && takesTaps(elements[name]))
      boxes[name] = { left: g.x * zoom, top: g.y * zoom, right: (g.x + g.w) * zoom, bottom: (g.y + g.h) * zoom };
  }
  for (const name in elements) {
    const now = growth(name), was = taps[name] || noGrowth;
    if (now.top === was.top && now.right === was.right && now.bottom === was.bottom && now.left === was.left)
      continue;
    taps[name] = now;
    applyGeometry(name);
  }
  fitting = false;
}

/**
 * Moves controls by work, fitting the tap areas once for all after it
 * rather than at each control.
 * @param {() => void} work
 */
export function fitTapsOnceAfter(work) {
  fitting = true;
  work();
  fitting = false;
  fitTaps();
}

export function feelPointer() {
  finger = touch && touch.matches ? 24 : 0;
  document.body.classList.toggle("touch", finger > 0);
}
feelPointer();
