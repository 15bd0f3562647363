import type { AppStore, AppStoreSet } from './appStoreState';

/** One update; a member that is absent or undefined keeps its payload, null clears it. */
export function createSetMachiningParameters(set: AppStoreSet): AppStore['setMachiningParameters'] {
  return ({ d, f, vc }) => {
    const changes: Partial<AppStore> = {};
    if (d !== undefined) changes.machiningDiameterPayload = d;
    if (f !== undefined) changes.machiningFeedPayload = f;
    if (vc !== undefined) changes.machiningVcPayload = vc;
    set(changes);
  };
}
