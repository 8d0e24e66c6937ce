// The canvases' 2D drawing, in pixels of the window on a bitmap at the
// screen's own density, as the desktop's canvas draws.
import { cssFont } from "./fonts.js";
import { geometry, zoom } from "./layout.js";

/**
 * @typedef {object} Surface
 * @property {HTMLCanvasElement} el
 * @property {string} name the control's
 * @property {CanvasRenderingContext2D | null} ctx none until the bitmap is fitted
 * @property {number} density bitmap pixels to a pixel of the window
 * @property {string} font the context's, as last set
 * @property {HTMLCanvasElement} [kept] the bitmap kept for the next picture
 */
/** @typedef {Surface & { ctx: CanvasRenderingContext2D }} Drawn a surface with its bitmap */
/** @typedef {{ width: number, dotted: boolean, lines: number[] }} Pen lines: x1, y1, x2, y2, ... */

/** @type {Surface[]} the canvases, in the order they were made */
const surfaces = [];
/** @type {HTMLCanvasElement | undefined} the first canvas, the picture of the box */
export let picture;

/** @param {number} c a colour as 0xRRGGBB */
export function rgb(c) { return "rgb(" + ((c >> 16) & 255) + "," + ((c >> 8) & 255) + "," + (c & 255) + ")"; }

/**
 * @param {Surface} surface
 * @returns {surface is Drawn}
 */
function drawable(surface) { return !!surface.ctx; }

/**
 * A canvas to draw on; the first is the picture of the box. Says whether
 * this one is it.
 * @param {HTMLCanvasElement} el
 * @param {string} name
 */
export function addSurface(el, name) {
  surfaces.push({ el, name, ctx: null, density: 0, font: "" });
  if (picture) return false;
  picture = el;
  return true;
}

/** @param {number} i */
export function surfaceAt(i) { return surfaces[i]; }

/** @param {string} name */
export function surfaceOf(name) {
  for (let i = 0; i < surfaces.length; ++i) if (surfaces[i].name === name) return i;
  return -1;
}

// Lines of one colour wait, sorted by pen, until another colour or another
// kind of drawing follows; then each pen's lines go into one path.
/** @type {Surface | null} the canvas whose lines wait */
let pending = null;
let pendingColour = 0;
/** @type {Pen[]} */
let pens = [];
/** @type {Record<string, { image: HTMLCanvasElement | ImageBitmap, size: number }>} by size, colour and density */
const discs = {};

// A canvas filled or resized has no use for its waiting lines.
/** @param {Surface} surface */
function dropLines(surface) {
  if (pending !== surface) return false;
  pending = null;
  pens = [];
  return true;
}

// A dotted line as the desktop's cosmetic pen draws it: a dot on every
// third whole device pixel along the line's longer direction, counted from
// the bitmap's corner, so that a line drawn twice, either way round, keeps
// its gaps. The dots go into the pending path in device pixels, the pixels
// of a dot that lie side by side as one rectangle, and are filled.
/**
 * @param {Drawn} surface
 * @param {number} x1
 * @param {number} y1
 * @param {number} x2
 * @param {number} y2
 * @param {number} width
 */
function addDots(surface, x1, y1, x2, y2, width) {
  const c = surface.ctx, d = surface.density;
  const ax = x1 * d - d, ay = y1 * d - d, bx = x2 * d - d, by = y2 * d - d;
  const size = Math.max(1, Math.round(width * d)), period = 3 * size;
  const steep = Math.abs(by - ay) > Math.abs(bx - ax);
  let from = steep ? ay : ax, to = steep ? by : bx;
  let acrossFrom = steep ? ax : ay, acrossTo = steep ? bx : by;
  if (from > to) {
    [from, to] = [to, from];
    [acrossFrom, acrossTo] = [acrossTo, acrossFrom];
  }
  const first = Math.ceil(from - 0.5), last = Math.floor(to - 0.5);
  if (!(last - first < 100000)) return;
  const slope = to > from ? (acrossTo - acrossFrom) / (to - from) : 0;
  let start = 0, at = 0, length = 0;
  for (let k = first; k <= last + 1; ++k) {
    const inDot = k <= last && ((k % period) + period) % period < size;
    const across = inDot ? Math.floor(acrossFrom + (k + 0.5 - from) * slope - size / 2 + 0.5) : 0;
    if (length && (!inDot || across !== at)) {
      if (steep) c.rect(at, start, size, length); else c.rect(start, at, length, size);
      length = 0;
    }
    if (!inDot) continue;
    if (!length) {
      start = k;
      at = across;
    }
    ++length;
  }
}

// The context's units: pixels of the window, measured from the border's
// outer corner.
/** @param {Drawn} surface */
function inWindowPixels(surface) {
  const d = surface.density;
  surface.ctx.setTransform(d, 0, 0, d, -d, -d);
}

// A filled disc: the round ends of thick lines and the dots, stamped on
// at whole pixels of the bitmap, as the desktop stamps them. Stamped from
// an ImageBitmap once the browser has made one, since a canvas as the
// source is copied afresh at every stamp.
/**
 * @param {number} diameter
 * @param {number} colour
 * @param {number} density
 */
function disc(diameter, colour, density) {
  const key = diameter + "/" + colour + "/" + density;
  if (discs[key]) return discs[key];
  const image = document.createElement("canvas");
  image.width = image.height = Math.ceil((diameter + 2) * density);
  const c = /** @type {CanvasRenderingContext2D} */ (image.getContext("2d"));
  c.fillStyle = rgb(colour);
  c.beginPath();
  c.arc(image.width / 2, image.height / 2, diameter * density / 2, 0, 2 * Math.PI);
  c.fill();
  /** @type {{ image: HTMLCanvasElement | ImageBitmap, size: number }} */
  const made = discs[key] = { image, size: image.width };
  if (typeof window.createImageBitmap === "function")
    createImageBitmap(image).then((bitmap) => { made.image = bitmap; }, () => {});
  return made;
}

/**
 * @param {Drawn} surface
 * @param {number} x
 * @param {number} y
 * @param {number} diameter
 * @param {number} colour
 */
function stamp(surface, x, y, diameter, colour) {
  const d = surface.density, made = disc(diameter, colour, d), size = made.size;
  const left = Math.round((x * d - d) - size / 2), top = Math.round((y * d - d) - size / 2);
  surface.ctx.drawImage(made.image, (left + d) / d, (top + d) / d, size / d, size / d);
}

// Two faces share each edge, so most edges come twice: each line once, in
// either direction, as they are all of one pen. Lines are found by their
// first end's x, then among the few that share it.
/** @param {number[]} l */
function onceEach(l) {
  /** @type {Map<number, number[]>} */
  const seen = new Map();
  /** @type {number[]} */
  const kept = [];
  for (let k = 0; k < l.length; k += 4) {
    const flip = l[k + 2] < l[k] || (l[k + 2] === l[k] && l[k + 3] < l[k + 1]);
    const ax = l[k + (flip ? 2 : 0)], ay = l[k + (flip ? 3 : 1)];
    const bx = l[k + (flip ? 0 : 2)], by = l[k + (flip ? 1 : 3)];
    let others = seen.get(ax), found = false;
    if (!others) {
      others = [];
      seen.set(ax, others);
    }
    for (let i = 0; i < others.length && !found; i += 3)
      found = others[i] === ay && others[i + 1] === bx && others[i + 2] === by;
    if (found) continue;
    others.push(ay, bx, by);
    kept.push(l[k], l[k + 1], l[k + 2], l[k + 3]);
  }
  return kept;
}

// Two pieces of a curve that meet running on almost straight leave no gap
// at their butt ends worth a disc: under a fifth of a pixel for a 4-pixel
// line turning 10°.
/**
 * @param {number} ax
 * @param {number} ay
 * @param {number} bx
 * @param {number} by
 */
function runsOnStraight(ax, ay, bx, by) {
  const lengths = Math.hypot(ax, ay) * Math.hypot(bx, by);
  return lengths > 0 && (ax * bx + ay * by) / lengths < -0.984807753012208;
}

// Butt ends keep a thick line on the browser's cheap path; the round ends
// are stamped on afterwards, one for each corner where lines meet.
/**
 * @param {Drawn} surface
 * @param {Pen} pen
 * @param {number} colour
 */
function strokePen(surface, pen, colour) {
  const c = surface.ctx, l = onceEach(pen.lines);
  c.beginPath();
  if (pen.dotted) {
    c.setTransform(1, 0, 0, 1, 0, 0);
    for (let k = 0; k < l.length; k += 4) addDots(surface, l[k], l[k + 1], l[k + 2], l[k + 3], pen.width);
    c.fillStyle = rgb(colour);
    c.fill();
    inWindowPixels(surface);
    return;
  }
  for (let k = 0; k < l.length; k += 4) {
    c.moveTo(l[k], l[k + 1]);
    c.lineTo(l[k + 2], l[k + 3]);
  }
  c.strokeStyle = rgb(colour);
  c.lineWidth = pen.width;
  c.lineCap = "butt";
  c.setLineDash([]);
  c.stroke();
  if (pen.width <= 1) return;
  // Each end with the way its line runs from it, found by its x, then
  // among the few ends that share it.
  /** @typedef {{ x: number, y: number, away: number[] }} End */
  /** @type {Map<number, End[]>} */
  const ends = new Map();
  /** @type {End[]} */
  const order = [];
  for (let k = 0; k < l.length; k += 4) {
    for (let e = 0; e < 2; ++e) {
      const x = l[k + 2 * e], y = l[k + 2 * e + 1], ox = l[k + 2 - 2 * e], oy = l[k + 3 - 2 * e];
      let column = ends.get(x), end = null;
      if (!column) {
        column = [];
        ends.set(x, column);
      }
      for (let i = 0; i < column.length && !end; ++i) if (column[i].y === y) end = column[i];
      if (!end) {
        end = { x, y, away: [] };
        column.push(end);
        order.push(end);
      }
      end.away.push(ox - x, oy - y);
    }
  }
  order.forEach((end) => {
    const a = end.away;
    if (a.length === 4 && runsOnStraight(a[0], a[1], a[2], a[3])) return;
    stamp(surface, end.x, end.y, pen.width, colour);
  });
}

// A canvas's bitmap at the screen's own pixel density.
/** @param {number} i */
export function fitRaster(i) {
  const surface = surfaces[i], c = surface.el, g = geometry[surface.name];
  const density = zoom * (window.devicePixelRatio || 1);
  const w = Math.max(0, Math.round((g.w - 2) * density));
  const h = Math.max(0, Math.round((g.h - 2) * density));
  if (c.width === w && c.height === h && surface.density === density) return false;
  dropLines(surface);
  c.width = w;
  c.height = h;
  surface.density = density;
  surface.ctx = c.getContext("2d");
  // A resized canvas has lost its font with the rest of its state.
  surface.font = "";
  inWindowPixels(/** @type {Drawn} */ (surface));
  return true;
}

// Letters on a canvas, hanging from their top; its font is set only when
// it changes, as setting one is slow.
/**
 * @param {number} i
 * @param {number} x
 * @param {number} y
 * @param {string} text
 * @param {string} face
 * @param {number} points
 * @param {number} colour
 */
export function paintText(i, x, y, text, face, points, colour) {
  const surface = surfaces[i];
  if (!drawable(surface)) return;
  const c = surface.ctx;
  flushLines();
  const font = cssFont(face, points, false, 1);
  if (surface.font !== font) {
    c.font = font;
    surface.font = font;
  }
  c.fillStyle = rgb(colour);
  c.textBaseline = "top";
  c.fillText(text, x, y);
}

/**
 * @param {number} i
 * @param {number} x1
 * @param {number} y1
 * @param {number} x2
 * @param {number} y2
 * @param {number} colour
 * @param {number} width
 * @param {boolean} dotted
 */
export function line(i, x1, y1, x2, y2, colour, width, dotted) {
  const surface = surfaces[i];
  if (!surface.ctx) return;
  if (pending !== surface || pendingColour !== colour) {
    flushLines();
    pending = surface;
    pendingColour = colour;
  }
  let pen = null;
  for (let k = 0; k < pens.length && !pen; ++k)
    if (pens[k].width === width && pens[k].dotted === dotted) pen = pens[k];
  if (!pen) {
    pen = { width, dotted, lines: [] };
    pens.push(pen);
  }
  pen.lines.push(x1, y1, x2, y2);
}

export function flushLines() {
  const surface = pending, waiting = pens;
  pending = null;
  pens = [];
  if (!surface || !drawable(surface)) return;
  for (let k = 0; k < waiting.length; ++k) strokePen(surface, waiting[k], pendingColour);
}

/**
 * @param {number} i
 * @param {number} colour
 * @param {number} width
 * @param {number} height
 */
export function fill(i, colour, width, height) {
  const surface = surfaces[i];
  if (!drawable(surface)) return;
  const c = surface.ctx;
  if (!dropLines(surface)) flushLines();
  // Out to whole device pixels, so that the bitmap's last row and column,
  // partly inside the window's pixels, are as opaque as the rest: a
  // picture painted once looks as one painted over many times.
  const d = surface.density;
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.fillStyle = rgb(colour);
  c.fillRect(0, 0, Math.ceil(width * d), Math.ceil(height * d));
  inWindowPixels(surface);
}

// The bitmap as it is now, kept for the next picture that begins as this
// one did, and put back whole for it.
/** @param {number} i */
export function keep(i) {
  const surface = surfaces[i], c = surface.el;
  flushLines();
  if (!surface.kept) surface.kept = document.createElement("canvas");
  surface.kept.width = c.width;
  surface.kept.height = c.height;
  /** @type {CanvasRenderingContext2D} */ (surface.kept.getContext("2d")).drawImage(c, 0, 0);
}

/** @param {number} i */
export function restore(i) {
  const surface = /** @type {Drawn} */ (surfaces[i]), c = surface.el, kept = surface.kept;
  if (!kept || kept.width !== c.width || kept.height !== c.height) return false;
  if (!dropLines(surface)) flushLines();
  surface.ctx.setTransform(1, 0, 0, 1, 0, 0);
  surface.ctx.drawImage(kept, 0, 0);
  inWindowPixels(surface);
  return true;
}

/**
 * @param {number} i
 * @param {number} x
 * @param {number} y
 * @param {number} diameter
 * @param {number} colour
 */
export function dot(i, x, y, diameter, colour) {
  const surface = surfaces[i];
  if (!drawable(surface)) return;
  flushLines();
  stamp(surface, x, y, diameter, colour);
}
