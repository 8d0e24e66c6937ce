// The lint of the page's modules, and of the build's node scripts.
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["node_modules/", "site/"] },
  js.configs.recommended,
  {
    files: ["page/**/*.js"],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "module",
      // The scripts the shell runs before the page's: the QR code encoder
      // and the word that the page cannot run; the Emscripten glue after it.
      globals: { ...globals.browser, qrcode: "readonly", ShowCannotRun: "readonly", Module: "readonly" },
    },
    rules: {
      eqeqeq: "error",
      "no-var": "error",
      "prefer-const": "error",
      "prefer-arrow-callback": "error",
      "no-implicit-globals": "error",
      "no-restricted-globals": ["error", "name", "length", "event", "status", "top", "close", "open", "focus"],
    },
  },
  {
    files: ["*.mjs", "eslint.config.js"],
    languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: globals.node },
  },
];
