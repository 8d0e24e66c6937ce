// The form's controls as the program makes and changes them: labels, text
// boxes, buttons, option buttons, check boxes, scroll bars and canvases.
import { cssFont, measuredWidth } from "./fonts.js";
import { applyGeometry, design, elements, fitPage, focusAfter, fonts, form, geometry, zoom } from "./layout.js";
import { mouseActions, post } from "./queue.js";
import { makeBar } from "./scrollbar.js";
import { addSurface, rgb } from "./surface.js";
import { fitTaps } from "./taps.js";
import { readingsOverhang, showWords, wordsOf } from "./words.js";

/** @typedef {import("./words.js").Piece} Piece */

/** @param {string} name */
function textBox(name) { return /** @type {HTMLInputElement} */ (elements[name]); }

/** @param {string} name the option button's or the check box's */
function boxOf(name) { return /** @type {HTMLInputElement} */ (elements[name].querySelector("input")); }

/** @param {MouseEvent | KeyboardEvent} e */
function shiftOf(e) { return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0); }

/**
 * @param {HTMLCanvasElement} canvas
 * @param {"down" | "move" | "up"} which press, move or release
 * @returns {(e: PointerEvent) => void}
 */
function pointerEvent(canvas, which) {
  return (e) => {
    e.preventDefault();
    const action = mouseActions[which];
    if (which === "down") {
      canvas.setPointerCapture(e.pointerId);
      canvas.focus();
    }
    const r = canvas.getBoundingClientRect();
    const button = which === "move" ? (e.buttons & 7) : e.button === 1 ? 4 : e.button === 2 ? 2 : 1;
    post({ type: "mouse", action, button, shift: shiftOf(e),
           x: (e.clientX - r.left) / zoom, y: (e.clientY - r.top) / zoom });
  };
}

/** @type {Record<string, number>} the system's codes of the keys the picture takes, by the page's names */
let pictureKeys = {};

/**
 * The codes the system reads for the picture's keys and the pointer's
 * actions, as it gives them before it makes the controls.
 * @param {Record<string, number>} keys
 * @param {{ down: number, move: number, up: number }} actions
 */
export function inputCodes(keys, actions) {
  pictureKeys = keys;
  Object.assign(mouseActions, actions);
}

// The first canvas is the picture of the box; it takes the mouse and keys.
/** @param {HTMLCanvasElement} el */
function takePointerAndKeys(el) {
  el.tabIndex = 0;
  el.addEventListener("pointerdown", pointerEvent(el, "down"));
  el.addEventListener("pointermove", pointerEvent(el, "move"));
  el.addEventListener("pointerup", pointerEvent(el, "up"));
  el.addEventListener("pointercancel", pointerEvent(el, "up"));
  el.addEventListener("contextmenu", (e) => { e.preventDefault(); });
  el.addEventListener("keydown", (e) => {
    const key = pictureKeys[e.key];
    if (key === undefined) return;
    e.preventDefault();
    post({ type: "key", key, shift: shiftOf(e) });
  });
}

// A list's prompt stands first, shown while nothing is picked, and cannot
// be picked itself.
/** @param {string} caption */
function promptOf(caption) {
  const prompt = document.createElement("option");
  prompt.textContent = caption;
  prompt.value = "";
  prompt.disabled = true;
  prompt.hidden = true;
  return prompt;
}

/**
 * @param {string} kind
 * @param {string} name
 * @param {string} caption
 * @param {number} max
 * @param {number} value
 * @param {boolean} showsOnly
 * @param {string} enterClicks the button that Enter in the box clicks, or ""
 * @returns {HTMLElement}
 */
function makeControl(kind, name, caption, max, value, showsOnly, enterClicks) {
  const clicks = () => { post({ type: "click", name }); };
  if (kind === "label") {
    const el = document.createElement("div");
    el.className = "label";
    el.textContent = caption;
    if (/^Label5/.test(name)) el.addEventListener("click", clicks);
    return el;
  }
  if (kind === "text") {
    const el = document.createElement("input");
    el.type = "text";
    el.className = "text";
    el.value = caption;
    el.spellcheck = false;
    el.autocomplete = "off";
    el.setAttribute("autocapitalize", "off");
    el.setAttribute("autocorrect", "off");
    el.inputMode = "decimal";
    el.enterKeyHint = "done";
    el.readOnly = showsOnly;
    if (enterClicks) el.addEventListener("keydown", (e) => {
      if (e.key !== "Enter" || e.isComposing) return;
      e.preventDefault();
      post({ type: "click", name: enterClicks });
    });
    el.addEventListener("input", () => { post({ type: "input", name }); });
    el.addEventListener("blur", () => {
      el.scrollLeft = 0;
      el.setSelectionRange(0, 0);
    });
    return el;
  }
  if (kind === "button") {
    const el = document.createElement("button");
    el.type = "button";
    el.className = "button";
    // The words clip themselves, leaving the button free to take taps
    // past its edge.
    const words = document.createElement("span");
    words.className = "caption";
    el.appendChild(words);
    el.addEventListener("click", clicks);
    return el;
  }
  if (kind === "option" || kind === "check") {
    const el = document.createElement("label");
    el.className = "option";
    const box = document.createElement("input");
    if (kind === "option") {
      box.type = "radio";
      box.name = name.replace(/\(.*/, "");
    } else {
      box.type = "checkbox";
    }
    box.addEventListener("click", clicks);
    el.appendChild(box);
    el.appendChild(wordsOf(caption));
    return el;
  }
  if (kind === "list") {
    const el = document.createElement("select");
    el.className = "list";
    el.appendChild(promptOf(caption));
    el.addEventListener("change", clicks);
    return el;
  }
  if (kind === "hscroll" || kind === "vscroll") return makeBar(name, kind === "vscroll", max, value);
  if (kind === "canvas") {
    const el = document.createElement("canvas");
    el.className = "picture";
    el.setAttribute("role", "img");
    if (addSurface(el, name)) takePointerAndKeys(el);
    return el;
  }
  throw new Error("no control of the kind " + kind);
}

/**
 * @param {string} kind
 * @param {string} name
 * @param {string} caption
 * @param {number} x
 * @param {number} y
 * @param {number} w
 * @param {number} h
 * @param {boolean} shown
 * @param {number} max
 * @param {number} value
 * @param {string} align
 * @param {string} spokenName
 * @param {boolean} showsOnly
 * @param {string} enterClicks
 */
export function create(kind, name, caption, x, y, w, h, shown, max, value, align, spokenName, showsOnly,
                       enterClicks) {
  const el = makeControl(kind, name, caption, max, value, showsOnly, enterClicks);
  el.dataset.name = name;
  el.dataset.spoken = spokenName;
  if (spokenName) el.setAttribute("aria-label", spokenName);
  if (kind === "label" || kind === "text") el.style.textAlign = align;
  el.style.display = shown ? "" : "none";
  elements[name] = el;
  geometry[name] = { x, y, w, h };
  form.appendChild(el);
  applyGeometry(name);
}

/**
 * @param {string} name
 * @param {string} face
 * @param {number} points
 * @param {boolean} bold
 * @param {number} background 0xRRGGBB, or below 0 for the control's own
 * @param {number} text 0xRRGGBB, or below 0 for the control's own
 */
export function style(name, face, points, bold, background, text) {
  const el = elements[name];
  fonts[name] = [face, points, bold];
  if (background >= 0) el.style.background = rgb(background);
  if (text >= 0) el.style.color = rgb(text);
  applyGeometry(name);
}

/**
 * The window's title, colour and size, from the control table.
 * @param {string} title
 * @param {number} background
 * @param {number} width in the window's pixels
 * @param {number} height
 */
export function formLook(title, background, width, height) {
  document.title = title;
  form.style.background = rgb(background);
  design.width = width;
  design.height = height;
  fitPage();
}

// The elements in the order the eye reads the form, so that Tab and a
// screen reader go through them that way; the rest keep theirs after.
/** @param {string[]} names */
export function focusOrder(names) {
  names.slice().reverse().forEach((name) => {
    form.insertBefore(elements[name], form.firstChild);
  });
  const labels = /** @type {HTMLElement[]} */ (Array.from(form.children).filter((el) => el.classList.contains("label")));
  labels.sort((a, b) => {
    const ga = geometry[/** @type {string} */ (a.dataset.name)], gb = geometry[/** @type {string} */ (b.dataset.name)];
    return ga.y - gb.y || ga.x - gb.x;
  }).reverse().forEach((el) => { form.insertBefore(el, form.firstChild); });
}

/** @param {string} name */
export function focus(name) { elements[name].focus({ preventScroll: true }); }

/**
 * Moves and sizes a control; NaN keeps the place or size it has.
 * @param {string} name
 * @param {number} x
 * @param {number} y
 * @param {number} w
 * @param {number} h
 */
export function place(name, x, y, w, h) {
  const g = geometry[name];
  if (!isNaN(x)) g.x = x;
  if (!isNaN(y)) g.y = y;
  if (!isNaN(w)) g.w = w;
  if (!isNaN(h)) g.h = h;
  applyGeometry(name);
}

// A label as wide as its words and as high as its lines, at least its
// opening height. With readings, a band of 0.7 em over each line, the
// label ending where its words end, as without readings; the words come
// in from either side as far as the widest reading reaches past its word.
// Gives the band and the height, in pixels of the window.
/**
 * @param {string} name
 * @param {number} minimumHeight
 */
export function sizeLabel(name, minimumHeight) {
  const el = elements[name], f = fonts[name];
  const lines = (el.dataset.words !== undefined ? el.dataset.words : el.textContent || "").split("\n");
  let widest = 0;
  const font = cssFont(f[0], f[1], f[2], 1);
  lines.forEach((line) => { widest = Math.max(widest, measuredWidth(font, line)); });
  const em = f[1] * 96 / 72, spacing = lines.length > 1 ? 1.2 : 1;
  const band = el.classList.contains("read") ? 0.7 * em : 0;
  const overhang = band ? readingsOverhang(el, f) : 0;
  geometry[name].w = Math.ceil(widest + 2 * overhang);
  geometry[name].h = band
    ? Math.max(minimumHeight + band, Math.ceil(band + (lines.length - 1) * (band + spacing * em) + em))
    : Math.max(minimumHeight, Math.ceil(em + (lines.length - 1) * em * spacing));
  el.style.whiteSpace = lines.length > 1 ? "pre" : "nowrap";
  el.style.setProperty("--spacing", String(spacing));
  el.dataset.overhang = String(overhang);
  applyGeometry(name);
  return [band, geometry[name].h];
}

// Where the room over a label's words begins: at the foot of the lowest
// control shown above their top and across them, else at the form's top.
/**
 * @param {string} name
 * @param {number} top
 */
export function roomAbove(name, top) {
  const me = geometry[name];
  let ceiling = 0;
  for (const other in elements) {
    const g = geometry[other];
    if (other === name || elements[other].style.display === "none" || g.y >= top) continue;
    if (g.x < me.x + me.w && me.x < g.x + g.w) ceiling = Math.max(ceiling, g.y + g.h);
  }
  return ceiling;
}

// A control hidden with the focus passes it on to the next one the pupil
// can use, as the desktop's does, rather than to the page's body.
/**
 * @param {string} name
 * @param {boolean} shown
 */
export function setVisible(name, shown) {
  const el = elements[name], hadFocus = el.contains(document.activeElement);
  el.style.display = shown ? "" : "none";
  if (shown) applyGeometry(name);
  fitTaps();
  if (!shown && hadFocus) focusAfter(el);
}

/** @param {string} name */
export function visible(name) { return elements[name].style.display !== "none"; }

/**
 * @param {string} name
 * @param {string} spoken
 */
export function setSpokenName(name, spoken) {
  const el = elements[name];
  el.dataset.spoken = spoken;
  el.setAttribute("aria-label", spoken);
}

/** @param {Piece[]} pieces */
function wordsAlone(pieces) { return pieces.map((piece) => piece[0]).join(""); }

// A caption with readings comes with its pieces, each [word, reading]:
// the readings stand small above their words, as ruby, and the words
// alone are what the label is measured by.
/**
 * @param {string} name
 * @param {string} caption
 * @param {Piece[]} pieces
 */
export function setCaption(name, caption, pieces) {
  const el = elements[name];
  el.dataset.caption = caption;
  el.dataset.words = wordsAlone(pieces) || caption;
  showWords(el, caption, pieces);
}

// An option button or a check box keeps its box; only its words change.
/**
 * @param {string} name
 * @param {string} caption
 * @param {Piece[]} pieces
 */
export function setOptionCaption(name, caption, pieces) {
  const el = elements[name];
  el.dataset.caption = caption;
  showWords(/** @type {HTMLElement} */ (el.lastChild), caption, pieces);
}

/** @param {string} name */
export function caption(name) {
  const el = elements[name];
  if (el.tagName === "BUTTON") return el.dataset.caption || "";
  return el.dataset.caption !== undefined ? el.dataset.caption : el.textContent;
}

// A button's caption, broken into lines to fit; a screen reader hears it
// whole, or the button's own name where it has one.
/**
 * @param {string} name
 * @param {string} caption
 * @param {string} lines
 * @param {Piece[]} pieces
 * @param {number} points
 */
export function showCaption(name, caption, lines, pieces, points) {
  const el = elements[name], words = /** @type {HTMLElement} */ (el.querySelector(".caption"));
  el.dataset.caption = caption;
  el.setAttribute("aria-label", el.dataset.spoken || (pieces.length ? wordsAlone(pieces) : caption));
  showWords(words, lines, pieces);
  fonts[name][1] = points;
  applyGeometry(name);
}

// A box shows the start of its text. Scrolling it there needs a layout,
// so it is done once a frame, not at each of a glide's steps.
/** @type {HTMLInputElement[]} */
let scrollsToStart = [];

function scrollToStart() {
  scrollsToStart.forEach((el) => { el.scrollLeft = 0; });
  scrollsToStart = [];
}

/**
 * @param {string} name
 * @param {string} text
 */
export function setText(name, text) {
  const el = textBox(name);
  if (el.value === text) return;
  el.value = text;
  if (document.activeElement === el) el.setSelectionRange(0, 0);
  if (!scrollsToStart.length) requestAnimationFrame(scrollToStart);
  if (scrollsToStart.indexOf(el) < 0) scrollsToStart.push(el);
}

/** @param {string} name */
export function text(name) { return textBox(name).value; }

/**
 * @param {string} name
 * @param {number} points
 */
export function setFontPoints(name, points) {
  if (fonts[name][1] === points) return;
  fonts[name][1] = points;
  applyGeometry(name);
}

// The room for the text of a box, in pixels of the window: its width
// less its padding of 3 page pixels a side, from its own size rather than
// from a layout, which reading it here would force.
/** @param {string} name */
export function textRoom(name) { return geometry[name].w - 6 / zoom; }

/** @param {string} name */
export function checked(name) { return boxOf(name).checked; }

/** @param {string} name */
export function turnOff(name) { boxOf(name).checked = false; }

/** @param {string} name */
export function turnOn(name) { boxOf(name).checked = true; }

/**
 * @param {string} name
 * @param {string} text what the control shows, said after its name
 */
export function describe(name, text) {
  const el = elements[name], spoken = el.dataset.spoken ? el.dataset.spoken + "。" + text : text;
  if (el.getAttribute("aria-label") !== spoken) el.setAttribute("aria-label", spoken);
}

/** @param {string} name */
function listOf(name) { return /** @type {HTMLSelectElement} */ (elements[name]); }

// The items after the prompt, the one picked shown, or the prompt for -1.
/**
 * @param {string} name
 * @param {string[]} items
 * @param {number} picked
 */
export function setListItems(name, items, picked) {
  const el = listOf(name);
  const shown = Array.from(el.options).slice(1).map((o) => o.textContent);
  if (shown.join("\n") !== items.join("\n")) {
    el.replaceChildren(/** @type {HTMLOptionElement} */ (el.options[0]), ...items.map((item) => {
      const option = document.createElement("option");
      option.textContent = item;
      return option;
    }));
  }
  el.selectedIndex = picked >= 0 && picked < items.length ? picked + 1 : 0;
}

/** @param {string} name */
export function listPicked(name) { return listOf(name).selectedIndex - 1; }
