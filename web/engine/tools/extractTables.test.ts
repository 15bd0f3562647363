// @vitest-environment node
// The build step that writes generated/tables.json, run as the build runs it, on stand-in modules.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';

const script = fileURLToPath(new URL('./extract-tables.mjs', import.meta.url));
let dir = '';

beforeEach(() => {
  dir = mkdtempSync(path.join(tmpdir(), 'extract-tables-'));
});
afterEach(() => rmSync(dir, { recursive: true, force: true }));

// A module shaped like the engine's: a default factory resolving to an object of functions.
function standInModule(functions: Record<string, string>): string {
  const members = Object.entries(functions)
    .map(([name, body]) => `${name}: () => ${body}`)
    .join(',\n');
  const file = path.join(dir, 'engine.mjs');
  writeFileSync(file, `export default async () => ({\n${members}\n});\n`);
  return file;
}

function extract(moduleFile: string, tablesFile: string) {
  return spawnSync(process.execPath, [script, moduleFile, tablesFile], { encoding: 'utf8' });
}

describe('extract-tables', () => {
  it('writes every table_<name> function under its name, in name order, and nothing else', () => {
    const moduleFile = standInModule({
      table_zeta: `'[1, 2]'`,
      table_alpha: `'{"M6": 1}'`,
      analyzeGcode: `'not a table'`,
    });
    const tablesFile = path.join(dir, 'tables.json');
    execFileSync(process.execPath, [script, moduleFile, tablesFile]);
    const text = readFileSync(tablesFile, 'utf8');
    expect(JSON.parse(text)).toEqual({ alpha: { M6: 1 }, zeta: [1, 2] });
    expect(Object.keys(JSON.parse(text))).toEqual(['alpha', 'zeta']);
  });

  it.each([
    ['a table that is not JSON', { table_good: `'[]'`, table_broken: `'{oops'` }, 'table_broken'],
    ['a module without tables', { analyzeGcode: `'{}'` }, 'no table_<name> function'],
    ['a table that throws', { table_failing: `(() => { throw new Error('kaputt'); })()` }, 'kaputt'],
  ])('fails on %s, naming the cause, and keeps the previous tables', (_case, functions, cause) => {
    const moduleFile = standInModule(functions);
    const tablesFile = path.join(dir, 'tables.json');
    writeFileSync(tablesFile, '{"previous": true}\n');
    const result = extract(moduleFile, tablesFile);
    expect(result.status).toBe(1);
    expect(result.stderr).toContain(cause);
    expect(readFileSync(tablesFile, 'utf8')).toBe('{"previous": true}\n');
    expect(readdirSync(dir).sort()).toEqual(['engine.mjs', 'tables.json']);
  });
});
