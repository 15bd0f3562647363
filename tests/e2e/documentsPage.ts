// Builds a small page that exposes the document functions with the application's styles and
// serves it under the harness's application origin, so the documents run in a real browser.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { build } from 'vite';
import { readServedFolder, routeServedFolder, type ServedFolder } from '../support/servedFolder.mjs';
import { appOrigin, launchChromium, type BrowserSession } from './harness';

const repositoryRoot = fileURLToPath(new URL('../..', import.meta.url));
const fixtureRoot = fileURLToPath(new URL('./fixtures', import.meta.url));
const fixturePath = '/documents-fixture/';

async function buildFixture(outDir: string): Promise<ServedFolder> {
  await build({
    configFile: join(repositoryRoot, 'vite.config.ts'),
    root: fixtureRoot,
    base: fixturePath,
    logLevel: 'error',
    css: { postcss: repositoryRoot },
    build: { outDir, emptyOutDir: true, rollupOptions: { input: join(fixtureRoot, 'documents.html') } },
  });
  return readServedFolder(outDir, { page: 'documents.html', prefix: fixturePath });
}

export interface DocumentsSession extends BrowserSession {
  page: Page;
}

/** A fresh chromium showing the document page; downloads are kept until the session closes. */
export async function openDocumentsPage(): Promise<DocumentsSession> {
  const outDir = await mkdtemp(join(tmpdir(), 'meridex-documents-'));
  const served = await buildFixture(outDir);
  const browser = await launchChromium();
  await routeServedFolder(browser.context, appOrigin, served);
  const page = await browser.context.newPage();
  await page.goto(`${appOrigin}${fixturePath}documents.html`);
  await page.waitForFunction(() => 'meridexDocuments' in window);
  return {
    ...browser,
    page,
    close: async () => {
      await browser.close();
      await rm(outDir, { recursive: true, force: true });
    },
  };
}
