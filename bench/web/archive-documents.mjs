// Benchmarks of the archive helpers and the SPC certificate (not tests): a 2,000-record archive
// (about 2.5 MB) read, counted, added to and imported, and the certificate from call to
// completion; medians in headless chromium and in WebKitGTK (Debian's MiniBrowser under Xvfb),
// then the certificate in the real host window through the SPC view when the host is built.
//   node bench/web/archive-documents.mjs     (host: $MERIDEX_HOST_BINARY, default build/src/zorv-meridex)
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { build } from 'vite';
import { readServedFolder, serveOverHttp } from '../../tests/support/servedFolder.mjs';
import { chromiumArgs, chromiumExecutable } from '../../tests/support/chromium.mjs';
import { median } from '../shared/timing.mjs';

const repositoryRoot = fileURLToPath(new URL('../..', import.meta.url));
const pageRoot = fileURLToPath(new URL('./page', import.meta.url));
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const hostBinary = process.env.MERIDEX_HOST_BINARY ?? join(repositoryRoot, 'build/src/zorv-meridex');
const goals = {
  loadArchiveMs: 30,
  homeCountMs: 30,
  addArchiveRecordMs: 50,
  importBackupMs: 300,
  spcCertificateMs: 1500,
};

async function buildPage() {
  const outDir = mkdtempSync(join(tmpdir(), 'meridex-bench-web-'));
  await build({
    configFile: join(repositoryRoot, 'vite.config.ts'),
    root: pageRoot,
    base: '/',
    logLevel: 'error',
    css: { postcss: repositoryRoot },
    build: { outDir, emptyOutDir: true, rollupOptions: { input: join(pageRoot, 'bench.html') } },
  });
  return outDir;
}

async function inChromium(url) {
  const browser = await chromium.launch({
    executablePath: chromiumExecutable,
    args: chromiumArgs,
  });
  try {
    const page = await (
      await browser.newContext({ acceptDownloads: true, viewport: { width: 1360, height: 860 } })
    ).newPage();
    await page.goto(url);
    await page.waitForFunction(() => 'runArchiveAndDocumentBenchmarks' in window);
    return await page.evaluate(() => window.runArchiveAndDocumentBenchmarks());
  } finally {
    await browser.close();
  }
}

async function loadHostHarness() {
  // The host-window harness reads the host binary from the environment when it is imported.
  process.env.MERIDEX_HOST_BINARY = hostBinary;
  const [processes, driven] = await Promise.all([
    import('../../tests/host/window/harness.mjs'),
    import('../../tests/host/window/drivenHost.mjs'),
  ]);
  return { ...processes, ...driven };
}

async function inWebKitGtk(url) {
  const harness = await loadHostHarness();
  const xvfb = await harness.startXvfb();
  const profile = harness.createUserProfile();
  const driver = await harness.startWebDriver({ env: harness.hostEnvironment({ display: xvfb.display, profile }) });
  try {
    const session = await harness.openSession(driver, {
      name: 'MiniBrowser',
      binary: miniBrowser,
      args: ['--automation'],
    });
    await session.navigate(url);
    await harness.waitFor('the bench page', () =>
      session.execute("return 'runArchiveAndDocumentBenchmarks' in window;"),
    );
    const result = await session.executeAsync(
      'const done = arguments[arguments.length - 1]; window.runArchiveAndDocumentBenchmarks().then(done, (e) => done({ error: String(e) }));',
    );
    await session.end();
    return result;
  } finally {
    await driver.stop();
    await xvfb.stop();
    profile.remove();
  }
}

/** The certificate through the SPC view's button, until its success toast: median of five after a warm-up. */
async function certificateInHostWindow() {
  const harness = await loadHostHarness();
  const host = await harness.startDrivenHost();
  try {
    const session = await host.openSession();
    await session.waitForPage();
    await session.execute(
      `[...document.querySelectorAll('[role=button]')].find((c) => c.textContent.includes('SPC & Kalite')).click();`,
    );
    await harness.waitFor('the SPC view', () =>
      session.execute(`return !!document.querySelector('[title="Resmi PDF Kalite Kontrol Raporu İndir"]');`),
    );
    const times = [];
    for (let run = 0; run < 6; run += 1) {
      const ms = await session.executeAsync(
        `const done = arguments[arguments.length - 1];
         const watcher = new MutationObserver((changes) => {
           for (const change of changes) for (const node of change.addedNodes) {
             if ((node.textContent || '').includes('Resmi PDF Kalite Raporu indirildi!')) {
               watcher.disconnect();
               done(performance.now() - start);
               return;
             }
           }
         });
         watcher.observe(document.body, { childList: true, subtree: true });
         const start = performance.now();
         document.querySelector('[title="Resmi PDF Kalite Kontrol Raporu İndir"]').click();`,
      );
      if (run > 0) times.push(ms);
      await harness.sleep(300);
    }
    await session.end();
    return median(times);
  } finally {
    await host.close();
  }
}

function report(name, results) {
  console.log(`\n${name}${results.archiveChars ? ` (archive of ${results.archiveChars} characters)` : ''}:`);
  for (const [key, goal] of Object.entries(goals)) {
    if (results[key] === undefined) continue;
    const ms = results[key];
    console.log(
      `  ${key.padEnd(20)} ${ms.toFixed(1).padStart(8)} ms   goal < ${goal} ms  ${ms < goal ? 'ok' : 'OVER'}`,
    );
  }
}

const outDir = await buildPage();
const server = await serveOverHttp(await readServedFolder(outDir, { page: 'bench.html' }));
try {
  report('chromium (headless), median', await inChromium(server.pageUrl));
  try {
    report('WebKitGTK (MiniBrowser under Xvfb), median', await inWebKitGtk(server.pageUrl));
  } catch (error) {
    console.log(`\nWebKitGTK: not measured (${error.message})`);
  }
  if (existsSync(hostBinary)) {
    report('host window, SPC view button to success toast, median of 5', {
      spcCertificateMs: await certificateInHostWindow(),
    });
  } else {
    console.log(`\nhost window: not measured (no host at ${hostBinary})`);
  }
} finally {
  await server.close();
  rmSync(outDir, { recursive: true, force: true });
}
