// Type of the module that tools/build-wasm.mjs writes to generated/engine.mjs (copied beside it).
// The functions are typed where they are wrapped, in web/engine/api/*.ts.
export type EngineModule = Record<string, unknown>;

declare function createEngineModule(options?: Record<string, unknown>): Promise<EngineModule>;
export default createEngineModule;
