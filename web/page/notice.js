// A short word to the pupil at the foot of the page, gone after a while.
// One with a button for a second step stays until the button is used, or
// the pupil taps elsewhere.
import { showText } from "./words.js";

/** @type {HTMLElement | null} */
let notice = null;
let noticeTimer = 0;

function hideNotice() { /** @type {HTMLElement} */ (notice).style.display = "none"; }

/**
 * @param {string} text
 * @param {import("./words.js").Piece[]} [pieces] the text's readings, where the program gave them
 * @param {{ caption: string, action: () => void }} [second] a button for a second step
 */
export function notify(text, pieces, second) {
  if (!notice) {
    const made = notice = document.createElement("div");
    made.className = "notice";
    made.setAttribute("role", "status");
    document.body.appendChild(made);
    document.addEventListener("pointerdown", (e) => {
      if (made.querySelector("button") && !made.contains(/** @type {Node} */ (e.target))) hideNotice();
    });
  }
  notice.textContent = "";
  const words = document.createElement("span");
  showText(words, text, pieces);
  notice.appendChild(words);
  notice.style.display = "";
  clearTimeout(noticeTimer);
  if (!second) {
    noticeTimer = setTimeout(hideNotice, 4000);
    return;
  }
  const step = document.createElement("button");
  step.type = "button";
  showText(step, second.caption);
  step.addEventListener("click", () => {
    hideNotice();
    second.action();
  });
  notice.appendChild(step);
}
