export { useAppStore } from './appStore';
export type { AppStore } from './appStoreState';
export type { ModuleKey } from './moduleKey';
export { defaultReportMetadata, type ReportMetadata } from './reportMetadata';
export type { CostRestorePayload, MachiningParameters, SpcLimitsPayload, SpcRestorePayload } from './handOverPayloads';
export type { CostArchiveData, CostForm, SpcArchiveData, SpcFormTexts, StoredCostForm } from './formRecords';
