// The engine's one entry point for the page: await engineReady once, then call synchronously.
export { engineReady } from './api/runtime';
export * from './api/capability';
export * from './api/controlChart';
