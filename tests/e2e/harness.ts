// Runs the built page (dist/) in Debian's chromium with no network: every request of the fixed
// application origin is answered from a snapshot of dist/ taken at launch, everything else is aborted.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, type BrowserContext, type Page } from 'playwright-core';
import { readServedFolder, routeServedFolder } from '../support/servedFolder.mjs';
import { appOrigin, chromiumArgs, chromiumExecutable } from '../support/chromium.mjs';

export { appOrigin };
export const distDir = fileURLToPath(new URL('../../dist', import.meta.url));
/** Window size of the desktop host, in CSS px. */
export const windowSize = { width: 1360, height: 860 };

export interface BrowserSession {
  context: BrowserContext;
  close: () => Promise<void>;
}

/** A chromium with a fresh profile and no network: every request is aborted unless a route answers it. */
export async function launchChromium(): Promise<BrowserSession> {
  const userDataDir = await mkdtemp(join(tmpdir(), 'meridex-e2e-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumExecutable,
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
  // Like the host: unknown paths answer with the page itself.
  const served = await readServedFolder(distDir, { fallbackToPage: true });
  const browser = await launchChromium();
  // Routes added later take precedence; other origins fall through to the abort.
  await routeServedFolder(browser.context, appOrigin, served);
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
