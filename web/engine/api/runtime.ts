// Loads the WebAssembly engine once and gives the api files typed access to its functions and to
// the tables generated from it at build time.
import createEngineModule, { type EngineModule } from '../generated/engine.mjs';
import generatedTables from '../generated/tables.json';

let engineModule: EngineModule | undefined;

/** Resolves once the engine is instantiated; the page awaits it before its first render. */
export const engineReady: Promise<void> = createEngineModule().then((module) => {
  engineModule = module;
});
// The page reports a rejection where it awaits this; nobody else should see it as unhandled.
engineReady.catch(() => undefined);

/** The raw module; before engineReady has resolved, a clear Error. */
export function loadedEngine(): EngineModule {
  if (!engineModule) {
    throw new Error('Hesap motoru henüz yüklenmedi: engineReady tamamlanmadan çağrıldı.');
  }
  return engineModule;
}

/** Calls the engine function `name`; a C++ refusal arrives as an Error with its Turkish message. */
export function callEngine<Result>(name: string, ...args: unknown[]): Result {
  const fn = loadedEngine()[name];
  if (typeof fn !== 'function') throw new Error(`Hesap motorunda "${name}" işlevi yok.`);
  return fn(...args) as Result;
}

function deepFreeze<T>(value: T): T {
  if (value !== null && typeof value === 'object') {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

/** The table written by the engine's `table_<name>` function, frozen, in table order. */
export function frozenTable<T>(name: string): T {
  const tables = generatedTables as Record<string, unknown>;
  if (!(name in tables)) throw new Error(`Hesap motoru tablosu "${name}" üretilmemiş.`);
  return deepFreeze(tables[name]) as T;
}
