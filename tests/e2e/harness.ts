// Runs the built page (dist/) in Debian's chromium with no network: every request of the fixed
// application origin is answered from a snapshot of dist/ taken at launch, everything else is aborted.
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, type BrowserContext, type Page } from 'playwright-core';

export const appOrigin = 'http://meridex.test';
export const distDir = fileURLToPath(new URL('../../dist', import.meta.url));
/** Window size of the desktop host, in CSS px. */
export const windowSize = { width: 1360, height: 860 };

const chromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

const contentTypes: Record<string, string> = {
  '.html': 'text/html',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

type DistSnapshot = Map<string, Buffer>;

async function listFiles(dir: string): Promise<string[]> {
  const entries = await readdir(dir, { withFileTypes: true, recursive: true });
  return entries.filter((entry) => entry.isFile()).map((entry) => join(entry.parentPath, entry.name));
}

async function readSnapshot(): Promise<DistSnapshot> {
  const snapshot: DistSnapshot = new Map();
  for (const file of await listFiles(distDir)) {
    snapshot.set('/' + relative(distDir, file).split(sep).join('/'), await readFile(file));
  }
  return snapshot;
}

function isComplete(snapshot: DistSnapshot): boolean {
  const index = snapshot.get('/index.html')?.toString('utf8');
  if (!index) return false;
  const referenced = [...index.matchAll(/(?:src|href)="(\/[^"]+)"/g)].map((match) => match[1]);
  return referenced.every((path) => snapshot.has(path));
}

/** dist/ may be rebuilt by a concurrent build; wait until one complete tree can be read. */
async function snapshotDist(): Promise<DistSnapshot> {
  for (let attempt = 0; attempt < 20; attempt += 1) {
    const snapshot = await readSnapshot().catch(() => new Map() as DistSnapshot);
    if (isComplete(snapshot)) return snapshot;
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  throw new Error(`No complete page build in ${distDir}: run "npm run build" first.`);
}

/** Like the host: unknown paths answer with the page itself. */
function answer(snapshot: DistSnapshot, url: URL): { body: Buffer; contentType: string } {
  let path = '/index.html';
  try {
    if (url.pathname !== '/') path = decodeURIComponent(url.pathname);
  } catch {
    // A malformed escape names no file: the page answers, as the host does.
  }
  const found = snapshot.has(path) ? path : '/index.html';
  return { body: snapshot.get(found)!, contentType: contentTypes[extname(found)] ?? 'text/html' };
}

export interface BrowserSession {
  context: BrowserContext;
  close: () => Promise<void>;
}

/** A chromium with a fresh profile and no network: every request is aborted unless a route answers it. */
export async function launchChromium(): Promise<BrowserSession> {
  const userDataDir = await mkdtemp(join(tmpdir(), 'meridex-e2e-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: chromiumArgs,
    viewport: windowSize,
    deviceScaleFactor: 1,
    locale: 'tr-TR',
  });
  await context.route('**/*', (route) => route.abort());
  return {
    context,
    close: async () => {
      await context.close();
      await rm(userDataDir, { recursive: true, force: true });
    },
  };
}

/** Like launchChromium, with the application origin serving the built page. */
export async function launchBrowser(): Promise<BrowserSession> {
  const snapshot = await snapshotDist();
  const browser = await launchChromium();
  // Routes added later take precedence; other origins fall through to the abort above.
  await browser.context.route(`${appOrigin}/**`, (route) => {
    const { body, contentType } = answer(snapshot, new URL(route.request().url()));
    return route.fulfill({ status: 200, body, contentType });
  });
  return browser;
}

export interface AppSession extends BrowserSession {
  page: Page;
}

export interface OpenAppOptions {
  /** Runs in the page before its own scripts, on every load (for example to fail storage writes). */
  initScript?: () => void;
}

/** Opens the page in a fresh browser and waits until its frame is on screen. */
export async function openApp(options: OpenAppOptions = {}): Promise<AppSession> {
  const browser = await launchBrowser();
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  if (options.initScript) await page.addInitScript(options.initScript);
  await page.goto(appOrigin + '/');
  await waitForFrame(page);
  return { ...browser, page };
}

export async function waitForFrame(page: Page): Promise<void> {
  await page.getByRole('heading', { name: 'ZORV MERIDEX' }).waitFor();
}

/** Keys of the page's local storage, sorted. */
export function storageKeys(page: Page): Promise<string[]> {
  return page.evaluate(() => Object.keys(localStorage).sort());
}
