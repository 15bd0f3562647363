// A stand-in for the desktop host's storage check (web/shell/persistence/storageHealth.ts): every
// check answers with the verdict given, until the stand-in is taken away again.
import { afterEach, vi } from 'vitest';

type Verdict = { keeps: true } | { keeps: false; reason: string };

export function hostStorageAnswering(verdict: Verdict) {
  const check = vi.fn(async (_characters: number) => verdict);
  Object.defineProperty(window, 'meridexStorage', { value: { check }, configurable: true });
  return check;
}

afterEach(() => {
  delete (window as { meridexStorage?: unknown }).meridexStorage;
});
