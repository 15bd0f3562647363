import { afterEach, describe, expect, it, vi } from 'vitest';
import { BLOB_URL_LIFETIME_MS, downloadBlob, downloadHref, type DownloadOutcome } from './download';
import { safeDownloadName } from './downloadName';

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

describe('safeDownloadName', () => {
  it.each([
    ['spc_kalite_raporu_Flanş 50/60.pdf', 'spc_kalite_raporu_Flanş 50/60.pdf'],
    ['teklif\r\nmektubu.pdf', 'teklif__mektubu.pdf'],
    ['a\u0000b\u001F\u007F\u0085\u009F.png', 'a_b____.png'],
    ['\u202Efdp.exe', '_fdp.exe'],
    ['x\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069.pdf', 'x________.pdf'],
    ['\u2029\u2070.pdf', '_\u2070.pdf'],
    ['\u2027\u2028x.pdf', '\u2027_x.pdf'],
    ['a\u200Ab\u200B\u200C\u200D\u200E\u200F.pdf', 'a\u200Ab_____.pdf'],
    ['\uFEFFrapor\uFEFC.pdf', '_rapor\uFEFC.pdf'],
    ['\u2028', '_'],
    ['parça\uD800.pdf', 'parça_.pdf'],
    ['\uDC00ad\uD83D\uDE00.png', '_ad\uD83D\uDE00.png'],
    ['   ', 'indirme'],
    ['', 'indirme'],
    [' \u00A0 ', 'indirme'],
  ])('makes %j into %j', (name, safe) => {
    expect(safeDownloadName(name)).toBe(safe);
  });
});
