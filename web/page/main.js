// The page side of the web front end: SurfacePath, the object the program
// calls, and the page's own events. The program is the Emscripten module,
// which finds its settings in Module.
import {
  caption, checked, create, describe, inputCodes, focus, focusOrder, formLook, place, roomAbove, setCaption,
  setFontPoints, setListItems, setOptionCaption, setSpokenName, setText, setVisible, showCaption, sizeLabel,
  style, text, textRoom, turnOff, turnOn, visible, listPicked,
} from "./controls.js";
import { copyFigure, saveCard, saveFigure } from "./figure.js";
import { chooseFaceForAll, measure, setFamily, textAscent } from "./fonts.js";
import { fitPage } from "./layout.js";
import { captionMenuItem, checkMenuItem, makeMenu, remembered, tickMenuItem } from "./menu.js";
import { notify } from "./notice.js";
import { nextEvent, post, start, wait } from "./queue.js";
import { barValue, setBarValue } from "./scrollbar.js";
import { rememberSiteAddress, setUpShareSheet, share, siteAddress } from "./share.js";
import { dot, fill, fitRaster, keep, lines, paintText, restore, surfaceOf } from "./surface.js";
import { feelPointer, touch } from "./taps.js";
import { testHooks } from "./test-hooks.js";
import { pageTexts, readPageTexts } from "./words.js";

// The task the address carries after "#", as text.
function hash() {
  const text = location.hash.slice(1);
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

const api = {
  menu: makeMenu,
  create, style, formLook, focusOrder, focus, place, sizeLabel, roomAbove, setVisible, visible, setSpokenName,
  setCaption, setOptionCaption, caption, showCaption, setText, text, setFontPoints, textRoom, measure,
  setBarValue, barValue, checked, turnOff, turnOn, setListItems, listPicked, notify, share, siteAddress, rememberSiteAddress,
  checkMenuItem, captionMenuItem, pageTexts, readPageTexts, remembered,
  /** @param {string} face the universal-design face, or "" for each text's own */
  useFaceForAll: (face) => {
    chooseFaceForAll(face);
    fitPage();
  },
  saveCard, tickMenuItem, hash, inputCodes,
  surfaceOf, fitRaster, paintText, setFamily, textAscent, lines, fill, keep, restore, dot,
  copyFigure, saveFigure, describe, nextEvent, wait,
  started: () => {
    const message = document.getElementById("cannot-run");
    if (message) message.remove();
    start();
  },
};
// The hooks' getters stay getters, so that they read the state as it is.
Object.defineProperties(api, Object.getOwnPropertyDescriptors(testHooks));
window.SurfacePath = api;

function rezoom() {
  fitPage();
  post({ type: "zoom" });
}
window.addEventListener("resize", rezoom);
// A keyboard's tablet taken off, or a touch screen plugged in.
if (touch && touch.addEventListener) touch.addEventListener("change", () => {
  feelPointer();
  fitPage();
});
window.addEventListener("hashchange", () => { post({ type: "link", text: hash() }); });
setUpShareSheet();
// A window moved to a screen of another density gets no resize.
function watchDensity() {
  if (!window.matchMedia) return;
  const query = matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
  const changed = () => {
    rezoom();
    watchDensity();
  };
  if (query.addEventListener) query.addEventListener("change", changed, { once: true });
}
watchDensity();
// Ctrl+C copies the figure unless a text box is copying its own text;
// Ctrl+S offers the figure's files instead of saving the page.
document.addEventListener("keydown", (e) => {
  document.body.classList.add("keys");
  if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
  const key = e.key.toLowerCase();
  const target = /** @type {HTMLInputElement | null} */ (e.target);
  const inText = target && target.tagName === "INPUT" && target.type === "text";
  if (key === "c" && !inText) {
    e.preventDefault();
    post({ type: "shortcut", which: "copy" });
  }
  if (key === "s") {
    e.preventDefault();
    post({ type: "shortcut", which: "save" });
  }
});
fitPage();

/** @type {EmscriptenSettings} */
const settings = {
  postRun: [() => {
    api.started();
  }],
  print: () => {},
  printErr: () => {},
  onAbort: ShowCannotRun,
};
// The glue adds the runtime to the object it finds.
window.Module = /** @type {EmscriptenModule} */ (settings);
