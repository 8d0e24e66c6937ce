// Writes the page's shell for the link: the page's modules joined into one
// classic script, and the QR code encoder from node_modules, each in place
// of its marker, so that the single file needs nothing from outside.
//   node make-shell.mjs shell.html page/main.js qrcode.js out.html
//
// The modules are joined in the order a browser runs them, each after the
// modules it imports, into one scope: their import lines go, and "export"
// before their declarations. A classic script, unlike a module, runs before
// the Emscripten glue that follows it, and sets Module in time for it.
import { readFileSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";

const [shellPath, entry, qrcodePath, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: node make-shell.mjs shell.html page/main.js qrcode.js out.html");
  process.exit(2);
}

/** @param {string} message */
function fail(message) {
  console.error("make-shell: " + message);
  process.exit(1);
}

const importLine = /^import\s*\{[^}]*\}\s*from\s*"\.\/([\w-]+\.js)";\n/gm;
const topLevelName = /^(?:export\s+)?(?:async\s+)?(?:function\*?|class|const|let|var)\s+([\w$]+)/gm;
const folder = dirname(entry);
const joined = [];
const seen = new Set();
const declaredIn = new Map();

/** @param {string} file */
function add(file) {
  if (seen.has(file)) return;
  seen.add(file);
  const source = readFileSync(join(folder, file), "utf8");
  for (const [, imported] of source.matchAll(importLine)) add(imported);
  const body = source.replace(importLine, "").replace(/^export (?=(?:async\s+)?(?:function|class|const|let)\b)/gm, "");
  const stray = body.match(/^(?:import|export)\b.*/m);
  if (stray) fail(file + ": the join takes only single named imports and exported declarations: " + stray[0]);
  // One scope for all: two modules' names of their own would clash.
  for (const [, name] of body.matchAll(topLevelName)) {
    if (declaredIn.has(name)) fail(file + " and " + declaredIn.get(name) + " both declare " + name);
    declaredIn.set(name, file);
  }
  joined.push("// page/" + file + "\n" + body);
}
add(basename(entry));

const script = "<script>\n(() => {\n\"use strict\";\n" + joined.join("\n") + "})();\n</script>";
let shell = readFileSync(shellPath, "utf8");
for (const [marker, text] of [["<!-- qrcode -->", "<script>\n" + readFileSync(qrcodePath, "utf8") + "\n</script>"],
                              ["<!-- page -->", script]]) {
  if (!shell.includes(marker)) fail("no " + marker + " in " + shellPath);
  shell = shell.replace(marker, () => text);
}
writeFileSync(out, shell);
