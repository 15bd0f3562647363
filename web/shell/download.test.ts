import { afterEach, describe, expect, it, vi } from 'vitest';
import { BLOB_URL_LIFETIME_MS, downloadBlob, downloadHref, type DownloadOutcome } from './download';

describe('downloadBlob in a plain browser', () => {
  afterEach(() => vi.restoreAllMocks());

  it('clicks a detached link with the name and releases the address only after the delay', async () => {
    vi.useFakeTimers();
    const create = vi.fn(() => 'blob:zorv/1');
    const revoke = vi.fn();
    Object.assign(URL, { createObjectURL: create, revokeObjectURL: revoke });
    const clicks: HTMLAnchorElement[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicks.push(this);
    });

    const outcome = await downloadBlob(new Blob(['x']), 'teklif_mektubu_<Flanş>.pdf');

    expect(outcome).toEqual({ saved: true, fileName: 'teklif_mektubu_<Flanş>.pdf' });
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

describe('downloads in the host window', () => {
  afterEach(() => {
    delete (window as { meridexDownloads?: unknown }).meridexDownloads;
    vi.restoreAllMocks();
  });

  it('hand the blob or address to the host and give back its outcome, clicking no link', async () => {
    const failed: DownloadOutcome = { saved: false, reason: 'salt okunur klasör' };
    const save = vi
      .fn()
      .mockResolvedValueOnce({ saved: true, fileName: 'rapor (1).pdf' })
      .mockResolvedValueOnce(failed);
    Object.assign(window, { meridexDownloads: { save } });
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click');
    const blob = new Blob(['%PDF']);

    expect(await downloadBlob(blob, 'rapor.pdf')).toEqual({ saved: true, fileName: 'rapor (1).pdf' });
    expect(await downloadHref('data:image/png;base64,AA==', 'grafik\n.png')).toEqual(failed);
    expect(save.mock.calls).toEqual([
      [blob, 'rapor.pdf'],
      ['data:image/png;base64,AA==', 'grafik_.png'],
    ]);
    expect(click).not.toHaveBeenCalled();
  });
});
