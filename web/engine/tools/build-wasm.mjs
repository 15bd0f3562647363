#!/usr/bin/env node
// Builds the engine's WebAssembly module (generated/engine.mjs, one ES module with the wasm inlined)
// from src/*.cpp and bindings/*.cpp, then writes generated/tables.json from every `table_<name>`
// function of the module. Objects are cached by content, so an unchanged tree links nothing and a
// repeated run costs a few hashes. Outputs are written to a temporary name and renamed, so
// concurrent builds of the same tree never see half a file.
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readFile, readdir, rename, rm, stat, symlink, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const engineDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const outDir = path.join(engineDir, 'generated');
const objDir = path.join(outDir, 'obj');
const moduleFile = path.join(outDir, 'engine.mjs');
const tablesFile = path.join(outDir, 'tables.json');
const stampFile = path.join(outDir, 'engine.stamp');

// Header-only libraries from Debian's /usr/include, reached through links in a folder of their own
// (the whole of /usr/include would mix glibc headers into emscripten's libc).
const systemHeaderDir = path.join(outDir, 'system-include');
const systemHeaderLibraries = ['fast_float'];

// The project's one warning set, shared with the native builds.
const warningFlags = (await readFile(path.join(engineDir, '..', '..', 'cmake', 'compiler-warnings.txt'), 'utf8'))
  .split('\n')
  .map((line) => line.trim())
  .filter(Boolean);
const compileFlags = [
  '-O2',
  '-std=c++20',
  '-fexceptions',
  ...warningFlags,
  '-I',
  path.join(engineDir, 'include'),
  '-isystem',
  systemHeaderDir,
];
const linkFlags = [
  '-O2',
  '-fexceptions',
  '--bind',
  '-sMODULARIZE=1',
  '-sEXPORT_ES6=1',
  '-sSINGLE_FILE=1',
  '-sENVIRONMENT=web',
  '-sALLOW_MEMORY_GROWTH=1',
];
// Debian's emscripten finds its acorn module only there.
const emEnv = { ...process.env, NODE_PATH: ['/usr/share/nodejs', process.env.NODE_PATH].filter(Boolean).join(':') };

const sha = (...parts) => {
  const h = createHash('sha256');
  for (const part of parts) h.update(part).update('\0');
  return h.digest('hex').slice(0, 20);
};

async function filesIn(dir, extensions, { recursive = false } = {}) {
  if (!existsSync(dir)) return [];
  const entries = await readdir(dir, { withFileTypes: true, recursive });
  return entries
    .filter((e) => e.isFile() && extensions.some((ext) => e.name.endsWith(ext)))
    .map((e) => path.join(e.parentPath ?? e.path, e.name))
    .sort();
}

function run(command, args) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { env: emEnv, stdio: ['ignore', 'inherit', 'inherit'] });
    child.on('error', (e) => reject(new Error(`${command} could not start (${e.message}); install emscripten`)));
    child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`${command} failed (${code})`))));
  });
}

async function inParallel(jobs, limit) {
  let next = 0;
  const worker = async () => {
    while (next < jobs.length) await jobs[next++]();
  };
  await Promise.all(Array.from({ length: Math.min(limit, jobs.length) }, worker));
}

const temporary = (file) => `${file}.${process.pid}.tmp`;

async function writeAtomically(file, text) {
  await writeFile(temporary(file), text);
  await rename(temporary(file), file);
}

// Every object depends on every header: the engine is small, and a header edit is rare.
async function compileAll(sources) {
  const headers = [
    ...(await filesIn(path.join(engineDir, 'include'), ['.hpp', '.h'], { recursive: true })),
    ...(await filesIn(path.join(engineDir, 'src'), ['.hpp', '.h'])),
    ...(await filesIn(path.join(engineDir, 'bindings'), ['.hpp', '.h'])),
  ];
  const headerKey = sha(...(await Promise.all(headers.map(async (h) => h + (await readFile(h, 'utf8'))))));
  const objects = [];
  const jobs = [];
  for (const source of sources) {
    const relative = path.relative(engineDir, source);
    const key = sha(compileFlags.join(' '), headerKey, relative, await readFile(source, 'utf8'));
    const object = path.join(objDir, `${relative.replaceAll(path.sep, '_')}.${key}.o`);
    objects.push(object);
    if (existsSync(object)) continue;
    jobs.push(async () => {
      console.log(`em++ ${relative}`);
      await run('em++', [...compileFlags, '-c', source, '-o', temporary(object)]);
      await rename(temporary(object), object);
    });
  }
  await inParallel(jobs, availableParallelism());
  return objects;
}

// Objects of earlier versions of the sources, once a concurrent build of another tree state can
// no longer be linking them.
const staleObjectAgeMs = 24 * 3600 * 1000;

async function pruneObjects(objects) {
  const current = new Set(objects.map((o) => path.basename(o)));
  for (const name of await readdir(objDir)) {
    const file = path.join(objDir, name);
    if (!name.endsWith('.o') || current.has(name)) continue;
    const { mtimeMs } = await stat(file);
    if (Date.now() - mtimeMs > staleObjectAgeMs) await rm(file, { force: true });
  }
}

async function writeTables(key) {
  const { default: createEngineModule } = await import(`${pathToFileURL(moduleFile).href}?v=${key}`);
  const engine = await createEngineModule();
  const tables = {};
  for (const name of Object.keys(engine)
    .filter((n) => n.startsWith('table_'))
    .sort()) {
    tables[name.slice('table_'.length)] = JSON.parse(engine[name]());
  }
  await writeAtomically(tablesFile, `${JSON.stringify(tables, null, 2)}\n`);
}

async function linkSystemHeaders() {
  await mkdir(systemHeaderDir, { recursive: true });
  for (const library of systemHeaderLibraries) {
    const link = path.join(systemHeaderDir, library);
    if (!existsSync(link)) await symlink(path.join('/usr/include', library), link).catch(() => {});
  }
}

async function main() {
  await mkdir(objDir, { recursive: true });
  await linkSystemHeaders();
  // The same sources as CMake's non-recursive glob of src/, plus the bindings.
  const sources = [
    ...(await filesIn(path.join(engineDir, 'src'), ['.cpp'])),
    ...(await filesIn(path.join(engineDir, 'bindings'), ['.cpp'])),
  ];
  const objects = await compileAll(sources);
  const key = sha(linkFlags.join(' '), ...objects.map((o) => path.basename(o)));
  const upToDate =
    existsSync(moduleFile) &&
    existsSync(tablesFile) &&
    existsSync(path.join(outDir, 'engine.d.mts')) &&
    existsSync(stampFile) &&
    (await readFile(stampFile, 'utf8')) === key;
  if (upToDate) return;
  console.log('em++ link engine.mjs');
  await run('em++', [...linkFlags, ...objects, '-o', temporary(moduleFile)]);
  await rename(temporary(moduleFile), moduleFile);
  await copyFile(path.join(engineDir, 'tools', 'engine-module.d.mts'), path.join(outDir, 'engine.d.mts'));
  await writeTables(key);
  await pruneObjects(objects);
  await writeAtomically(stampFile, key);
}

main().catch((e) => {
  console.error(`build:engine: ${e.message}`);
  process.exit(1);
});
