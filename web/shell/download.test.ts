import { afterEach, describe, expect, it, vi } from 'vitest';
import { BLOB_URL_LIFETIME_MS, downloadBlob } from './download';

describe('downloadBlob', () => {
  afterEach(() => vi.restoreAllMocks());

  it('clicks a detached link with the name and releases the address only after the delay', () => {
    vi.useFakeTimers();
    const create = vi.fn(() => 'blob:zorv/1');
    const revoke = vi.fn();
    Object.assign(URL, { createObjectURL: create, revokeObjectURL: revoke });
    const clicks: HTMLAnchorElement[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicks.push(this);
    });

    downloadBlob(new Blob(['x']), 'teklif_mektubu_<Flanş>.pdf');

    expect(clicks).toHaveLength(1);
    expect(clicks[0].download).toBe('teklif_mektubu_<Flanş>.pdf');
    expect(clicks[0].href).toBe('blob:zorv/1');
    expect(clicks[0].isConnected).toBe(false);
    vi.advanceTimersByTime(BLOB_URL_LIFETIME_MS - 1);
    expect(revoke).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(revoke).toHaveBeenCalledWith('blob:zorv/1');
    vi.useRealTimers();
  });
});
