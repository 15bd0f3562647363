import { afterEach, describe, expect, it, vi } from 'vitest';
import type { AppStore } from './appStoreState';
import { defaultReportMetadata } from './reportMetadata';
import { createSetReportMetadata } from './setReportMetadata';

function storeWith(state: Partial<AppStore>) {
  let current = { reportMetadata: { ...defaultReportMetadata }, ...state } as AppStore;
  const set = (partial: Partial<AppStore>) => {
    current = { ...current, ...partial };
  };
  return { setReportMetadata: createSetReportMetadata(set, () => current), state: () => current };
}

describe('setReportMetadata result', () => {
  afterEach(() => vi.restoreAllMocks());

  it('reports a stored write as true', () => {
    const store = storeWith({});
    expect(store.setReportMetadata({ operator: 'Can' })).toBe(true);
    expect(JSON.parse(localStorage.getItem('hlv_operator_meta')!).operator).toBe('Can');
  });

  it('reports a refused write as false, without throwing, and keeps the values for the page', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    const store = storeWith({});
    expect(store.setReportMetadata({ operator: 'Can' })).toBe(false);
    expect(store.state().reportMetadata.operator).toBe('Can');
  });
});
