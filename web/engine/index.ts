// The engine's one entry point for the page: await engineReady once, then call synchronously.
export { engineReady } from './api/runtime';
export { EngineError } from './api/engineError';
export * from './api/capability';
export * from './api/controlChart';
export * from './api/gcode';
export * from './api/gcodeWords';
export * from './api/cuttingData';
export * from './api/toolLife';
export * from './api/surfaceRoughness';
export * from './api/threadTables';
export * from './api/iso286';
export * from './api/partCost';
