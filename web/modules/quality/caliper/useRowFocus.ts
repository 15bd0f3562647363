import { type FocusEvent, type KeyboardEvent, useCallback, useState } from 'react';
import type { CaliperReading } from './caliperReading';

const rowButtonSelector = '[data-reading-id]';

function readingIdOf(target: EventTarget | null): number | null {
  return target instanceof HTMLElement && target.dataset.readingId !== undefined
    ? Number(target.dataset.readingId)
    : null;
}

/** The button of the row below (1) or above (-1) the row of `button`, as shown. */
function rowButtonBeside(button: HTMLElement, step: 1 | -1): HTMLElement | null {
  const row = button.closest('tr');
  const beside = step === 1 ? row?.nextElementSibling : row?.previousElementSibling;
  return beside?.querySelector<HTMLElement>(rowButtonSelector) ?? null;
}

/**
 * Makes the reading list one Tab stop: only one row's button is in the Tab order (the row last
 * focused, else the newest), and the arrow keys move between the rows. With one stop per row,
 * 125 readings took 130 Tab presses to go round the desk.
 */
export function useRowFocus(readings: readonly CaliperReading[], onDelete: (id: number) => void) {
  const [focusedId, setFocusedId] = useState<number | null>(null);
  const tabbableId = readings.some((reading) => reading.id === focusedId)
    ? focusedId
    : (readings[readings.length - 1]?.id ?? null);

  const onKeyDown = useCallback((event: KeyboardEvent<HTMLElement>) => {
    const step = event.key === 'ArrowDown' ? 1 : event.key === 'ArrowUp' ? -1 : 0;
    if (step === 0 || readingIdOf(event.target) === null) return;
    event.preventDefault(); // the list would scroll instead
    rowButtonBeside(event.target as HTMLElement, step)?.focus();
  }, []);

  const onFocus = useCallback((event: FocusEvent<HTMLElement>) => {
    const id = readingIdOf(event.target);
    if (id !== null) setFocusedId(id);
  }, []);

  // A deleted row's focus goes to the row that takes its place, so the keyboard stays in the list.
  const deleteRow = useCallback(
    (id: number) => {
      const focused = document.activeElement;
      if (focused instanceof HTMLElement && readingIdOf(focused) === id) {
        (rowButtonBeside(focused, 1) ?? rowButtonBeside(focused, -1))?.focus();
      }
      onDelete(id);
    },
    [onDelete],
  );

  return { tabbableId, onKeyDown, onFocus, deleteRow };
}
