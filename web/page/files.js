// Files for the pupil to download: PNGs that carry their words, and the
// addresses of the files offered.

/** @type {string[]} the addresses of the files offered since the last save */
export let downloads = [];

/** @param {HTMLCanvasElement} canvas */
export function pngOf(canvas) {
  const data = atob(canvas.toDataURL("image/png").split(",")[1]);
  const bytes = new Uint8Array(data.length);
  for (let i = 0; i < data.length; ++i) bytes[i] = data.charCodeAt(i);
  return new Blob([bytes], { type: "image/png" });
}

// The PNG with its words in an iTXt chunk named Description, just before
// the image's end, so that whoever cannot see the card can read it.
/** @type {number[] | null} */
let crcTable = null;

/** @param {Uint8Array} bytes */
function crc32(bytes) {
  if (!crcTable) {
    crcTable = [];
    for (let n = 0; n < 256; ++n) {
      let k = n;
      for (let b = 0; b < 8; ++b) k = k & 1 ? 0xedb88320 ^ (k >>> 1) : k >>> 1;
      crcTable.push(k >>> 0);
    }
  }
  let crc = 0xffffffff;
  for (let i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 255] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

/**
 * @param {Blob} png
 * @param {string} words
 */
export function withWords(png, words) {
  const head = new TextEncoder().encode("iTXtDescription\0\0\0\0\0");
  const text = new TextEncoder().encode(words);
  const body = new Uint8Array(head.length + text.length);
  body.set(head);
  body.set(text, head.length);
  const chunk = new Uint8Array(body.length + 8);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, body.length - 4);
  chunk.set(body, 4);
  view.setUint32(body.length + 4, crc32(body));
  return new Blob([png.slice(0, png.size - 12), chunk, png.slice(png.size - 12)], { type: "image/png" });
}

function revokeDownloads() {
  downloads.forEach((address) => { URL.revokeObjectURL(address); });
}
window.addEventListener("pagehide", revokeDownloads);

// A file for download, made at once so that it goes out inside the tap;
// Safari takes one download a tap and drops any other without a word.
// The addresses stay valid until the next save or the page's end, as iOS
// asks the pupil before it takes a file.
/**
 * @param {Blob} blob
 * @param {string} name
 */
export function offerFile(blob, name) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  downloads.push(a.href);
  document.body.appendChild(a);
  a.click();
  a.remove();
}

export function forgetFiles() {
  revokeDownloads();
  downloads = [];
}
