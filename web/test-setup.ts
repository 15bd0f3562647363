// Set-up of every web unit test file.
import '@testing-library/jest-dom/vitest';
import { cleanup } from '@testing-library/react';
import { afterEach } from 'vitest';

// jsdom has no ResizeObserver; the chart containers only need one that never reports a size.
class SilentResizeObserver {
  observe(): void {}
  unobserve(): void {}
  disconnect(): void {}
}
globalThis.ResizeObserver ??= SilentResizeObserver as unknown as typeof ResizeObserver;

// Without vitest globals, Testing Library cannot register its own clean-up between tests; storage
// written by one test never reaches the next (files in the node environment have none).
afterEach(() => {
  cleanup();
  globalThis.localStorage?.clear();
});
