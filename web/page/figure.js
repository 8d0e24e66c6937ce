// The picture of the box for worksheets and the pupil's card: to the
// clipboard, and as files for download.
import { forgetFiles, offerFile, pngOf, withWords } from "./files.js";
import { family } from "./fonts.js";
import { geometry } from "./layout.js";
import { notify } from "./notice.js";
import { flushLines, picture } from "./surface.js";

/** @type {string | undefined} the SVG of the figure last copied or saved */
export let lastFigure;

/** The picture of the box; there is one once the form is made. */
function figure() { return /** @type {HTMLCanvasElement} */ (picture); }

// The pupil's card: the title over the canvas's picture, the lines under
// it, on white, as one PNG for download that also carries its words.
/**
 * @param {string} title
 * @param {string[]} lines
 */
export function saveCard(title, lines) {
  flushLines();
  const shown = figure(), g = geometry[/** @type {string} */ (shown.dataset.name)];
  const figureWidth = g.w - 2, figureHeight = g.h - 2;
  const margin = 16, width = Math.max(figureWidth, 640) + 2 * margin;
  const card = document.createElement("canvas"), c = /** @type {CanvasRenderingContext2D} */ (card.getContext("2d"));
  const titleFont = "bold 20px " + family("ＭＳ Ｐゴシック"), lineFont = "18px " + family("ＭＳ Ｐゴシック");
  c.font = titleFont;
  /** @type {string[]} */
  const titleLines = [];
  let line = "";
  Array.from(title).forEach((letter) => {
    if (c.measureText(line + letter).width > width - 2 * margin) {
      titleLines.push(line);
      line = "";
    }
    line += letter;
  });
  titleLines.push(line);
  const figureTop = margin + titleLines.length * 26 + margin / 2;
  const linesTop = figureTop + figureHeight + margin / 2;
  card.width = width;
  card.height = linesTop + lines.length * 26 + margin;
  c.fillStyle = "#fff";
  c.fillRect(0, 0, card.width, card.height);
  c.fillStyle = "#000";
  c.textBaseline = "top";
  c.font = titleFont;
  titleLines.forEach((text, i) => { c.fillText(text, margin, margin + i * 26); });
  c.drawImage(shown, (width - figureWidth) / 2, figureTop, figureWidth, figureHeight);
  c.font = lineFont;
  lines.forEach((text, i) => { c.fillText(text, margin, linesTop + i * 26); });
  forgetFiles();
  offerFile(withWords(pngOf(card), [title].concat(lines).join("\n")), "カード.png");
}

// The figure for worksheets: PNG to the clipboard where the browser
// allows it, and both files for download.
// The PNG goes to the clipboard as a promise made inside the pupil's tap
// or key, the one form that Safari takes; a refusal is said in words.
/** @param {string} svg */
export function copyFigure(svg) {
  const c = figure();
  flushLines();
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
  flushLines();
  lastFigure = svg;
  forgetFiles();
  offerFile(pngOf(c), "図.png");
  const drawing = new Blob([svg], { type: "image/svg+xml" });
  notify("図をPNGで保存しました。", undefined, { caption: "SVGでも保存", action: () => { offerFile(drawing, "図.svg"); } });
}
