// Shared set-up of the quality view tests: charts get a size-less observer, the store starts clean.
import { cleanup } from '@testing-library/react';
import { MotionGlobalConfig } from 'framer-motion';
import { afterEach, beforeAll } from 'vitest';
import { engineReady } from '../../../engine';
import { useAppStore } from '../../../shell/store';

MotionGlobalConfig.skipAnimations = true;

class SilentResizeObserver {
  observe(): void {}
  unobserve(): void {}
  disconnect(): void {}
}
globalThis.ResizeObserver ??= SilentResizeObserver as unknown as typeof ResizeObserver;

beforeAll(() => engineReady);

afterEach(() => {
  cleanup();
  localStorage.clear();
  useAppStore.setState({ activeTab: 'SPC', spcLimitsPayload: null, spcRestorePayload: null });
});
