// Set-up of the tests of whole views, on top of web/test-setup.ts: the engine is loaded before the
// first test, and after each test spies are restored and the store is back in its first state.
import { afterEach, beforeAll, vi } from 'vitest';
import { engineReady } from '../engine';
import { useAppStore } from '../shell/store';

const firstState = useAppStore.getState();

beforeAll(() => engineReady);

afterEach(() => {
  vi.restoreAllMocks();
  useAppStore.setState(firstState, true);
});
