import type { StorageVerdict } from '../persistence/storageHealth';
import type { ThemeId } from '../theme/themeId';
import type { CostRestorePayload, MachiningParameters, SpcLimitsPayload, SpcRestorePayload } from './handOverPayloads';
import type { ModuleKey } from './moduleKey';
import type { ReportMetadata } from './reportMetadata';

export interface AppStore {
  activeTab: ModuleKey;
  theme: ThemeId;
  sidebarExpanded: boolean;
  spcLimitsPayload: SpcLimitsPayload | null;
  spcRestorePayload: SpcRestorePayload | null;
  costRestorePayload: CostRestorePayload | null;
  /** feed, mm/rev */
  machiningFeedPayload: number | null;
  /** diameter, mm */
  machiningDiameterPayload: number | null;
  /** cutting speed, m/min */
  machiningVcPayload: number | null;
  /** minutes per part */
  gcodeCycleTimeMinutes: number | null;
  reportMetadata: ReportMetadata;

  setActiveTab: (tab: ModuleKey) => void;
  /** Resolves once the theme is stored and shown; rejects, changing nothing, when it cannot be kept. */
  setTheme: (theme: ThemeId) => Promise<void>;
  toggleSidebar: () => void;
  setSpcLimitsPayload: (payload: SpcLimitsPayload | null) => void;
  setSpcRestorePayload: (payload: SpcRestorePayload | null) => void;
  setCostRestorePayload: (payload: CostRestorePayload | null) => void;
  setMachiningFeedPayload: (feed: number | null) => void;
  setMachiningParameters: (parameters: MachiningParameters) => void;
  setGcodeCycleTimeMinutes: (minutes: number | null) => void;
  /**
   * Takes effect at once and never throws; resolves with whether the metadata will be kept (it
   * holds for this page either way).
   */
  setReportMetadata: (changes: Partial<ReportMetadata>) => Promise<StorageVerdict>;
}

export type AppStoreSet = (partial: Partial<AppStore>) => void;
export type AppStoreGet = () => AppStore;
