// The faces of the window's texts and their measuring.

// Texts are measured once for each font and size: setting a canvas's font
// and measuring are slow, and the form measures the same captions often.
const measurer = /** @type {CanvasRenderingContext2D} */ (document.createElement("canvas").getContext("2d"));
let measurerFont = "";
/** @type {Map<string, number>} by font and text */
const widths = new Map();
/** @type {Map<string, number>} by font */
const ascents = new Map();

/** @param {string} font */
function measurerIn(font) {
  if (measurerFont !== font) {
    measurer.font = font;
    measurerFont = font;
  }
  return measurer;
}

/**
 * @param {string} font
 * @param {string} text
 * @returns {number}
 */
export function measuredWidth(font, text) {
  const key = font + "\n" + text;
  if (!widths.has(key)) {
    // Every text a pupil types is measured at several sizes: the old ones go.
    if (widths.size >= 10000) widths.clear();
    widths.set(key, measurerIn(font).measureText(text).width);
  }
  return /** @type {number} */ (widths.get(key));
}

// The letters hang from the top of their em square: the baseline's depth
// below it, where the browser tells it, else the face's ascent.
/**
 * @param {string} font
 * @param {number} points
 */
function ascentIn(font, points) {
  const m = measurerIn(font);
  m.textBaseline = "top";
  let metrics = m.measureText("A");
  m.textBaseline = "alphabetic";
  if (typeof metrics.alphabeticBaseline === "number") return -metrics.alphabeticBaseline;
  metrics = m.measureText("A");
  if (typeof metrics.fontBoundingBoxAscent === "number") return metrics.fontBoundingBoxAscent;
  return points * 96 / 72 * 0.88;
}

// The Windows faces of the window, each with what stands in for it on each
// kind of device, as the program gives them at start-up.
/** @type {Record<string, string>} */
const families = {};
// One face for every text while the pupil asks for the universal-design one.
let faceForAll = "";

/** @param {string} face */
export function family(face) {
  const shown = faceForAll || face;
  return families[shown] || ("'" + shown + "',sans-serif");
}

/**
 * @param {number} points
 * @param {number} scale
 */
export function fontPixels(points, scale) { return points * 96 / 72 * scale; }

/**
 * @param {string} face
 * @param {number} points
 * @param {boolean} bold
 * @param {number} scale
 */
export function cssFont(face, points, bold, scale) {
  return (bold ? "bold " : "") + fontPixels(points, scale) + "px " + family(face);
}

/**
 * @param {string} face
 * @param {string} css
 */
export function setFamily(face, css) { families[face] = css; }

/** @param {string} face the universal-design face, or "" for each text's own */
export function chooseFaceForAll(face) {
  faceForAll = face;
  document.body.classList.toggle("ud-face", !!face);
}

/**
 * @param {string} face
 * @param {number} points
 */
export function textAscent(face, points) {
  const font = cssFont(face, points, false, 1);
  if (!ascents.has(font)) ascents.set(font, ascentIn(font, points));
  return /** @type {number} */ (ascents.get(font));
}

/**
 * @param {string} face
 * @param {number} points
 * @param {boolean} bold
 * @param {string} text
 */
export function measure(face, points, bold, text) { return measuredWidth(cssFont(face, points, bold, 1), text); }
