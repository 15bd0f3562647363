// The real host window driven through WebKitWebDriver: the driver, a session with the few page
// actions the tests use, and `useDrivenHost`, the before/after set-up of a test file.
import { after, before } from 'node:test';
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import {
  applicationName,
  createUserProfile,
  findWindowByTitle,
  hostBinary,
  hostEnvironment,
  startXvfb,
  waitFor,
  windowTitle,
  x11,
} from './harness.mjs';

export async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// WebKitWebDriver starts the host itself with WEBKIT_INSPECTOR_SERVER set, which switches on the
// host's automation support. `launcher` is a command line the driver runs under (for example to
// drop capabilities). With `target` ("127.0.0.1:port") it starts nothing and opens its sessions on
// the host already listening there, each new one in place of the last.
export async function startWebDriver({ env, launcher = [], target }) {
  const port = await freePort();
  const attach = target ? [`--target=${target}`, '--replace-on-new-session'] : [];
  const [program, ...args] = [...launcher, 'WebKitWebDriver', `--port=${port}`, ...attach];
  const driver = spawn(program, args, { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  driver.stderr.on('data', (chunk) => (log += chunk));
  const base = `http://127.0.0.1:${port}`;
  await waitFor('WebKitWebDriver', async () => (await fetch(`${base}/status`)).ok);
  return {
    base,
    // The hosts of its sessions are its children.
    pid: driver.pid,
    log: () => log,
    async stop() {
      driver.kill();
      await new Promise((resolve) => (driver.exitCode !== null ? resolve() : driver.on('exit', resolve)));
    },
  };
}

/** One WebDriver command against the driver at `base`; rejects with the driver's error value. */
export async function command(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(reply.value)}`);
  return reply.value;
}

// Clicks the first enabled button whose trimmed text, title or aria-label is exactly the given one.
const clickButtonScript = `
  const wanted = arguments[0];
  const button = [...document.querySelectorAll('button, [role=button]')].find((candidate) =>
    !candidate.disabled &&
    [candidate.textContent.trim(), candidate.getAttribute('title'), candidate.getAttribute('aria-label')].includes(wanted));
  if (!button) return false;
  button.click();
  return true;`;

// One WebDriver session; by default on the real host window (started with its automation switch),
// else on the browser `browser` names (for benchmarks beside Debian's MiniBrowser); a browser
// without a binary is the one a driver with a target attaches to.
export async function openSession(
  driver,
  browser = { name: applicationName, binary: hostBinary, args: ['--automation'] },
) {
  const call = (method, path, body) => command(driver.base, method, path, body);
  const created = await call('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        browserName: browser.name,
        ...(browser.binary && { 'webkitgtk:browserOptions': { binary: browser.binary, args: browser.args } }),
      },
    },
  });
  const path = `/session/${created.sessionId}`;
  const find = async (selector, using) =>
    Object.values(await call('POST', `${path}/element`, { using, value: selector }))[0];
  const session = {
    execute: (script, args = []) => call('POST', `${path}/execute/sync`, { script, args }),
    executeAsync: (script, args = []) => call('POST', `${path}/execute/async`, { script, args }),
    navigate: (url) => call('POST', `${path}/url`, { url }),
    title: () => call('GET', `${path}/title`),
    url: () => call('GET', `${path}/url`),
    closeWindow: () => call('DELETE', `${path}/window`),
    windowHandles: () => call('GET', `${path}/window/handles`),
    alertText: () => call('GET', `${path}/alert/text`),
    acceptAlert: () => call('POST', `${path}/alert/accept`, {}),
    dismissAlert: () => call('POST', `${path}/alert/dismiss`, {}),
    end: () => call('DELETE', path).catch(() => undefined),
    pageText: () => session.execute('return document.body.innerText;'),
    /** The page as the window paints it: a PNG, base64. */
    screenshot: () => call('GET', `${path}/screenshot`),
    /** Resolves true once clicked, false when no such button is on the page (for `waitFor`). */
    clickButton: (label) => session.execute(clickButtonScript, [label]),
    /** A pointer click through the element endpoint: a user gesture, as window.open needs. */
    click: async (selector, using = 'css selector') =>
      call('POST', `${path}/element/${await find(selector, using)}/click`, {}),
    /** Types through the element endpoint, as keys, after the text the field holds; '\uE007' is Enter,
     * '\uE003' Backspace. */
    typeInto: async (selector, text, using = 'css selector') =>
      call('POST', `${path}/element/${await find(selector, using)}/value`, { text }),
    // Waits until the page has started: its module script has rendered into #root.
    async waitForPage() {
      await waitFor('the page to render into #root', () =>
        session.execute('const r = document.getElementById("root"); return !!r && r.childElementCount > 0;'),
      );
    },
  };
  return session;
}

export const enterKey = '\uE007';

// Everything a WebDriver test needs: display, profile, driver; `close` tears all of it down.
// `environment(profile)` may give variables the driver and the host it starts run with.
export async function startDrivenHost({ prepareProfile, launcher, environment } = {}) {
  const xvfb = await startXvfb();
  const profile = createUserProfile();
  prepareProfile?.(profile);
  const extra = environment?.(profile) ?? {};
  const driver = await startWebDriver({ env: hostEnvironment({ display: xvfb.display, profile, extra }), launcher });
  return {
    xvfb,
    profile,
    driver,
    openSession: () => openSession(driver),
    async close() {
      await driver.stop();
      await xvfb.stop();
      await profile.remove();
    },
  };
}

/**
 * The set-up of a test file on one host window: before its tests `prepareProfile(profile)` may
 * add to the fresh profile, then the host starts (under `launcher`, see startWebDriver, with the
 * variables `environment(profile)` gives), a
 * session opens and the page renders, and
 * `open(session)` brings the view under test; after them all is torn down. The returned object
 * holds `host` and `session` once the tests run.
 */
export function useDrivenHost({ prepareProfile, launcher, environment, open } = {}) {
  const driven = { host: undefined, session: undefined };
  before(async () => {
    driven.host = await startDrivenHost({ prepareProfile, launcher, environment });
    driven.session = await driven.host.openSession();
    await driven.session.waitForPage();
    if (open) await open(driven.session);
  });
  after(async () => {
    await driven.session?.end();
    await driven.host?.close();
  });
  return driven;
}

/** Clicks the button (a sidebar entry, a sample link, ...) once it is on the page. */
export const clickWhenShown = (session, label) => waitFor(`the "${label}" button`, () => session.clickButton(label));

/** Resizes the driven host's window through the X server, as a user does, and waits for the page. */
export async function resizeHostWindow({ host, session }, { width, height }) {
  const id = await findWindowByTitle(host.xvfb.display, windowTitle);
  await x11(host.xvfb.display, 'xdotool', 'windowsize', id, String(width), String(height));
  await waitFor(`a ${width} × ${height} page`, () =>
    session.execute(`return innerWidth === ${width} && innerHeight === ${height};`),
  );
}
