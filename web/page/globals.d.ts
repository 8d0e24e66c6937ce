// What the page's script finds in the shell beside it: the Emscripten
// module, the QR code encoder and the word that the page cannot run.

/** The settings the page gives the Emscripten glue. */
interface EmscriptenSettings {
  postRun: Array<() => void>;
  print: (...text: unknown[]) => void;
  printErr: (...text: unknown[]) => void;
  onAbort: (what: unknown) => void;
}
/** The module, once the glue has added its runtime and the program's exports to the settings. */
interface EmscriptenModule extends EmscriptenSettings {
  ccall(name: string, returns: null, argumentTypes: [], args: [], options: { async: true }): Promise<void> | void;
  UTF8ToString(address: number): string;
  _CanvasRecordJson(): number;
  _CanvasPointJson(x: number, y: number): number;
}
declare var Module: EmscriptenModule;

/** The object the program calls, as the page makes it. */
declare var SurfacePath: object;

/** qrcode-generator's encoder, from web/node_modules, in a script of its own. */
interface QRCode {
  addData(data: string): void;
  make(): void;
  getModuleCount(): number;
  isDark(row: number, column: number): boolean;
}
declare function qrcode(typeNumber: number, errorCorrectionLevel: "L" | "M" | "Q" | "H"): QRCode;

/** The shell's own: the notice that the page cannot run. */
declare function ShowCannotRun(): void;
