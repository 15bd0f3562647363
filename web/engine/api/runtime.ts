// Loads the WebAssembly engine once and gives the api files typed access to its functions and to
// the tables generated from it at build time.
import type { EngineFunctionName, EngineFunctions, EngineModule } from '../bindings/engineModule';
import createEngineModule from '../generated/engine.mjs';
import generatedTables from '../generated/tables.json';
import { EngineError } from './engineError';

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

/**
 * Calls the engine function `name` with the argument types its binding declares. A refused input
 * arrives as an EngineError with the Turkish message, any other fault of the engine as an Error.
 */
export function callEngine<Name extends EngineFunctionName>(
  name: Name,
  ...args: Parameters<EngineFunctions[Name]>
): ReturnType<EngineFunctions[Name]> {
  const engine = loadedEngine();
  const result = (engine[name] as (...values: unknown[]) => ReturnType<EngineFunctions[Name]>)(...args);
  // The binding returns normally and leaves its fault behind: an exception thrown through the wasm
  // frames would keep their handles and their stack.
  const fault = engine.engineFault;
  if (fault) {
    engine.engineFault = undefined;
    throw fault.refusal ? new EngineError(fault.message) : new Error(fault.message);
  }
  return result;
}

function deepFreeze<T>(value: T): T {
  if (value !== null && typeof value === 'object') {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

/** The names of the engine's tables: `name` for each function `table_<name>`. */
export type EngineTableName = {
  [Function in EngineFunctionName]: Function extends `table_${infer Table}` ? Table : never;
}[EngineFunctionName];

/** The table written by the engine's `table_<name>` function, frozen, in table order. */
export function frozenTable<T>(name: EngineTableName): T {
  const tables = generatedTables as Record<string, unknown>;
  if (!(name in tables)) throw new Error(`Hesap motoru tablosu "${name}" üretilmemiş.`);
  return deepFreeze(tables[name]) as T;
}
