// The picture of the box for worksheets and the pupil's card: to the
// clipboard, and as files for download.
import { forgetFiles, offerFile, pngOf, withWords } from "./files.js";
import { family } from "./fonts.js";
import { notify } from "./notice.js";
import { picture } from "./surface.js";

/** @type {string | undefined} the SVG of the figure last copied or saved */
export let lastFigure;

/** The picture of the box; there is one once the form is made. */
function figure() { return /** @type {HTMLCanvasElement} */ (picture); }

// The pupil's card as the system laid it out, on white, as one PNG for
// download that also carries its words.
/**
 * @typedef {object} Card
 * @property {number} width in pixels
 * @property {number} height
 * @property {string} face
 * @property {{ x: number, y: number, text: string, pixels: number, bold: boolean }[]} texts each hanging from its top-left corner
 * @property {{ x: number, y: number, width: number, height: number }} figure where the canvas's picture goes
 * @property {string} words
 */
/** @param {Card} card */
export function saveCard(card) {
  const sheet = document.createElement("canvas"), c = /** @type {CanvasRenderingContext2D} */ (sheet.getContext("2d"));
  sheet.width = Math.ceil(card.width);
  sheet.height = Math.ceil(card.height);
  c.fillStyle = "#fff";
  c.fillRect(0, 0, sheet.width, sheet.height);
  c.fillStyle = "#000";
  c.textBaseline = "top";
  card.texts.forEach((text) => {
    c.font = (text.bold ? "bold " : "") + text.pixels + "px " + family(card.face);
    c.fillText(text.text, text.x, text.y);
  });
  const f = card.figure;
  c.drawImage(figure(), f.x, f.y, f.width, f.height);
  forgetFiles();
  offerFile(withWords(pngOf(sheet), card.words), "カード.png");
}

// The figure for worksheets: PNG to the clipboard where the browser
// allows it, and both files for download.
// The PNG goes to the clipboard as a promise made inside the pupil's tap
// or key, the one form that Safari takes; a refusal is said in words.
/** @param {string} svg */
export function copyFigure(svg) {
  const c = figure();
  lastFigure = svg;
  const refused = () => { notify("この端末では図をコピーできません。「図を保存」を使ってください。"); };
  if (!navigator.clipboard || !navigator.clipboard.write || !window.ClipboardItem) {
    refused();
    return;
  }
  /** @type {Promise<Blob>} */
  const png = new Promise((resolve, reject) => {
    c.toBlob((blob) => { if (blob) resolve(blob); else reject(new Error("no picture")); }, "image/png");
  });
  try {
    navigator.clipboard.write([new ClipboardItem({ "image/png": png })])
      .then(() => { notify("図をコピーしました。"); }, refused);
  } catch {
    refused();
  }
}

// The PNG for download in the pupil's tap, the SVG in a second one.
/** @param {string} svg */
export function saveFigure(svg) {
  const c = figure();
  lastFigure = svg;
  forgetFiles();
  offerFile(pngOf(c), "図.png");
  const drawing = new Blob([svg], { type: "image/svg+xml" });
  notify("図をPNGで保存しました。", undefined, { caption: "SVGでも保存", action: () => { offerFile(drawing, "図.svg"); } });
}
