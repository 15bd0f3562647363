// sonner 1.7 names every toast's close button "Close toast", and its Toaster hands no label of its
// own down to the toasts; so the buttons are renamed as they appear, for screen readers.
import { useEffect, type RefObject } from 'react';

export const toastCloseLabel = 'Kapat';

/** Keeps the accessible name of every close button inside the toaster at "Kapat". */
export function useToastCloseLabel(toaster: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    const root = toaster.current;
    if (!root) return;
    const rename = () => {
      for (const button of root.querySelectorAll('button[data-close-button]')) {
        // Only when it differs: the observer also sees this very change.
        if (button.getAttribute('aria-label') !== toastCloseLabel) button.setAttribute('aria-label', toastCloseLabel);
      }
    };
    rename();
    const observer = new MutationObserver(rename);
    observer.observe(root, { childList: true, subtree: true, attributes: true, attributeFilter: ['aria-label'] });
    return () => observer.disconnect();
  }, [toaster]);
}
