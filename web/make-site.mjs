// After the page is linked: gives the single file its icon inline, so that a
// served copy asks for nothing more, and makes the site for a school web
// server beside it: index.html, the service worker, the manifest and icons.
//   node make-site.mjs PAGE ICON.svg SITE-DIR SITE-SOURCES RSVG-CONVERT
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { join } from 'node:path';

const [page, icon, site, sources, rsvg] = process.argv.slice(2);
const marker = '<!-- icon -->';
const html = readFileSync(page, 'utf8');
if (!html.includes(marker)) throw new Error(`${page} has no ${marker}`);
const svg = readFileSync(icon);
const inline = `<link rel="icon" type="image/svg+xml" href="data:image/svg+xml;base64,${svg.toString('base64')}">`;
writeFileSync(page, html.replace(marker, inline));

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
const version = createHash('sha256').update(index).update(svg).digest('hex').slice(0, 16);
writeFileSync(join(site, 'sw.js'),
              readFileSync(join(sources, 'sw.js'), 'utf8').replace('@VERSION@', version));
