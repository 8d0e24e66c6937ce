// Words with their readings, ふりがな, and the page's own texts.
import { cssFont, measuredWidth } from "./fonts.js";

/** @typedef {[string, string]} Piece a word and its reading, "" where it has none */

// A caption's words, each piece [word, reading] with a reading set as
// ruby: the reading small above its word, hidden from screen readers,
// which hear the words.
/**
 * @param {HTMLElement} into
 * @param {string} caption
 * @param {Piece[]} pieces
 */
export function showWords(into, caption, pieces) {
  into.textContent = "";
  into.classList.toggle("read", pieces.length > 0);
  if (!pieces.length) {
    into.textContent = caption;
    return;
  }
  pieces.forEach((piece) => {
    if (!piece[1]) {
      into.appendChild(document.createTextNode(piece[0]));
      return;
    }
    const word = document.createElement("span"), reading = document.createElement("span");
    word.className = "ruby";
    reading.className = "reading";
    reading.setAttribute("aria-hidden", "true");
    word.appendChild(document.createTextNode(piece[0]));
    reading.textContent = piece[1];
    word.appendChild(reading);
    into.appendChild(word);
  });
}

// How far the widest reading of a label reaches past either end of its
// word, in pixels of the window.
/**
 * @param {HTMLElement} el
 * @param {import("./layout.js").Font} f
 */
export function readingsOverhang(el, f) {
  let most = 0;
  const words = cssFont(f[0], f[1], f[2], 1), small = cssFont(f[0], f[1] / 2, f[2], 1);
  el.querySelectorAll(".reading").forEach((reading) => {
    const word = /** @type {Node} */ (/** @type {Node} */ (reading.parentNode).firstChild).textContent || "";
    most = Math.max(most, (measuredWidth(small, reading.textContent || "") - measuredWidth(words, word)) / 2);
  });
  return most;
}

// The page's own texts, the menus', the notices' and the sheet's, with
// the readings the program gave for them while ふりがな is on; each element
// keeps its text to be shown again with them or without.
/** @type {Map<string, Piece[]>} */
let pageReadings = new Map();

/** @param {string} text */
function readingsOf(text) { return pageReadings.get(text) || []; }

/**
 * @param {HTMLElement} el
 * @param {string} text
 * @param {Piece[]} [pieces] the readings the program gave with the text, else those it gave for all
 */
export function showText(el, text, pieces) {
  el.dataset.text = text;
  el.classList.add("flowing");
  showWords(el, text, pieces || readingsOf(text));
}

// The words the page itself says to the pupil in a notice.
const pageNotices = ["図をコピーしました。", "この端末では図をコピーできません。「図を保存」を使ってください。",
                     "図をPNGで保存しました。", "SVGでも保存", "リンクをコピーしました。",
                     "この端末ではコピーできません。リンクを選んでコピーしてください。"];

/** @param {string} caption */
export function wordsOf(caption) {
  const words = document.createElement("span");
  words.textContent = caption;
  return words;
}

/** @returns {NodeListOf<HTMLElement>} */
function elementsWithText() { return document.querySelectorAll("[data-text]"); }

// Every text of the page's own, for the program to give their readings.
export function pageTexts() {
  const texts = pageNotices.slice();
  elementsWithText().forEach((el) => {
    const text = /** @type {string} */ (el.dataset.text);
    if (texts.indexOf(text) < 0) texts.push(text);
  });
  return texts;
}

// Each text's pieces, none while ふりがな is off, and every text shown again.
/**
 * @param {string[]} texts
 * @param {Piece[][]} pieces
 */
export function readPageTexts(texts, pieces) {
  pageReadings = new Map();
  texts.forEach((text, i) => { if (pieces[i].length) pageReadings.set(text, pieces[i]); });
  elementsWithText().forEach((el) => {
    const text = /** @type {string} */ (el.dataset.text);
    showWords(el, text, readingsOf(text));
  });
}
