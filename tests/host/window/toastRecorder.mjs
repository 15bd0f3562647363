// Every toast the page shows from now on, also those already gone when the test looks; a toast
// shown twice is recorded twice.
import { clickWhenShown } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

/** Starts (or restarts) the record of shown toasts in the session's page. */
export const recordToasts = (session) =>
  session.execute(`
    window.shownToasts = [];
    if (window.toastRecorder) return;
    const seen = new WeakSet();
    window.toastRecorder = new MutationObserver(() => {
      for (const toast of document.querySelectorAll('[data-sonner-toast]')) {
        if (seen.has(toast) || toast.textContent === '') continue;
        seen.add(toast);
        window.shownToasts.push(toast.textContent);
      }
    });
    window.toastRecorder.observe(document.body, { childList: true, subtree: true, characterData: true });`);

export const shownToasts = (session) => session.execute('return window.shownToasts;');

/**
 * Clicks the button and resolves with the first recorded toast that holds every expected part (a
 * toast of an earlier step may still be recorded).
 */
export async function toastAfterClicking(session, button, ...expected) {
  await clickWhenShown(session, button);
  return waitFor(`a toast with "${expected.join('" and "')}"`, async () =>
    (await shownToasts(session)).find((text) => expected.every((part) => text.includes(part))),
  );
}
