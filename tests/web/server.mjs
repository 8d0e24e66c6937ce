// A static file server on 127.0.0.1 at a free port, for the tests of the
// page as a school's web server gives it out. It keeps the paths it was asked.
// As nginx does, it sends each file's date as Last-Modified, which lets a
// browser keep the file by its age, and an ETag of date and size; it answers
// 304 to the same ETag or, without one, to the same date; and it sends a
// folder asked without its slash to the slash form with a 301.
// `folders: 'index'` answers such a folder with its index.html instead, as a
// few servers do. Asked for a whole address, as a browser asks its proxy, it
// answers from the same folder: a host name then reaches it without a lookup.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

export async function serve(root, { folders = 'redirect' } = {}) {
  const requests = [];
  const sockets = new Set();
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    let file = normalize(join(root, url.pathname));
    if (!file.startsWith(normalize(root))) { response.writeHead(403).end(); return; }
    try {
      let info = await stat(file);
      if (info.isDirectory()) {
        if (!url.pathname.endsWith('/') && folders === 'redirect') {
          response.writeHead(301, { Location: `${url.pathname}/${url.search}` }).end();
          return;
        }
        file = join(file, 'index.html');
        info = await stat(file);
      }
      const seconds = Math.floor(info.mtimeMs / 1000);
      const modified = new Date(seconds * 1000).toUTCString();
      const tag = `"${seconds.toString(16)}-${info.size.toString(16)}"`;
      const match = request.headers['if-none-match'];
      if (match ? match === tag : request.headers['if-modified-since'] === modified) {
        response.writeHead(304, { ETag: tag, 'Last-Modified': modified }).end();
        return;
      }
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                                'Last-Modified': modified, ETag: tag });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.on('connection', (socket) => { sockets.add(socket); socket.on('close', () => sockets.delete(socket)); });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    address: `http://127.0.0.1:${server.address().port}`,
    port: server.address().port,
    requests,
    close: () => new Promise((resolve) => {
      for (const socket of sockets) socket.destroy();
      server.close(resolve);
    }),
  };
}
