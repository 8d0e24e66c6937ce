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

/** @type {Record<string, { image: HTMLCanvasElement | ImageBitmap, size: number }>} by size, colour and density */
const discs = {};

// A dotted line as the desktop's cosmetic pen draws it: a dot on every
// third whole device pixel along the line's longer direction, counted from
// the bitmap's corner, so that a line drawn twice, either way round, keeps
// its gaps. The dots go into the path in device pixels, the pixels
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

// One pen's lines as one path, with butt ends, which keep a thick line on
// the browser's cheap path; the round ends come as dots.
/**
 * @param {number} i
 * @param {Float64Array} ends x1, y1, x2, y2 of each line
 * @param {number} colour
 * @param {number} width
 * @param {boolean} dotted
 */
export function lines(i, ends, colour, width, dotted) {
  const surface = surfaces[i];
  if (!drawable(surface)) return;
  const c = surface.ctx;
  c.beginPath();
  if (dotted) {
    c.setTransform(1, 0, 0, 1, 0, 0);
    for (let k = 0; k < ends.length; k += 4) addDots(surface, ends[k], ends[k + 1], ends[k + 2], ends[k + 3], width);
    c.fillStyle = rgb(colour);
    c.fill();
    inWindowPixels(surface);
    return;
  }
  for (let k = 0; k < ends.length; k += 4) {
    c.moveTo(ends[k], ends[k + 1]);
    c.lineTo(ends[k + 2], ends[k + 3]);
  }
  c.strokeStyle = rgb(colour);
  c.lineWidth = width;
  c.lineCap = "butt";
  c.setLineDash([]);
  c.stroke();
}

// A canvas's bitmap at the screen's own pixel density.
/** @param {number} i */
export function fitRaster(i) {
  const surface = surfaces[i], c = surface.el, g = geometry[surface.name];
  const density = zoom * (window.devicePixelRatio || 1);
  const w = Math.max(0, Math.round((g.w - 2) * density));
  const h = Math.max(0, Math.round((g.h - 2) * density));
  if (c.width === w && c.height === h && surface.density === density) return false;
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
 * @param {number} colour
 * @param {number} width
 * @param {number} height
 */
export function fill(i, colour, width, height) {
  const surface = surfaces[i];
  if (!drawable(surface)) return;
  const c = surface.ctx;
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
  if (!surface.kept) surface.kept = document.createElement("canvas");
  surface.kept.width = c.width;
  surface.kept.height = c.height;
  /** @type {CanvasRenderingContext2D} */ (surface.kept.getContext("2d")).drawImage(c, 0, 0);
}

/** @param {number} i */
export function restore(i) {
  const surface = /** @type {Drawn} */ (surfaces[i]), c = surface.el, kept = surface.kept;
  if (!kept || kept.width !== c.width || kept.height !== c.height) return false;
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
  stamp(surface, x, y, diameter, colour);
}
