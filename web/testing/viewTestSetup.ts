// Set-up of the tests of whole views, on top of web/test-setup.ts: the engine is loaded before the
// first test; each test starts with spies and module mocks without calls (the toast spies of a
// vi.mock('…/shell/toast') among them) and a clipboard whose writes succeed; after each test timers
// are real again, spies and stubbed globals are restored and the store is back in its first state.
import { afterEach, beforeAll, beforeEach, vi } from 'vitest';
import { engineReady } from '../engine';
import { useAppStore } from '../shell/store';

export { kpiTile, type KpiTileTexts } from './kpiTile';

const firstState = useAppStore.getState();

/** The clipboard's write of every view test; a test may make it fail or take the clipboard away. */
export const clipboardWriteText = vi.fn<(text: string) => Promise<void>>();

beforeAll(() => engineReady);

beforeEach(() => {
  vi.clearAllMocks();
  clipboardWriteText.mockReset().mockResolvedValue(undefined);
  Object.defineProperty(navigator, 'clipboard', { value: { writeText: clipboardWriteText }, configurable: true });
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  useAppStore.setState(firstState, true);
});
