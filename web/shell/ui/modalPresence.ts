// Which modal dialogs are open, so the frame can keep its toasts off their headers (the caliper
// desk's sound switch and close button sit where the toaster's top-right stack would cover them).
import { useEffect, useSyncExternalStore } from 'react';

let openModals = 0;
const listeners = new Set<() => void>();

function changeOpenModals(delta: number) {
  openModals += delta;
  for (const listener of listeners) listener();
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Counts the calling dialog as open while `open` is true and it is mounted. */
export function useModalPresence(open: boolean): void {
  useEffect(() => {
    if (!open) return;
    changeOpenModals(1);
    return () => changeOpenModals(-1);
  }, [open]);
}

/** True while at least one modal dialog is open. */
export function useAnyModalOpen(): boolean {
  return useSyncExternalStore(subscribe, () => openModals > 0);
}
