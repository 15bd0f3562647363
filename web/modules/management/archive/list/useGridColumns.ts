import { useSyncExternalStore } from 'react';

/** Card columns at the window's width: one below 768 px, two from 768 px, three from 1024 px. */
export function gridColumnsAt(widthPx: number): number {
  if (widthPx >= 1024) return 3;
  return widthPx >= 768 ? 2 : 1;
}

function subscribe(onChange: () => void): () => void {
  window.addEventListener('resize', onChange);
  return () => window.removeEventListener('resize', onChange);
}

export function useGridColumns(): number {
  return useSyncExternalStore(subscribe, () => gridColumnsAt(window.innerWidth));
}
