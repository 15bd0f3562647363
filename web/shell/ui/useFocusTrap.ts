// Keeps the keyboard inside an open modal dialog: its first field (or the dialog) takes the focus
// when it opens, Tab and Shift+Tab go round its own controls, a focus that lands outside is brought
// back, and when the dialog closes the focus returns to where it was (the button that opened it).
import { type RefObject, useEffect, useRef } from 'react';

const focusableSelector = 'a[href], button, input, select, textarea, [tabindex], [contenteditable="true"]';

/** The controls that Tab reaches inside `container`, in document order. */
function tabbableControls(container: HTMLElement): HTMLElement[] {
  return [...container.querySelectorAll<HTMLElement>(focusableSelector)].filter(
    (element) =>
      element.tabIndex >= 0 &&
      !element.matches(':disabled, input[type="hidden"]') &&
      !element.closest('[hidden], [inert]') &&
      // Controls inside a collapsed or hidden part take no focus; where the check is missing, all count.
      (typeof element.checkVisibility !== 'function' || element.checkVisibility()),
  );
}

/**
 * WebKitGTK names Shift+Tab "Unidentified" (GTK reports it as the key ISO_Left_Tab); only its
 * code says it is the Tab key.
 */
function isTabKey(event: KeyboardEvent): boolean {
  return event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
}

/**
 * Traps the focus in the element of the returned ref while `active` is true; `firstField` takes
 * the focus on opening. The element needs tabIndex -1: without such a field it holds the focus
 * itself until a control inside it is chosen.
 */
export function useFocusTrap<T extends HTMLElement>(active: boolean, firstField?: RefObject<HTMLElement | null>) {
  const dialogRef = useRef<T>(null);

  useEffect(() => {
    const dialog = dialogRef.current;
    if (!active || !dialog) return;
    const returnTo = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    if (!dialog.contains(document.activeElement)) {
      const field = firstField?.current;
      (field && dialog.contains(field) ? field : dialog).focus({ preventScroll: true });
    }

    const onKeyDown = (event: KeyboardEvent) => {
      if (!isTabKey(event) || event.defaultPrevented) return;
      const controls = tabbableControls(dialog);
      const current = document.activeElement;
      const onEdge = event.shiftKey ? controls[0] : controls[controls.length - 1];
      // From the dialog itself or from outside, Tab enters at the first control, Shift+Tab at the last.
      const outside = current === dialog || !(current instanceof Node) || !dialog.contains(current);
      if (controls.length === 0) {
        event.preventDefault();
        dialog.focus({ preventScroll: true });
      } else if (outside || current === onEdge) {
        event.preventDefault();
        (event.shiftKey ? controls[controls.length - 1] : controls[0]).focus();
      }
    };
    const onFocusIn = (event: FocusEvent) => {
      if (event.target instanceof Node && !dialog.contains(event.target)) dialog.focus({ preventScroll: true });
    };
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('focusin', onFocusIn);
    return () => {
      document.removeEventListener('keydown', onKeyDown);
      document.removeEventListener('focusin', onFocusIn);
      if (returnTo?.isConnected) returnTo.focus({ preventScroll: true });
      // A dialog that is only hidden keeps no focus when there is nothing to give it back to.
      if (document.activeElement instanceof HTMLElement && dialog.contains(document.activeElement)) {
        document.activeElement.blur();
      }
    };
  }, [active, firstField]);

  return dialogRef;
}
