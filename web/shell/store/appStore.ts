import { create } from 'zustand';
import { oneAfterAnother } from '../oneAfterAnother';
import { loadReportMetadata } from '../persistence/reportMetadataStorage';
import { loadTheme, writeTheme } from '../persistence/themeStorage';
import { applyThemeClass } from '../theme/applyThemeClass';
import type { AppStore } from './appStoreState';
import { createSetMachiningParameters } from './setMachiningParameters';
import { createSetReportMetadata } from './setReportMetadata';

// Theme changes follow one another, so the last choice is the one shown and stored.
const themeChangesInOrder = oneAfterAnother();

/** The one global store; components read it through selectors (the lint requires one), so each re-renders only for what it reads. */
export const useAppStore = create<AppStore>()((set, get) => ({
  activeTab: 'HOME',
  theme: loadTheme(),
  sidebarExpanded: true,
  spcLimitsPayload: null,
  spcRestorePayload: null,
  costRestorePayload: null,
  machiningFeedPayload: null,
  machiningDiameterPayload: null,
  machiningVcPayload: null,
  gcodeCycleTimeMinutes: null,
  reportMetadata: loadReportMetadata(),

  setActiveTab: (activeTab) => set({ activeTab }),
  setTheme: (theme) => {
    // Stored first: if storage refuses, the StorageRefusal leaves the class and the state untouched.
    return themeChangesInOrder(async () => {
      await writeTheme(theme);
      applyThemeClass(theme);
      set({ theme });
    });
  },
  toggleSidebar: () => set({ sidebarExpanded: !get().sidebarExpanded }),
  setSpcLimitsPayload: (spcLimitsPayload) => set({ spcLimitsPayload }),
  setSpcRestorePayload: (spcRestorePayload) => set({ spcRestorePayload }),
  setCostRestorePayload: (costRestorePayload) => set({ costRestorePayload }),
  setMachiningFeedPayload: (machiningFeedPayload) => set({ machiningFeedPayload }),
  setMachiningParameters: createSetMachiningParameters(set),
  setGcodeCycleTimeMinutes: (gcodeCycleTimeMinutes) => set({ gcodeCycleTimeMinutes }),
  setReportMetadata: createSetReportMetadata(set, get),
}));
