// Scroll bars: arrows and clicks on the track step by one, a dragged thumb
// sets its value when it is let go, keys step it.
import { elements, zoom } from "./layout.js";
import { post } from "./queue.js";

/** @typedef {{ x: number, y: number }} Pointer */

/** @param {HTMLElement} el */
function barParts(el) {
  return {
    track: /** @type {HTMLElement} */ (el.querySelector(".track")),
    thumb: /** @type {HTMLElement} */ (el.querySelector(".thumb")),
  };
}

/** @param {string} name */
function isVertical(name) { return elements[name].classList.contains("vertical"); }

// A bar's thickness and its track's length come from the layout, read once
// its place or size changed, for every such bar together when the script
// is done: reading each right after writing its styles would lay out the
// page again for each. A new value only moves the thumb.
/** @type {string[]} */
let barsToFit = [];
/** @type {Record<string, number>} */
const trackLengths = {};

/** @param {string} name */
export function fitBarSoon(name) {
  if (!barsToFit.length) Promise.resolve().then(fitBars);
  if (barsToFit.indexOf(name) < 0) barsToFit.push(name);
}

function fitBars() {
  const names = barsToFit;
  barsToFit = [];
  const thickness = names.map((name) => isVertical(name) ? elements[name].clientWidth : elements[name].clientHeight);
  // Square arrow buttons at either end, as the bar is thick.
  names.forEach((name, i) => {
    elements[name].querySelectorAll(".arrow").forEach((arrow) => {
      const style = /** @type {HTMLElement} */ (arrow).style;
      style[isVertical(name) ? "height" : "width"] = thickness[i] + "px";
      style.fontSize = thickness[i] * 0.7 + "px";
    });
  });
  names.forEach((name) => {
    const track = barParts(elements[name]).track;
    trackLengths[name] = isVertical(name) ? track.clientHeight : track.clientWidth;
  });
  names.forEach((name) => { placeThumb(name); });
}

/**
 * @param {string} name
 * @param {number} [shownValue] the value while the thumb is dragged, else the bar's own
 */
function placeThumb(name, shownValue) {
  // A bar not fitted yet gets its thumb when it is.
  if (!(name in trackLengths)) return;
  const el = elements[name], p = barParts(el), length = trackLengths[name];
  const vertical = el.classList.contains("vertical");
  const max = Number(el.dataset.max), value = shownValue === undefined ? Number(el.dataset.value) : shownValue;
  // The desktop's share: one step of the range, never shorter than its
  // 26-pixel minimum.
  const thumb = Math.min(length, Math.max(26 * zoom, length / (max + 1)));
  const at = max > 0 ? (length - thumb) * value / max : 0;
  p.thumb.style[vertical ? "top" : "left"] = at + "px";
  p.thumb.style[vertical ? "height" : "width"] = thumb + "px";
  p.thumb.style[vertical ? "left" : "top"] = "0";
  p.thumb.style[vertical ? "width" : "height"] = "100%";
}

/**
 * @param {string} name
 * @param {number} by
 */
function step(name, by) {
  const el = elements[name];
  const max = Number(el.dataset.max);
  post({ type: "value", name, value: Math.max(0, Math.min(max, Number(el.dataset.value) + by)) });
}

// A held arrow or track steps at once, where the browser put the press,
// then after 500 ms every 50 ms, as on the desktop, while wanted() says
// the pointer still asks for it. Whatever ends the press (release, a
// cancelled touch, lost capture, the page losing the focus) ends the
// repeat.
/**
 * @param {HTMLElement} el
 * @param {PointerEvent} e
 * @param {(pointer: Pointer) => boolean} wanted
 * @param {() => number} by
 */
function holdToRepeat(el, e, wanted, by) {
  const name = /** @type {string} */ (el.dataset.name);
  const pointer = { x: e.clientX, y: e.clientY };
  let timer = 0;
  const tick = () => { if (wanted(pointer)) step(name, by()); };
  /** @param {PointerEvent} ev */
  const move = (ev) => {
    if (ev.pointerId === e.pointerId) {
      pointer.x = ev.clientX;
      pointer.y = ev.clientY;
    }
  };
  const ends = /** @type {const} */ (["pointerup", "pointercancel", "lostpointercapture"]);
  /** @param {Event} ev a release of this pointer or another, or the page's blur */
  const end = (ev) => {
    const id = /** @type {Partial<PointerEvent>} */ (ev).pointerId;
    if (id !== undefined && id !== e.pointerId) return;
    clearTimeout(timer);
    el.removeEventListener("pointermove", move);
    ends.forEach((type) => { el.removeEventListener(type, end); });
    window.removeEventListener("blur", end);
  };
  try {
    el.setPointerCapture(e.pointerId);
  } catch {
    // A synthetic press has no pointer.
  }
  el.addEventListener("pointermove", move);
  ends.forEach((type) => { el.addEventListener(type, end); });
  window.addEventListener("blur", end);
  step(name, by());
  const again = () => {
    tick();
    timer = setTimeout(again, 50);
  };
  timer = setTimeout(again, 500);
}

// The part of a bar under a pointer anywhere across its tap area, by
// where it is along the bar: an arrow, the thumb, or the track before or
// after the thumb. Beside an arrow the track steps the same way, towards
// the pointer, until the thumb reaches it.
/**
 * @param {HTMLElement} el
 * @param {Pointer} pointer
 */
function barPartAt(el, pointer) {
  const vertical = el.classList.contains("vertical");
  const lo = vertical ? "top" : "left", hi = vertical ? "bottom" : "right";
  const at = vertical ? pointer.y : pointer.x;
  const arrows = el.querySelectorAll(".arrow"), thumb = barParts(el).thumb.getBoundingClientRect();
  if (at < arrows[0].getBoundingClientRect()[hi]) return "dec";
  if (at >= arrows[1].getBoundingClientRect()[lo]) return "inc";
  if (at < thumb[lo]) return "before";
  return at < thumb[hi] ? "thumb" : "after";
}

// What a screen reader says of a bar: its value in degrees.
/**
 * @param {HTMLElement} el
 * @param {number} value
 */
function showBarValue(el, value) {
  el.setAttribute("aria-valuenow", String(value));
  el.setAttribute("aria-valuetext", value + "度");
}

/**
 * @param {string} name
 * @param {boolean} vertical
 * @param {number} max
 * @param {number} value
 */
export function makeBar(name, vertical, max, value) {
  const el = document.createElement("div");
  el.className = "scroll" + (vertical ? " vertical" : "");
  el.tabIndex = 0;
  el.setAttribute("role", "slider");
  el.setAttribute("aria-orientation", vertical ? "vertical" : "horizontal");
  el.setAttribute("aria-valuemin", "0");
  el.setAttribute("aria-valuemax", String(max));
  el.dataset.max = String(max);
  el.dataset.value = String(value);
  showBarValue(el, value);
  el.innerHTML = '<div class="arrow dec" aria-hidden="true">' + (vertical ? "▴" : "◂") +
    '</div><div class="track"><div class="thumb"></div></div><div class="arrow inc" aria-hidden="true">' +
    (vertical ? "▾" : "▸") + "</div>";
  const p = barParts(el);
  // The arrows step, the thumb is dragged, the track steps towards the
  // pointer until the thumb reaches it; slid off its part, a press
  // pauses, and back on, it goes on.
  el.addEventListener("pointerdown", (e) => {
    const part = barPartAt(el, { x: e.clientX, y: e.clientY });
    e.preventDefault();
    el.focus({ preventScroll: true });
    if (part === "thumb") {
      const start = vertical ? e.clientY : e.clientX;
      const from = vertical ? p.thumb.offsetTop : p.thumb.offsetLeft;
      const span = (vertical ? p.track.clientHeight - p.thumb.offsetHeight
                             : p.track.clientWidth - p.thumb.offsetWidth);
      const max = Number(el.dataset.max);
      /** @param {PointerEvent} ev */
      const valueAt = (ev) => {
        const at = from + (vertical ? ev.clientY : ev.clientX) - start;
        return span > 0 ? Math.max(0, Math.min(max, Math.round(at / span * max))) : 0;
      };
      p.thumb.setPointerCapture(e.pointerId);
      /** @param {PointerEvent} ev */
      const move = (ev) => { placeThumb(name, valueAt(ev)); };
      /** @param {PointerEvent} ev */
      const up = (ev) => {
        p.thumb.removeEventListener("pointermove", move);
        p.thumb.removeEventListener("pointerup", up);
        p.thumb.removeEventListener("pointercancel", up);
        placeThumb(name);
        post({ type: "value", name, value: valueAt(ev) });
      };
      p.thumb.addEventListener("pointermove", move);
      p.thumb.addEventListener("pointerup", up);
      p.thumb.addEventListener("pointercancel", up);
      return;
    }
    const by = part === "dec" || part === "before" ? -1 : 1;
    holdToRepeat(el, e, (pointer) => el.contains(document.elementFromPoint(pointer.x, pointer.y)) &&
                                     barPartAt(el, pointer) === part, () => by);
  });
  el.addEventListener("keydown", (e) => {
    /** @type {Record<string, number>} */
    const keys = vertical ? { ArrowUp: -1, ArrowDown: 1, ArrowLeft: -1, ArrowRight: 1 }
                          : { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -1, ArrowDown: 1 };
    keys.PageUp = -1;
    keys.PageDown = 1;
    if (e.key in keys) {
      step(name, keys[e.key]);
      e.preventDefault();
    } else if (e.key === "Home") {
      step(name, -1e9);
      e.preventDefault();
    } else if (e.key === "End") {
      step(name, 1e9);
      e.preventDefault();
    }
  });
  // Three steps a notch of the wheel, as on the desktop; a touchpad's small
  // deltas add up to steps.
  let wheelRest = 0;
  el.addEventListener("wheel", (e) => {
    e.preventDefault();
    const delta = Math.abs(e.deltaX) > Math.abs(e.deltaY) ? e.deltaX : e.deltaY;
    const steps = e.deltaMode === 1 ? delta : e.deltaMode === 2 ? delta * 3 : delta * 3 / 100;
    wheelRest += steps;
    const whole = Math.trunc(wheelRest);
    wheelRest -= whole;
    if (whole !== 0) step(name, whole);
  }, { passive: false });
  return el;
}

/**
 * @param {string} name
 * @param {number} value
 */
export function setBarValue(name, value) {
  const el = elements[name];
  const clamped = Math.max(0, Math.min(Number(el.dataset.max), value));
  if (clamped === Number(el.dataset.value)) return false;
  el.dataset.value = String(clamped);
  showBarValue(el, clamped);
  placeThumb(name);
  return true;
}

/** @param {string} name */
export function barValue(name) { return Number(elements[name].dataset.value); }
