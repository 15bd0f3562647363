// Serves a built folder (dist/ or a benchmark page) to the browsers of the tests and benchmarks:
// read once into memory, answered through playwright routes under a fixed origin or by an HTTP
// server on the loopback interface only.
//   node tests/support/servedFolder.mjs <folder>   (prints its origin, serves until stopped)
import { readFile, readdir } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const contentTypes = {
  '.html': 'text/html',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

async function readFiles(folder, prefix) {
  const files = new Map();
  for (const entry of await readdir(folder, { withFileTypes: true, recursive: true })) {
    if (!entry.isFile()) continue;
    const file = join(entry.parentPath, entry.name);
    files.set(prefix + relative(folder, file).split(sep).join('/'), await readFile(file));
  }
  return files;
}

// The page and every file its src/href attributes name under the prefix are there.
function isComplete(files, pagePath, prefix) {
  const page = files.get(pagePath)?.toString('utf8');
  if (page === undefined) return false;
  const referenced = [...page.matchAll(/(?:src|href)="([^"]+)"/g)].map((match) => match[1]);
  return referenced.filter((path) => path.startsWith(prefix)).every((path) => files.has(path));
}

/**
 * The files of `folder` under URL paths starting with `prefix`. The folder may be rebuilt by a
 * concurrent build: this waits (up to 10 s) until one complete tree around `page` can be read.
 * With `fallbackToPage`, unknown paths answer with the page, as the host does; else 404.
 */
export async function readServedFolder(folder, { page = 'index.html', prefix = '/', fallbackToPage = false } = {}) {
  const pagePath = prefix + page;
  for (let attempt = 0; attempt < 20; attempt += 1) {
    const files = await readFiles(folder, prefix).catch(() => new Map());
    if (isComplete(files, pagePath, prefix)) return { files, pagePath, fallbackToPage };
    await new Promise((done) => setTimeout(done, 500));
  }
  throw new Error(`No complete build in ${folder} (${page} and its files): build it first.`);
}

/** The answer to a request path: status, body and content type. */
export function answer(served, pathname) {
  let path = pathname === served.pagePath.replace(/[^/]*$/, '') ? served.pagePath : pathname;
  try {
    path = decodeURIComponent(path);
  } catch {
    // A malformed escape names no file.
  }
  if (!served.files.has(path)) {
    if (!served.fallbackToPage) return { status: 404, body: Buffer.alloc(0), contentType: 'text/plain' };
    path = served.pagePath;
  }
  return { status: 200, body: served.files.get(path), contentType: contentTypes[extname(path)] ?? 'text/html' };
}

/** Answers the requests of a playwright browser context to `origin` from the served folder. */
export function routeServedFolder(context, origin, served) {
  const prefix = served.pagePath.replace(/[^/]*$/, '');
  return context.route(`${origin}${prefix}**`, (route) =>
    route.fulfill(answer(served, new URL(route.request().url()).pathname)),
  );
}

/** An HTTP server on 127.0.0.1, on a free port, answering from the served folder. */
export async function serveOverHttp(served) {
  const server = createServer((request, response) => {
    const { status, body, contentType } = answer(served, new URL(request.url, 'http://127.0.0.1').pathname);
    response.writeHead(status, { 'Content-Type': contentType });
    response.end(body);
  });
  await new Promise((listening, failed) => {
    server.once('error', failed);
    server.listen(0, '127.0.0.1', listening);
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    pageUrl: origin + served.pagePath,
    close: () => new Promise((closed) => server.close(closed)),
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node tests/support/servedFolder.mjs <folder>');
    process.exit(2);
  }
  const server = await serveOverHttp(await readServedFolder(folder, { fallbackToPage: true }));
  console.log(server.origin);
}
