// Shared pieces for tests of the real host window: a private Xvfb, a throw-away user profile,
// the host started directly or through WebKitWebDriver, and small X11 queries.
import { spawn, execFile } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

export const hostBinary = requiredEnv('MERIDEX_HOST_BINARY');
export const applicationName = 'zorv-meridex';
export const windowTitle = 'Zorv Meridex';

function requiredEnv(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (ctest sets it)`);
  return value;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function waitFor(what, probe, { timeoutMs = 20000, intervalMs = 100 } = {}) {
  const deadline = Date.now() + timeoutMs;
  let lastError;
  while (Date.now() < deadline) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      lastError = error;
    }
    await sleep(intervalMs);
  }
  throw new Error(`timed out waiting for ${what}${lastError ? `: ${lastError.message}` : ''}`);
}

// A private X server on a free display number (Xvfb picks it and reports it on fd 3).
export async function startXvfb() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const number = await new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(text.trim());
    });
    server.on('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
  return {
    display: `:${number}`,
    async stop() {
      server.kill();
      await new Promise((resolve) => (server.exitCode !== null ? resolve() : server.on('exit', resolve)));
    },
  };
}

// A fresh HOME with its own XDG folders; the download folder is set through user-dirs.dirs like a
// desktop session does.
export function createUserProfile() {
  const home = mkdtempSync(join(tmpdir(), 'meridex-host-'));
  const configHome = join(home, '.config');
  mkdirSync(configHome, { recursive: true });
  const downloadDir = join(home, 'İndirilenler');
  writeFileSync(join(configHome, 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="$HOME/İndirilenler"\n`);
  return {
    home,
    downloadDir,
    dataHome: join(home, '.local', 'share'),
    env: {
      HOME: home,
      XDG_CONFIG_HOME: configHome,
      XDG_DATA_HOME: join(home, '.local', 'share'),
      XDG_CACHE_HOME: join(home, '.cache'),
    },
    // Web processes the driver has just stopped may still be writing for a moment; a folder left
    // in the temporary directory is not worth failing a test for.
    async remove() {
      for (let attempt = 0; ; attempt++) {
        try {
          rmSync(home, { recursive: true, force: true });
          return;
        } catch (error) {
          if (attempt === 50) {
            console.warn(`could not remove ${home}: ${error.message}`);
            return;
          }
          await sleep(200);
        }
      }
    },
  };
}

// The environment the host runs in: the test's display and profile, no accessibility bus
// (which only delays start-up under Xvfb), no shader cache, nothing of the caller's Wayland session.
export function hostEnvironment({ display, profile, extra = {} }) {
  const env = {
    ...process.env,
    ...profile.env,
    NO_AT_BRIDGE: '1',
    GDK_BACKEND: 'x11',
    MESA_SHADER_CACHE_DISABLE: 'true',
    ...extra,
  };
  delete env.WAYLAND_DISPLAY;
  delete env.WEBKIT_INSPECTOR_SERVER;
  if (display) env.DISPLAY = display;
  else delete env.DISPLAY;
  return env;
}

// Starts the host as a desktop would; `exited` resolves with { code, signal, stderr }.
export function startHostDirectly({ env, args = [] }) {
  const child = spawn(hostBinary, args, { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => (stderr += chunk));
  const exited = new Promise((resolve) =>
    child.on('exit', (code, signal) => resolve({ code, signal, stderr })),
  );
  return { child, exited };
}

export async function x11(display, command, ...args) {
  const { stdout } = await run(command, args, { env: { ...process.env, DISPLAY: display } });
  return stdout;
}

export async function findWindowByTitle(display, title) {
  return waitFor(`a window titled "${title}"`, async () => {
    const ids = (await x11(display, 'xdotool', 'search', '--onlyvisible', '--name', `^${title}$`)).trim();
    return ids.split('\n')[0];
  });
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// WebKitWebDriver starts the host itself with WEBKIT_INSPECTOR_SERVER set, which switches on the
// host's automation support. `launcher` is a command line the driver runs under (for example to
// drop capabilities).
export async function startWebDriver({ env, launcher = [] }) {
  const port = await freePort();
  const [program, ...args] = [...launcher, 'WebKitWebDriver', `--port=${port}`];
  const driver = spawn(program, args, { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  driver.stderr.on('data', (chunk) => (log += chunk));
  const base = `http://127.0.0.1:${port}`;
  await waitFor('WebKitWebDriver', async () => (await fetch(`${base}/status`)).ok);
  return {
    base,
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

// One WebDriver session on the real host window.
export async function openSession(driver) {
  const created = await command(driver.base, 'POST', '/session', {
    capabilities: {
      alwaysMatch: {
        browserName: applicationName,
        'webkitgtk:browserOptions': { binary: hostBinary, args: [] },
      },
    },
  });
  const path = `/session/${created.sessionId}`;
  const session = {
    execute: (script, args = []) => command(driver.base, 'POST', `${path}/execute/sync`, { script, args }),
    executeAsync: (script, args = []) => command(driver.base, 'POST', `${path}/execute/async`, { script, args }),
    title: () => command(driver.base, 'GET', `${path}/title`),
    url: () => command(driver.base, 'GET', `${path}/url`),
    closeWindow: () => command(driver.base, 'DELETE', `${path}/window`),
    end: () => command(driver.base, 'DELETE', path).catch(() => undefined),
    // Waits until the page has started: its module script has rendered into #root.
    async waitForPage() {
      await waitFor('the page to render into #root', () =>
        session.execute('const r = document.getElementById("root"); return !!r && r.childElementCount > 0;'),
      );
    },
  };
  return session;
}

// Everything a WebDriver test needs: display, profile, driver; `close` tears all of it down.
export async function startDrivenHost({ launcher } = {}) {
  const xvfb = await startXvfb();
  const profile = createUserProfile();
  const driver = await startWebDriver({ env: hostEnvironment({ display: xvfb.display, profile }), launcher });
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
