// The menu bar above the form, as the window has it above its client area,
// and the switches the page remembers for the next start.
import { post } from "./queue.js";
import { showText } from "./words.js";

export const menubar = /** @type {HTMLElement} */ (document.getElementById("menubar"));

// A menu of the menu bar: a button that opens its items, one of them ticked,
// each a switch of its own that the program ticks, or each a command.
// ↑ and ↓ move between the items, ← and → to the menu beside; Escape and a
// tap elsewhere close it. A chosen item gives the focus back to the menu's
// button.
/**
 * @param {string} title
 * @param {[name: string, caption: string][]} items
 * @param {"ticked" | "switches" | "commands"} kind
 */
export function makeMenu(title, items, kind) {
  const opener = document.createElement("button");
  opener.type = "button";
  showText(opener, title);
  opener.setAttribute("role", "menuitem");
  opener.setAttribute("aria-haspopup", "menu");
  opener.setAttribute("aria-expanded", "false");
  const list = document.createElement("div");
  list.setAttribute("role", "menu");
  list.setAttribute("aria-label", title);
  list.hidden = true;
  /** @param {boolean} refocus */
  const close = (refocus) => {
    list.hidden = true;
    opener.setAttribute("aria-expanded", "false");
    if (refocus) opener.focus();
  };
  const entries = items.map((item, i) => {
    const entry = document.createElement("button");
    entry.type = "button";
    entry.setAttribute("role", { ticked: "menuitemradio", switches: "menuitemcheckbox", commands: "menuitem" }[kind]);
    if (kind !== "commands") entry.setAttribute("aria-checked", i === 0 && kind === "ticked" ? "true" : "false");
    entry.dataset.name = item[0];
    showText(entry, item[1]);
    entry.tabIndex = -1;
    entry.addEventListener("click", () => {
      if (kind === "ticked")
        entries.forEach((other) => { other.setAttribute("aria-checked", other === entry ? "true" : "false"); });
      close(true);
      post({ type: "click", name: item[0] });
    });
    list.appendChild(entry);
    return entry;
  });
  const open = () => {
    list.style.left = opener.offsetLeft + "px";
    list.hidden = false;
    opener.setAttribute("aria-expanded", "true");
    const ticked = entries.filter((e) => e.getAttribute("aria-checked") === "true")[0];
    (ticked || entries[0]).focus();
  };
  // The menu beside, opened if this one was open.
  /** @param {KeyboardEvent} e */
  const toMenuBeside = (e) => {
    const by = e.key === "ArrowLeft" ? -1 : e.key === "ArrowRight" ? 1 : 0;
    if (!by) return false;
    e.preventDefault();
    const openers = /** @type {HTMLButtonElement[]} */ (Array.from(menubar.querySelectorAll('[aria-haspopup="menu"]')));
    const next = openers[(openers.indexOf(opener) + by + openers.length) % openers.length];
    const wasOpen = !list.hidden;
    close(false);
    next.focus();
    if (wasOpen) next.click();
    return true;
  };
  opener.addEventListener("click", () => { if (list.hidden) open(); else close(true); });
  opener.addEventListener("keydown", (e) => {
    if (toMenuBeside(e)) return;
    if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      open();
    }
  });
  list.addEventListener("keydown", (e) => {
    if (toMenuBeside(e)) return;
    const at = entries.indexOf(/** @type {HTMLButtonElement} */ (document.activeElement));
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      const by = e.key === "ArrowDown" ? 1 : entries.length - 1;
      entries[(at + by) % entries.length].focus();
    } else if (e.key === "Escape") {
      e.preventDefault();
      close(true);
    } else if (e.key === "Tab") {
      close(false);
    }
  });
  document.addEventListener("pointerdown", (e) => {
    const target = /** @type {Node | null} */ (e.target);
    if (!list.hidden && !opener.contains(target) && !list.contains(target)) close(false);
  });
  menubar.appendChild(opener);
  menubar.appendChild(list);
}

// A switch is also kept in the page's local storage, where the browser
// allows one, for the program to ask for at the next start.
/**
 * @param {string} name
 * @param {boolean} on
 */
export function checkMenuItem(name, on) {
  const entry = menubar.querySelector('[role="menuitemcheckbox"][data-name="' + name + '"]');
  if (entry) entry.setAttribute("aria-checked", on ? "true" : "false");
  try {
    localStorage.setItem("surface-path " + name, on ? "on" : "off");
  } catch {
    // Storage the browser refuses keeps nothing.
  }
}

/** @param {string} name */
export function remembered(name) {
  try {
    return localStorage.getItem("surface-path " + name) === "on";
  } catch {
    return false;
  }
}

/**
 * @param {string} name
 * @param {string} caption
 * @param {import("./words.js").Piece[]} pieces
 */
export function captionMenuItem(name, caption, pieces) {
  const entry = /** @type {HTMLElement | null} */ (menubar.querySelector('[data-name="' + name + '"]'));
  if (entry) showText(entry, caption, pieces);
}

/** @param {string} name */
export function tickMenuItem(name) {
  menubar.querySelectorAll('[role="menuitemradio"]').forEach((entry) => {
    entry.setAttribute("aria-checked", /** @type {HTMLElement} */ (entry).dataset.name === name ? "true" : "false");
  });
}
