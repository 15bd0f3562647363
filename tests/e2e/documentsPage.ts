// Builds a small page that exposes the document functions with the application's styles and
// serves it under the harness's application origin, so the documents run in a real browser.
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { build } from 'vite';
import { appOrigin, launchChromium, type BrowserSession } from './harness';

const repositoryRoot = fileURLToPath(new URL('../..', import.meta.url));
const fixtureRoot = fileURLToPath(new URL('./fixtures', import.meta.url));
const fixturePath = '/documents-fixture/';

const contentTypes: Record<string, string> = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript' };

async function buildFixture(outDir: string): Promise<Map<string, Buffer>> {
  await build({
    configFile: join(repositoryRoot, 'vite.config.ts'),
    root: fixtureRoot,
    base: fixturePath,
    logLevel: 'error',
    css: { postcss: repositoryRoot },
    build: { outDir, emptyOutDir: true, rollupOptions: { input: join(fixtureRoot, 'documents.html') } },
  });
  const files = new Map<string, Buffer>();
  for (const entry of await readdir(outDir, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const file = join(entry.parentPath, entry.name);
    files.set(fixturePath + relative(outDir, file).split(sep).join('/'), await readFile(file));
  }
  return files;
}

export interface DocumentsSession extends BrowserSession {
  page: Page;
}

/** A fresh chromium showing the document page; downloads are kept until the session closes. */
export async function openDocumentsPage(): Promise<DocumentsSession> {
  const outDir = await mkdtemp(join(tmpdir(), 'meridex-documents-'));
  const files = await buildFixture(outDir);
  const browser = await launchChromium();
  await browser.context.route(`${appOrigin}${fixturePath}**`, (route) => {
    const path = new URL(route.request().url()).pathname;
    const body = files.get(path);
    if (!body) return route.fulfill({ status: 404, body: '' });
    return route.fulfill({ status: 200, body, contentType: contentTypes[extname(path)] ?? 'application/octet-stream' });
  });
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
