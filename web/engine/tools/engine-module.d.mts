// Type of the module that wasm.cmake writes to generated/engine.mjs (copied beside it);
// the declarations themselves sit beside the bindings.
import type { EngineModule } from '../bindings/engineModule';

export type { EngineModule };

declare function createEngineModule(options?: Record<string, unknown>): Promise<EngineModule>;
export default createEngineModule;
