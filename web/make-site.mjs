// After the page is linked: gives the single file its icon inline, so that a
// served copy asks for nothing more, and makes the site for a school web
// server beside it: index.html, the service worker, the manifest and icons.
//   node make-site.mjs PAGE ICON.svg SITE-DIR SITE-SOURCES RSVG-CONVERT
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// The worker keeps every other file of the site, and its version is drawn
// from all of them and from the worker itself, so that any change to the
// site brings a new cache.
export function writeWorker(site, template) {
  const files = readdirSync(site).filter((name) => name !== 'sw.js').sort();
  const hash = createHash('sha256');
  for (const name of files) {
    const body = readFileSync(join(site, name));
    hash.update(`${name}\0${body.length}\0`).update(body);
  }
  const source = readFileSync(template, 'utf8');
  const version = hash.update(source).digest('hex').slice(0, 16);
  writeFileSync(join(site, 'sw.js'), source.replace('@VERSION@', version)
    .replace('@FILES@', JSON.stringify(['./', ...files])));
}

function makeSite(page, icon, site, sources, rsvg) {
  const marker = '<!-- icon -->';
  const html = readFileSync(page, 'utf8');
  if (!html.includes(marker)) throw new Error(`${page} has no ${marker}`);
  const svg = readFileSync(icon);
  const inline = `<link rel="icon" type="image/svg+xml" href="data:image/svg+xml;base64,${svg.toString('base64')}">`;
  writeFileSync(page, html.replace(marker, inline));

  // Afresh, so that a file no longer made does not stay in the worker's list.
  rmSync(site, { recursive: true, force: true });
  mkdirSync(site, { recursive: true });
  const head = readFileSync(join(sources, 'head.html'), 'utf8').trim();
  const register = readFileSync(join(sources, 'register.html'), 'utf8').trim();
  const index = html.replace(marker, head).replace('</body>', `${register}\n</body>`);
  writeFileSync(join(site, 'index.html'), index);
  copyFileSync(icon, join(site, 'icon.svg'));
  copyFileSync(join(sources, 'manifest.webmanifest'), join(site, 'manifest.webmanifest'));
  for (const [name, size] of [['favicon.png', 32], ['apple-touch-icon.png', 180], ['icon-192.png', 192],
                              ['icon-512.png', 512]])
    execFileSync(rsvg, ['-w', String(size), '-h', String(size), icon, '-o', join(site, name)]);
  writeWorker(site, join(sources, 'sw.js'));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) makeSite(...process.argv.slice(2));
