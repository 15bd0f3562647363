// Stand-ins for the desktop host's storage check (web/shell/persistence/storageHealth.ts), which
// answers every check with the verdict given until it is taken away again, and for a web engine
// that drops a write.
import { afterEach, vi } from 'vitest';

type Verdict = { keeps: true } | { keeps: false; reason: string };

export function hostStorageAnswering(verdict: Verdict) {
  const check = vi.fn(async (_characters: number) => verdict);
  Object.defineProperty(window, 'meridexStorage', { value: { check }, configurable: true });
  return check;
}

/**
 * A web engine whose database refuses the write (a read-only file, a lock that fails): the page's
 * own copy shows the new value until the engine's answer takes it back a moment later.
 */
export function engineTakingBackWrites() {
  const realSetItem = Storage.prototype.setItem;
  return vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
    const before = this.getItem(key);
    realSetItem.call(this, key, value);
    queueMicrotask(() => (before === null ? this.removeItem(key) : realSetItem.call(this, key, before)));
  });
}

afterEach(() => {
  delete (window as { meridexStorage?: unknown }).meridexStorage;
});
