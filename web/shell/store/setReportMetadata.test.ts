import { afterEach, describe, expect, it, vi } from 'vitest';
import { hostStorageAnswering } from '../../testing/hostStorage';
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

  it('resolves as kept once written, and asks the host with the length of the stored text', async () => {
    const check = hostStorageAnswering({ keeps: true });
    const store = storeWith({});
    expect(await store.setReportMetadata({ operator: 'Can' })).toEqual({ keeps: true });
    const text = localStorage.getItem('hlv_operator_meta')!;
    expect(JSON.parse(text).operator).toBe('Can');
    expect(check).toHaveBeenCalledWith(text.length);
  });

  it('resolves with the Turkish reason, without throwing, and keeps the values for the page', async () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    const store = storeWith({});
    expect(await store.setReportMetadata({ operator: 'Can' })).toEqual({
      keeps: false,
      reason: 'yerel depolama alanı dolu',
    });
    expect(store.state().reportMetadata.operator).toBe('Can');
  });

  it('resolves as not kept when the host says its folder cannot keep what was written', async () => {
    hostStorageAnswering({ keeps: false, reason: 'diskte yer kalmadı' });
    const store = storeWith({});
    expect(await store.setReportMetadata({ lot: 'L-7' })).toEqual({ keeps: false, reason: 'diskte yer kalmadı' });
    expect(store.state().reportMetadata.lot).toBe('L-7');
  });
});
