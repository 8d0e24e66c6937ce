// What the tests and the benchmark read of the page, beside what the
// program calls: the canvas's record, its points on the screen, and the
// page's state.
import { lastFigure } from "./figure.js";
import { downloads } from "./files.js";
import { zoom } from "./layout.js";
import { idle, startedAt } from "./queue.js";
import { picture, surfaceAt } from "./surface.js";

/** @param {number} text the address of a C string in the module's memory */
function parsed(text) { return JSON.parse(Module.UTF8ToString(text)); }

export const testHooks = {
  // Straight calls, not ccall, so that they answer while a handler sleeps.
  record: () => parsed(Module._CanvasRecordJson()),
  // A user point of the canvas in CSS pixels of the viewport.
  /**
   * @param {number} x
   * @param {number} y
   * @returns {[number, number]}
   */
  canvasPoint: (x, y) => {
    const p = parsed(Module._CanvasPointJson(x, y));
    const r = /** @type {HTMLCanvasElement} */ (picture).getBoundingClientRect();
    return [r.left + p[0] * zoom, r.top + p[1] * zoom];
  },
  zoom: () => zoom,
  idle,
  downloads: () => downloads.slice(),
  surface: surfaceAt,
  get canvas() { return picture; },
  get lastFigure() { return lastFigure; },
  get firstPicture() { return startedAt; },
};
