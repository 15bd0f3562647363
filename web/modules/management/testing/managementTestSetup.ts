// Shared set-up of the management view tests: animations off, the engine loaded, storage and store clean.
import { cleanup } from '@testing-library/react';
import { MotionGlobalConfig } from 'framer-motion';
import { afterEach, beforeAll, vi } from 'vitest';
import { engineReady } from '../../../engine';
import { defaultReportMetadata, useAppStore } from '../../../shell/store';

MotionGlobalConfig.skipAnimations = true;

beforeAll(() => engineReady);

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  localStorage.clear();
  useAppStore.setState({
    activeTab: 'HOME',
    spcRestorePayload: null,
    costRestorePayload: null,
    gcodeCycleTimeMinutes: null,
    reportMetadata: { ...defaultReportMetadata },
  });
});
