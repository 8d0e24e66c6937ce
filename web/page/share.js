// 共有: the task's link and its QR code over the page, for the classroom's
// screen.
import { elements } from "./layout.js";
import { notify } from "./notice.js";
import { post } from "./queue.js";
import { showText } from "./words.js";

/**
 * @typedef {object} Sheet
 * @property {string} site the class's site, as the box shows it
 * @property {boolean} siteIsPage whether the site is where the page is served from
 * @property {string} address the address a tablet opens, "" where there is none
 * @property {number} quietZone the white border round the QR code, in modules
 * @property {string} task the task as text, shown where there is no address
 * @property {string} problem what the teacher must know, or ""
 * @property {import("./words.js").Piece[]} problemPieces its readings
 */

/** @param {string} id */
function byId(id) { return /** @type {HTMLElement} */ (document.getElementById(id)); }

// The sheet keeps the focus while it is open: Tab goes round its own
// controls. Escape, 閉じる and a tap on the page round it close it, and
// the focus goes back to 共有.
export function setUpShareSheet() {
  byId("share-site").addEventListener("input", (e) => {
    post({ type: "site", text: /** @type {HTMLInputElement} */ (e.target).value });
  });
  const dialog = byId("share"), sheet = /** @type {HTMLElement} */ (dialog.querySelector(".sheet"));
  sheet.querySelectorAll("label, #share-link-caption, #share-offline, button").forEach((el) => {
    showText(/** @type {HTMLElement} */ (el), el.textContent || "");
  });
  const close = () => {
    if (dialog.hidden) return;
    dialog.hidden = true;
    elements["shareButton"].focus({ preventScroll: true });
  };
  const stops = () => Array.from(sheet.querySelectorAll("button, input, [tabindex]")).filter((el) => {
    const stop = /** @type {HTMLInputElement} */ (el);
    return stop.tabIndex >= 0 && !stop.disabled && stop.getClientRects().length > 0;
  }).map((el) => /** @type {HTMLElement} */ (el));
  byId("share-close").addEventListener("click", close);
  dialog.addEventListener("click", (e) => { if (e.target === dialog) close(); });
  dialog.addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.preventDefault();
      close();
      return;
    }
    if (e.key !== "Tab") return;
    const all = stops(), first = all[0], last = all[all.length - 1];
    if (e.shiftKey ? document.activeElement === first : document.activeElement === last) {
      e.preventDefault();
      (e.shiftKey ? last : first).focus();
    }
  });
  document.addEventListener("focusin", (e) => {
    if (!dialog.hidden && !dialog.contains(/** @type {Node | null} */ (e.target)) && stops().length) stops()[0].focus();
  });
  byId("share-copy").addEventListener("click", () => {
    const text = byId("share-link").textContent || "";
    const told = () => { notify("リンクをコピーしました。"); };
    const refused = () => { notify("この端末ではコピーできません。リンクを選んでコピーしてください。"); };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).then(told, refused);
    else refused();
  });
}

// The sheet as the program composes it: the class's site in its box, the
// address a tablet opens in text and as a QR code as large as the screen
// allows, the standard quiet zone round it, or what the teacher must know
// where there is no such address.
/** @param {Sheet} sheet */
export function share(sheet) {
  const dialog = byId("share"), site = /** @type {HTMLInputElement} */ (byId("share-site"));
  if (site.value !== sheet.site) site.value = sheet.site;
  site.readOnly = sheet.siteIsPage;
  byId("share-link").textContent = sheet.address || sheet.task;
  const problem = byId("share-problem");
  showText(problem, sheet.problem, sheet.problemPieces);
  problem.hidden = !sheet.problem;
  // The site's own script marks a page that keeps no offline copy.
  byId("share-offline").hidden = document.documentElement.dataset.offline !== "needs-https";
  const c = /** @type {HTMLCanvasElement} */ (byId("share-code"));
  c.hidden = !sheet.address;
  if (sheet.address) {
    const code = qrcode(0, "M");
    code.addData(sheet.address);
    code.make();
    const zone = sheet.quietZone, modules = code.getModuleCount() + 2 * zone;
    const room = Math.min(window.innerWidth, window.innerHeight) * 0.6;
    const pixel = Math.max(2, Math.floor(room / modules));
    c.width = c.height = modules * pixel;
    const ctx = /** @type {CanvasRenderingContext2D} */ (c.getContext("2d"));
    ctx.fillStyle = "#fff";
    ctx.fillRect(0, 0, c.width, c.height);
    ctx.fillStyle = "#000";
    for (let r = 0; r < code.getModuleCount(); ++r)
      for (let k = 0; k < code.getModuleCount(); ++k)
        if (code.isDark(r, k)) ctx.fillRect((k + zone) * pixel, (r + zone) * pixel, pixel, pixel);
  }
  if (!dialog.hidden) return;
  dialog.hidden = false;
  (sheet.siteIsPage ? byId("share-close") : site).focus();
}

// Served, the page is on the class's site itself; from a file, the site
// is the one the teacher gave last.
export function siteAddress() {
  if (location.protocol === "http:" || location.protocol === "https:")
    return { address: location.href.split("#")[0], isPage: true };
  let kept = "";
  try {
    kept = localStorage.getItem("surface-path site") || "";
  } catch {
    // Storage the browser refuses keeps nothing.
  }
  return { address: kept, isPage: false };
}

/** @param {string} address */
export function rememberSiteAddress(address) {
  try {
    localStorage.setItem("surface-path site", address);
  } catch {
    // Storage the browser refuses keeps nothing.
  }
}
