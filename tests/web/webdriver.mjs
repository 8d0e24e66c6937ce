// WebKit, the engine of Safari, as Debian ships it: MiniBrowser under a
// private X server, driven by WebKitWebDriver over plain W3C WebDriver HTTP.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { createServer } from 'node:net';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
  });
}

function miniBrowser() {
  const base = '/usr/lib/x86_64-linux-gnu';
  for (const dir of readdirSync(base).filter((d) => d.startsWith('webkit2gtk-')).sort().reverse())
    if (existsSync(`${base}/${dir}/MiniBrowser`)) return `${base}/${dir}/MiniBrowser`;
  throw new Error('no MiniBrowser: install webkit2gtk-driver');
}

async function waitFor(check, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    try { if (await check()) return; } catch { /* not up yet */ }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// Xvfb takes a free display itself and says which, so that the browsers of
// test files run side by side never meet on one.
async function startX() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let said = '';
    xvfb.stdio[3].on('data', (chunk) => {
      said += chunk;
      if (said.endsWith('\n')) resolve(`:${said.trim()}`);
    });
    xvfb.once('exit', () => reject(new Error('Xvfb did not start')));
  });
  return { xvfb, display };
}

// MiniBrowser as a user runs it, opening `url`, with its data and its HTTP
// cache kept in the folder `profile`. A WebDriver session is private and
// keeps no HTTP cache; this one does, as Safari does. The page itself must
// report to the test.
export async function openInMiniBrowser(url, profile) {
  const { xvfb, display } = await startX();
  const browser = spawn(miniBrowser(), [url], { stdio: 'ignore', env: {
    ...process.env, DISPLAY: display, HOME: profile, XDG_DATA_HOME: `${profile}/data`,
    XDG_CACHE_HOME: `${profile}/cache`, XDG_CONFIG_HOME: `${profile}/config` } });
  return {
    async quit() {
      if (browser.exitCode === null && browser.signalCode === null) {
        const gone = new Promise((resolve) => browser.once('exit', resolve));
        browser.kill();
        await gone;
      }
      xvfb.kill();
    },
  };
}

// `proxy`: host:port of an HTTP proxy for every page the browser opens.
export async function startWebKit({ proxy } = {}) {
  const { xvfb, display } = await startX();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
                       { stdio: 'ignore', env: { ...process.env, DISPLAY: display } });
  const base = `http://127.0.0.1:${port}`;
  await waitFor(async () => (await fetch(`${base}/status`)).ok, 'WebKitWebDriver');
  const created = await (await fetch(`${base}/session`, {
    method: 'POST',
    body: JSON.stringify({ capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
      ...(proxy && { proxy: { proxyType: 'manual', httpProxy: proxy } }) } } }),
  })).json();
  if (!created.value?.sessionId) throw new Error(`no WebKit session: ${JSON.stringify(created)}`);
  const session = `${base}/session/${created.value.sessionId}`;
  const call = async (method, path, body) => {
    const response = await fetch(`${session}${path}`, { method, body: body === undefined ? undefined : JSON.stringify(body) });
    const answer = await response.json();
    if (answer.value && answer.value.error) throw new Error(`${path}: ${answer.value.error} ${answer.value.message}`);
    return answer.value;
  };
  const webkit = {
    call,
    go: (url) => call('POST', '/url', { url }),
    reload: () => call('POST', '/refresh', {}),
    // A function's source and its arguments, run in the page.
    run: (fn, ...args) => call('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments)`, args }),
    // The same for a function that returns a promise.
    runAsync: (fn, ...args) => call('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
               Promise.resolve((${fn}).apply(null, [].slice.call(arguments, 0, -1))).then(done);`,
      args,
    }),
    async find(selector) {
      const found = await call('POST', '/element', { using: 'css selector', value: selector });
      return Object.values(found)[0];
    },
    async click(selector) { await call('POST', `/element/${await webkit.find(selector)}/click`, {}); },
    actions: (actions) => call('POST', '/actions', { actions }),
    releaseActions: () => call('DELETE', '/actions'),
    async until(fn, what, timeout = 20000, ...args) {
      await waitFor(async () => await webkit.run(fn, ...args), what, timeout);
    },
    // Until every queued event has run and no handler is asleep.
    settle: () => webkit.until(() => window.SurfacePath && SurfacePath.idle() && SurfacePath.record() &&
                                     SurfacePath.record().clears > 0, 'the page to settle'),
    async quit() {
      try { await fetch(session, { method: 'DELETE' }); } catch { /* already gone */ }
      driver.kill();
      xvfb.kill();
    },
  };
  return webkit;
}
