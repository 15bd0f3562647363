// Benchmarks of the archive helpers and the SPC certificate (not tests): a 2,000-record archive
// (about 2.5 MB) read, counted, added to and imported, and the certificate from call to
// completion; medians in headless chromium and in WebKitGTK (Debian's MiniBrowser under Xvfb),
// then the certificate in the real host window through the SPC view when the host is built.
//   node bench/web/archive-documents.mjs     (host: $MERIDEX_HOST_BINARY, default build/src/zorv-meridex)
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { build } from 'vite';

const repositoryRoot = fileURLToPath(new URL('../..', import.meta.url));
const pageRoot = fileURLToPath(new URL('./page', import.meta.url));
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const hostBinary = process.env.MERIDEX_HOST_BINARY ?? join(repositoryRoot, 'build/src/zorv-meridex');
const goals = { loadArchiveMs: 30, homeCountMs: 30, addArchiveRecordMs: 50, importBackupMs: 300, spcCertificateMs: 1500 };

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

const contentTypes = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript' };

async function serve(dir) {
  const files = new Map();
  for (const entry of readdirSync(dir, { recursive: true, withFileTypes: true })) {
    if (entry.isFile()) {
      const file = join(entry.parentPath, entry.name);
      files.set('/' + relative(dir, file).split(sep).join('/'), readFileSync(file));
    }
  }
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://x').pathname;
    const body = files.get(path);
    response.writeHead(body ? 200 : 404, { 'Content-Type': contentTypes[extname(path)] ?? 'application/octet-stream' });
    response.end(body ?? '');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/bench.html`, close: () => server.close() };
}

async function inChromium(url) {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run'],
  });
  try {
    const page = await (await browser.newContext({ acceptDownloads: true, viewport: { width: 1360, height: 860 } })).newPage();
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
  return import('../../tests/host/window/harness.mjs');
}

async function webDriverCommand(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(reply.value)}`);
  return reply.value;
}

async function inWebKitGtk(url) {
  const harness = await loadHostHarness();
  const xvfb = await harness.startXvfb();
  const profile = harness.createUserProfile();
  const driver = await harness.startWebDriver({ env: harness.hostEnvironment({ display: xvfb.display, profile }) });
  try {
    const { sessionId } = await webDriverCommand(driver.base, 'POST', '/session', {
      capabilities: { alwaysMatch: { browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } },
    });
    const path = `/session/${sessionId}`;
    await webDriverCommand(driver.base, 'POST', `${path}/url`, { url });
    await harness.waitFor('the bench page', () =>
      webDriverCommand(driver.base, 'POST', `${path}/execute/sync`, { script: "return 'runArchiveAndDocumentBenchmarks' in window;", args: [] }),
    );
    const result = await webDriverCommand(driver.base, 'POST', `${path}/execute/async`, {
      script: 'const done = arguments[arguments.length - 1]; window.runArchiveAndDocumentBenchmarks().then(done, (e) => done({ error: String(e) }));',
      args: [],
    });
    await webDriverCommand(driver.base, 'DELETE', path).catch(() => undefined);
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
    await session.execute(`[...document.querySelectorAll('[role=button]')].find((c) => c.textContent.includes('SPC & Kalite')).click();`);
    await harness.waitFor('the SPC view', () => session.execute(`return !!document.querySelector('[title="Resmi PDF Kalite Kontrol Raporu İndir"]');`));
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
    return times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
  } finally {
    await host.close();
  }
}

function report(name, results) {
  console.log(`\n${name}${results.archiveChars ? ` (archive of ${results.archiveChars} characters)` : ''}:`);
  for (const [key, goal] of Object.entries(goals)) {
    if (results[key] === undefined) continue;
    const ms = results[key];
    console.log(`  ${key.padEnd(20)} ${ms.toFixed(1).padStart(8)} ms   goal < ${goal} ms  ${ms < goal ? 'ok' : 'OVER'}`);
  }
}

const outDir = await buildPage();
const server = await serve(outDir);
try {
  report('chromium (headless), median', await inChromium(server.url));
  try {
    report('WebKitGTK (MiniBrowser under Xvfb), median', await inWebKitGtk(server.url));
  } catch (error) {
    console.log(`\nWebKitGTK: not measured (${error.message})`);
  }
  if (existsSync(hostBinary)) {
    report('host window, SPC view button to success toast, median of 5', { spcCertificateMs: await certificateInHostWindow() });
  } else {
    console.log(`\nhost window: not measured (no host at ${hostBinary})`);
  }
} finally {
  server.close();
  rmSync(outDir, { recursive: true, force: true });
}
