// Shared pieces for tests of the real host window: a private Xvfb, a throw-away user profile,
// the host started directly, and small X11 queries. drivenHost.mjs starts it through WebKitWebDriver.
import { spawn, execFile } from 'node:child_process';
import { mkdtempSync, mkdirSync, readdirSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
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

// The default limit is generous: it only matters on failure, and a machine busy with parallel builds
// can take tens of seconds for what an idle one does in one.
export async function waitFor(what, probe, { timeoutMs = 60_000, intervalMs = 100 } = {}) {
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
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal, stderr })));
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

// The shown windows of one process (by the _NET_WM_PID that GTK sets), oldest first.
export async function shownWindowsOf(display, pid) {
  const found = await x11(display, 'xdotool', 'search', '--onlyvisible', '--pid', String(pid)).catch(() => '');
  return found.trim().split('\n').filter(Boolean);
}

// The web engine processes a host started, by name ("WebKitNetworkProcess"...).
export function webEngineChildren(pid) {
  const children = readdirSync(`/proc/${pid}/task`).flatMap((task) =>
    readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').split(' ').filter(Boolean),
  );
  return children.map((child) => ({
    pid: Number(child),
    program: readFileSync(`/proc/${child}/cmdline`, 'utf8').split('\0')[0].split('/').pop(),
  }));
}
