import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { engineTakingBackWrites, hostStorageAnswering } from '../../testing/hostStorage';
import { downloadBlob } from '../download';
import { toast } from '../toast';
import {
  addArchiveRecord,
  archiveStorageKey,
  deleteArchiveRecord,
  exportArchiveBackup,
  importArchiveBackup,
  loadArchive,
  loadShownArchive,
  rescueUnreadableArchiveAtStart,
  type NewArchiveRecord,
} from './archive';
import { unreadableArchiveNotRescuedMessage } from './archiveStorage';
import { StorageRefusal } from './storageRefusal';

vi.mock('../download', () => ({ downloadBlob: vi.fn() }));
vi.mock('../toast');
const saved = { saved: true, fileName: 'hlv_arsiv_yedek.json' } as const;
const downloadMock = vi.mocked(downloadBlob);

const stored = () => localStorage.getItem(archiveStorageKey);
const store = (text: string) => localStorage.setItem(archiveStorageKey, text);

function spcRecord(title = 'Flanş Ø50'): NewArchiveRecord {
  return {
    type: 'SPC',
    title,
    badge: 'Cpk 1.10',
    summary: 'N=25 ölçüm | Ort=30.005 mm | PPM=484',
    data: {
      partName: title,
      nominal: '30.000',
      usl: '30.021',
      lsl: '29.980',
      measurementsText: '30.001\n30.005',
      result: { sampleSize: 25, cpk: 1.1 } as never,
    },
  };
}

const backupRecord = (id: string, title = id) => ({
  id,
  date: '01.02.2026 10:00',
  type: 'COST',
  title,
  badge: '670.15 ₺ / adet',
  summary: 'Parti: 50 adet',
  data: { partName: title, density: 7.85, result: { batchSize: 50 } },
});

async function downloadedFile(call = 0) {
  const [blob, name] = downloadMock.mock.calls[call];
  return { name, type: blob.type, text: await blob.text() };
}

beforeEach(() => {
  localStorage.clear();
  vi.clearAllMocks();
  downloadMock.mockReset();
  downloadMock.mockResolvedValue(saved);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('addArchiveRecord', () => {
  it('creates the key with one compact record, members in stored order, id and local date', async () => {
    vi.useFakeTimers({ now: new Date(2026, 2, 5, 4, 7, 30), toFake: ['Date'] });
    const saved = await addArchiveRecord(spcRecord());
    const text = stored()!;
    expect(text.startsWith('[{"type":"SPC","title":"Flanş Ø50","badge"')).toBe(true);
    expect(text).not.toMatch(/\\u|\n| {2}/);
    const [record] = JSON.parse(text);
    expect(Object.keys(record)).toEqual(['type', 'title', 'badge', 'summary', 'data', 'id', 'date']);
    expect(record.id).toMatch(new RegExp(`^ARC-${Date.now()}-[1-9]\\d\\d$`));
    expect(record.date).toBe('05.03.2026 04:07');
    expect(saved).toEqual(record);
  });

  it('puts the newest first, writes null for non-finite numbers and replaces a given id and date', async () => {
    const first = await addArchiveRecord(spcRecord('A'));
    const withNaN = spcRecord('B');
    Object.assign(withNaN.data.result, { cpk: Number.NaN, ppmTotal: Infinity });
    const second = await addArchiveRecord({ id: 'X', date: 'dün', ...withNaN } as NewArchiveRecord);
    const list = JSON.parse(stored()!);
    expect(list.map((r: { title: string }) => r.title)).toEqual(['B', 'A']);
    expect(list[0].data.result).toEqual({ sampleSize: 25, cpk: null, ppmTotal: null });
    expect(Object.keys(list[0]).slice(-2)).toEqual(['id', 'date']);
    expect(second.id).not.toBe('X');
    expect(second.id).not.toBe(first.id);
  });

  it('draws the random part again when the id is already stored', async () => {
    vi.useFakeTimers({ now: 1_700_000_000_000, toFake: ['Date'] });
    vi.spyOn(Math, 'random').mockReturnValue(0);
    store(JSON.stringify([backupRecord('ARC-1700000000000-100')]));
    const saved = await addArchiveRecord(spcRecord());
    expect(saved.id).toMatch(/^ARC-1700000000000-\d{3}$/);
    expect(saved.id).not.toBe('ARC-1700000000000-100');
  });

  it('raises a write the quota refuses with its Turkish reason and leaves the stored text as it was', async () => {
    store('[]');
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    const failure = addArchiveRecord(spcRecord());
    await expect(failure).rejects.toThrow(StorageRefusal);
    await expect(failure).rejects.toThrow('yerel depolama alanı dolu.');
    expect(stored()).toBe('[]');
  });

  it('asks the host with the length of the new text before writing, and writes nothing it refuses', async () => {
    store('[]');
    const check = hostStorageAnswering({ keeps: false, reason: 'diskte yer kalmadı' });
    await expect(addArchiveRecord(spcRecord())).rejects.toThrow('diskte yer kalmadı.');
    expect(stored()).toBe('[]');
    hostStorageAnswering({ keeps: true });
    const saved = await addArchiveRecord(spcRecord());
    expect(check.mock.calls[0][0]).toBe(JSON.stringify([saved]).length);
    expect(loadArchive()).toEqual([saved]);
  });
});

describe('a write the web engine takes back', () => {
  it.each([
    ['save', () => addArchiveRecord(spcRecord()), 'yerel depolama yazılanı tutmadı.'],
    ['delete', () => deleteArchiveRecord({ id: 'A' }), 'yerel depolama yazılanı tutmadı.'],
    [
      'import',
      () => importArchiveBackup(JSON.stringify([backupRecord('F1')])),
      'Arşiv yükleme başarısız: yerel depolama yazılanı tutmadı.',
    ],
  ])('fails the %s with the Turkish reason, though the host said yes', async (_action, write, message) => {
    const before = JSON.stringify([backupRecord('A')]);
    store(before);
    hostStorageAnswering({ keeps: true });
    engineTakingBackWrites();
    await expect(write()).rejects.toThrow(message);
    expect(stored()).toBe(before);
  });
});

describe('loadArchive', () => {
  it.each([
    ['absent', null],
    ['empty text', ''],
    ['not an array', '{"id":"A"}'],
    ['JSON null', 'null'],
  ])('reads %s as an empty list', async (_case, text) => {
    if (text !== null) store(text);
    expect(loadArchive()).toEqual([]);
    expect(console.error).not.toHaveBeenCalled();
  });

  it('reports text that is not JSON on the console and reads it as empty', async () => {
    store('{bozuk');
    expect(loadArchive()).toEqual([]);
    expect(console.error).toHaveBeenCalledWith('Arşiv okuma hatası:', expect.any(SyntaxError));
  });

  it('skips stored elements that are not objects without dropping them from storage', async () => {
    store(JSON.stringify([null, backupRecord('A'), 5, ['x'], backupRecord('B')]));
    expect(loadArchive().map((r) => r.id)).toEqual(['A', 'B']);
    await deleteArchiveRecord({ id: 'A' });
    expect(JSON.parse(stored()!)).toEqual([null, 5, ['x'], backupRecord('B')]);
  });
});

describe('deleteArchiveRecord', () => {
  it('removes every record with the id and returns how many went and the rest', async () => {
    store(JSON.stringify([backupRecord('A'), backupRecord('B'), backupRecord('A', 'ikinci')]));
    const { removed, left } = await deleteArchiveRecord({ id: 'A' });
    expect(removed).toBe(2);
    expect(left.map((r) => r.id)).toEqual(['B']);
    expect(JSON.parse(stored()!)).toEqual([backupRecord('B')]);
  });

  it('writes the list back unchanged for an unknown id and says that nothing went', async () => {
    const text = JSON.stringify([backupRecord('A')]);
    store(text);
    const { removed, left } = await deleteArchiveRecord({ id: 'Z' });
    expect(removed).toBe(0);
    expect(left).toHaveLength(1);
    expect(stored()).toBe(text);
  });

  // Storage of an older or foreign program: records without a usable id, between other elements.
  const noId = { ...backupRecord('x', 'kimliksiz'), id: undefined };
  const emptyId = { ...backupRecord('', 'boş kimlik') };
  const foreign = [7, noId, backupRecord('B'), emptyId, { ...emptyId, title: 'diğer boş' }];

  it.each([
    { record: noId, place: 0, left: [7, backupRecord('B'), emptyId, { ...emptyId, title: 'diğer boş' }] },
    { record: emptyId, place: 2, left: [7, noId, backupRecord('B'), { ...emptyId, title: 'diğer boş' }] },
  ])(
    'removes the record $record.title by its place among the records, nothing else',
    async ({ record, place, left }) => {
      store(JSON.stringify(foreign));
      const shown = loadArchive();
      expect(shown[place]).toEqual(JSON.parse(JSON.stringify(record)));
      expect((await deleteArchiveRecord({ place, record: shown[place] })).removed).toBe(1);
      expect(JSON.parse(stored()!)).toEqual(JSON.parse(JSON.stringify(left)));
    },
  );

  it('removes nothing by place when that place holds another record now', async () => {
    store(JSON.stringify(foreign));
    const shown = loadArchive();
    store(JSON.stringify([backupRecord('Yeni'), ...foreign]));
    expect((await deleteArchiveRecord({ place: 0, record: shown[0] })).removed).toBe(0);
    expect(loadArchive()).toHaveLength(5);
  });
});

describe('an unreadable stored archive', () => {
  const unreadable = ['{bozuk', '{"eski":"biçim"}'];

  it.each([
    ['save', () => addArchiveRecord(spcRecord())],
    ['delete', () => deleteArchiveRecord({ id: 'A' })],
    ['import', () => importArchiveBackup(JSON.stringify([backupRecord('A')]))],
  ])('is downloaded unchanged as a rescue file, and said so, before a %s writes over it', async (_action, write) => {
    for (const text of unreadable) {
      downloadMock.mockClear();
      vi.mocked(toast.info).mockClear();
      store(text);
      expect(loadArchive()).toEqual([]);
      expect(downloadMock).not.toHaveBeenCalled();
      await write();
      expect(downloadMock).toHaveBeenCalledTimes(1);
      const file = await downloadedFile();
      expect(file.text).toBe(text);
      expect(file.name).toMatch(/^hlv_arsiv_kurtarma_\d{4}-\d\d-\d\d\.json$/);
      expect(toast.info).toHaveBeenCalledWith(
        `Okunamayan eski arşiv, üzerine yazılmadan önce kurtarma dosyası olarak indirildi: ${saved.fileName}`,
      );
      expect(stored()).not.toBe(text);
      expect(Array.isArray(JSON.parse(stored()!))).toBe(true);
    }
  });

  it('stays in place, not downloaded, when an import is refused', async () => {
    store('{bozuk');
    await expect(importArchiveBackup('{}')).rejects.toThrow();
    expect(downloadMock).not.toHaveBeenCalled();
    expect(stored()).toBe('{bozuk');
  });

  it.each([
    ['save', () => addArchiveRecord(spcRecord())],
    ['delete', () => deleteArchiveRecord({ id: 'A' })],
  ])('survives a %s byte for byte when its backup does not land', async (_action, write) => {
    const text = `{bozuk${'x'.repeat(1_000)}`;
    store(text);
    downloadMock.mockResolvedValue({ saved: false, reason: 'salt okunur klasör' });
    await expect(write()).rejects.toThrow(unreadableArchiveNotRescuedMessage);
    expect(stored()).toBe(text);
  });

  it('is neither downloaded nor replaced when the host says storage cannot keep the change', async () => {
    store('{bozuk');
    hostStorageAnswering({ keeps: false, reason: 'depolama klasörü salt okunur' });
    await expect(addArchiveRecord(spcRecord())).rejects.toThrow('depolama klasörü salt okunur.');
    expect(downloadMock).not.toHaveBeenCalled();
    expect(stored()).toBe('{bozuk');
  });

  it('survives an import byte for byte when its backup does not land', async () => {
    store('{bozuk');
    downloadMock.mockResolvedValue({ saved: false, reason: 'salt okunur klasör' });
    await expect(importArchiveBackup(JSON.stringify([backupRecord('A')]))).rejects.toThrow(
      `Arşiv yükleme başarısız: ${unreadableArchiveNotRescuedMessage}`,
    );
    expect(stored()).toBe('{bozuk');
  });

  it('is rescued once when two saves start together, and both records are kept', async () => {
    store('{bozuk');
    await Promise.all([addArchiveRecord(spcRecord('A')), addArchiveRecord(spcRecord('B'))]);
    expect(downloadMock).toHaveBeenCalledTimes(1);
    expect(loadArchive().map((r) => r.title)).toEqual(['B', 'A']);
  });

  it('is rescued at start-up and said so, stays stored, and is not downloaded again by the first save', async () => {
    const text = '{bozuk başlangıçta';
    store(text);
    expect(loadShownArchive()).toEqual({ records: [], unreadable: true });
    await rescueUnreadableArchiveAtStart();
    expect(downloadMock).toHaveBeenCalledTimes(1);
    expect(await downloadedFile()).toMatchObject({ text });
    expect((await downloadedFile()).name).toMatch(/^hlv_arsiv_kurtarma_\d{4}-\d\d-\d\d\.json$/);
    expect(toast.info).toHaveBeenCalledWith(
      `Kayıtlı arşiv okunamıyor; içeriği kurtarma dosyası olarak indirildi: ${saved.fileName}`,
    );
    expect(stored()).toBe(text);
    expect(loadShownArchive()).toEqual({ records: [], unreadable: true, rescueFile: saved.fileName });
    await addArchiveRecord(spcRecord());
    expect(downloadMock).toHaveBeenCalledTimes(1);
    expect(loadShownArchive()).toMatchObject({ records: [{ title: 'Flanş Ø50' }], unreadable: false });
  });

  it('says at start-up when the rescue file does not land, and the first save still wants one', async () => {
    const text = '{bozuk ve kurtarılamadı';
    store(text);
    downloadMock.mockResolvedValue({ saved: false, reason: 'indirme klasörü salt okunur' });
    await rescueUnreadableArchiveAtStart();
    expect(toast.error).toHaveBeenCalledWith(
      'Kayıtlı arşiv okunamıyor ve kurtarma dosyası kaydedilemedi: indirme klasörü salt okunur',
    );
    await expect(addArchiveRecord(spcRecord())).rejects.toThrow(unreadableArchiveNotRescuedMessage);
    expect(downloadMock).toHaveBeenCalledTimes(2);
    expect(stored()).toBe(text);
  });

  it('downloads nothing at start-up for an archive that reads', async () => {
    store(JSON.stringify([backupRecord('A')]));
    await rescueUnreadableArchiveAtStart();
    expect(downloadMock).not.toHaveBeenCalled();
  });

  it('is exported as the stored text unchanged', async () => {
    store('{bozuk');
    await exportArchiveBackup();
    expect((await downloadedFile()).text).toBe('{bozuk');
  });
});

describe('exportArchiveBackup', () => {
  it('downloads an empty archive as an empty array', async () => {
    await exportArchiveBackup();
    expect(await downloadedFile()).toMatchObject({ text: '[]', type: 'application/json' });
  });

  it('names the file by the UTC date: 01:30 three hours ahead of UTC is still the previous day', async () => {
    const zone = process.env.TZ;
    process.env.TZ = 'Europe/Istanbul';
    try {
      vi.useFakeTimers({ now: new Date('2026-03-04T22:30:00Z'), toFake: ['Date'] });
      expect(new Date().getHours()).toBe(1);
      await exportArchiveBackup();
      expect((await downloadedFile()).name).toBe('hlv_arsiv_yedek_2026-03-04.json');
    } finally {
      process.env.TZ = zone;
    }
  });

  it('holds the stored list indented by two blanks, non-object elements included', async () => {
    store(JSON.stringify([backupRecord('A'), 7]));
    await exportArchiveBackup();
    const { text } = await downloadedFile();
    expect(text).toBe(JSON.stringify([backupRecord('A'), 7], null, 2));
    expect(text).toContain('\n  {\n    "id": "A",');
  });
});

describe('importArchiveBackup', () => {
  it('puts the file records first, the file winning on an equal id, and counts every element', async () => {
    store(JSON.stringify([backupRecord('S1'), backupRecord('S2', 'eski')]));
    const file = [backupRecord('F1'), backupRecord('S2', 'yeni'), backupRecord('F1', 'kopya')];
    expect(await importArchiveBackup(JSON.stringify(file))).toBe(3);
    expect(loadArchive().map((r) => `${r.id}:${r.title}`)).toEqual(['F1:F1', 'S2:yeni', 'S1:S1']);
  });

  it('accepts records without data, with null data, null result and null density', async () => {
    const bare: Partial<ReturnType<typeof backupRecord>> = backupRecord('A');
    delete bare.data;
    const file = [
      bare,
      { ...bare, id: 'B', data: null },
      { ...backupRecord('C'), data: { density: null, result: null } },
    ];
    expect(await importArchiveBackup(JSON.stringify(file))).toBe(3);
    expect(loadArchive()).toHaveLength(3);
  });

  it('reads a file saved with a UTF-8 byte-order mark, as Windows editors write it', async () => {
    expect(await importArchiveBackup(`\uFEFF${JSON.stringify([backupRecord('A')])}`)).toBe(1);
    expect(loadArchive().map((r) => r.id)).toEqual(['A']);
  });

  it('changes nothing for an empty file', async () => {
    expect(await importArchiveBackup('[]')).toBe(0);
    expect(stored()).toBeNull();
  });

  const refusedFiles: [string, unknown][] = [
    ['an object', { id: 'A' }],
    ['a number element', [backupRecord('A'), 42]],
    ['a null element', [null]],
    ['an array element', [[backupRecord('A')]]],
    ['a record without title', [{ ...backupRecord('A'), title: undefined }]],
    ['a record with a numeric id', [{ ...backupRecord('A'), id: 7 }]],
    ['data that is a text', [{ ...backupRecord('A'), data: 'x' }]],
    ['a data member that is not a text', [{ ...backupRecord('A'), data: { partName: 5 } }]],
    ['a result that is a number', [{ ...backupRecord('A'), data: { result: 3 } }]],
    ['a result that is a list', [{ ...backupRecord('A'), data: { result: [] } }]],
    ['a density that is a text', [{ ...backupRecord('A'), data: { density: '7.85' } }]],
  ];

  it.each(refusedFiles)('refuses %s as a whole and leaves storage byte-identical', async (_case, file) => {
    const before = JSON.stringify([backupRecord('S1')]);
    store(before);
    await expect(importArchiveBackup(JSON.stringify(file))).rejects.toThrow(
      'Arşiv yükleme başarısız: Geçersiz arşiv formatı.',
    );
    expect(stored()).toBe(before);
  });

  it('refuses text that is not JSON with the parser message', async () => {
    let parserMessage = '';
    try {
      JSON.parse('not json');
    } catch (error) {
      parserMessage = (error as Error).message;
    }
    await expect(importArchiveBackup('not json')).rejects.toThrow(`Arşiv yükleme başarısız: ${parserMessage}`);
    expect(stored()).toBeNull();
  });

  it('imports 50,000 small records and refuses a 20 MB file that passes the storage quota', async () => {
    const small = Array.from({ length: 50_000 }, (_, i) => ({
      id: `B${i}`,
      date: '',
      type: 'SPC',
      title: '',
      badge: '',
      summary: '',
    }));
    expect(await importArchiveBackup(JSON.stringify(small))).toBe(50_000);
    expect(loadArchive()).toHaveLength(50_000);

    const before = stored();
    const big = Array.from({ length: 20 }, (_, i) => ({ ...backupRecord(`G${i}`), summary: 'x'.repeat(1_000_000) }));
    await expect(importArchiveBackup(JSON.stringify(big))).rejects.toThrow(/^Arşiv yükleme başarısız: ./);
    expect(stored()).toBe(before);
  });

  it('reports a failed write with its Turkish reason, the refusal as its cause, and keeps the stored archive', async () => {
    const before = JSON.stringify([backupRecord('S1')]);
    store(before);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    const failure = await importArchiveBackup(JSON.stringify([backupRecord('F1')])).catch((error: Error) => error);
    expect((failure as Error).message).toBe('Arşiv yükleme başarısız: yerel depolama alanı dolu.');
    expect((failure as Error).cause).toBeInstanceOf(StorageRefusal);
    expect(stored()).toBe(before);
  });
});
