#!/usr/bin/env node
// Writes the page's constant tables (generated/tables.json) from every `table_<name>` function of
// the engine module: { "<name>": <parsed JSON of table_<name>()>, … } in name order. The file is
// written under a temporary name and renamed, so a reader never sees half of it and a failed run
// leaves the previous file in place.
import { rename, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [, , moduleFile, tablesFile] = process.argv;
if (!moduleFile || !tablesFile) {
  console.error('usage: extract-tables.mjs <engine.mjs> <tables.json>');
  process.exit(2);
}

async function readTables() {
  const { default: createEngineModule } = await import(pathToFileURL(path.resolve(moduleFile)).href);
  const engine = await createEngineModule();
  const names = Object.keys(engine)
    .filter((name) => name.startsWith('table_'))
    .sort();
  if (names.length === 0) throw new Error(`${moduleFile} has no table_<name> function`);
  const tables = {};
  for (const name of names) {
    try {
      tables[name.slice('table_'.length)] = JSON.parse(engine[name]());
    } catch (e) {
      throw new Error(`${name}: ${e.message}`);
    }
  }
  return tables;
}

async function writeAtomically(file, text) {
  const temporary = `${file}.${process.pid}.tmp`;
  try {
    await writeFile(temporary, text);
    await rename(temporary, file);
  } finally {
    await rm(temporary, { force: true });
  }
}

try {
  const tables = await readTables();
  await writeAtomically(tablesFile, `${JSON.stringify(tables, null, 2)}\n`);
} catch (e) {
  console.error(`extract-tables: ${e.message}`);
  process.exit(1);
}
