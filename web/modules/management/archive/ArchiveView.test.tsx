import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { renderHtmlToPdf } from '../../../documents/pdfPipeline';
import { downloadBlob } from '../../../shell/download';
import { archiveStorageKey, rescueUnreadableArchiveAtStart } from '../../../shell/persistence/archive';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { hostStorageAnswering } from '../../../testing/hostStorage';
import '../../../testing/viewTestSetup';
import { ArchiveView } from './ArchiveView';

vi.mock('../../../shell/toast');
vi.mock('../../../documents/pdfPipeline', () => ({ renderHtmlToPdf: vi.fn() }));
vi.mock('../../../shell/download', () => ({ downloadBlob: vi.fn() }));
const pdfMock = vi.mocked(renderHtmlToPdf);
const downloadMock = vi.mocked(downloadBlob);

const capability = {
  sampleSize: 25,
  nominal: 30,
  toleranceSpan: 0.041,
  lsl: 29.98,
  usl: 30.021,
  mean: 30.0049,
  stdDev: 0.0049,
  cp: 1.4,
  cpk: 1.1,
  centeringRatioK: 0.2,
  ppmTotal: 484,
  statusText: 'Sınırda',
  diagnosisNote: 'Not',
};

function spcRecord(
  id: string,
  title: string,
  data: object | undefined = {
    partName: title,
    nominal: '30',
    usl: '30.02',
    lsl: '29.98',
    measurementsText: '30.001',
    result: capability,
  },
) {
  return {
    type: 'SPC',
    title,
    badge: 'Cpk 1.10',
    summary: 'N=25 ölçüm | Ort=30.005 mm | PPM=484',
    data,
    id,
    date: '14.12.2026 09:05',
  };
}

function costRecord(
  id: string,
  title: string,
  data: object | undefined = { partName: title, diameter: '60', density: 7.85 },
) {
  return {
    type: 'COST',
    title,
    badge: '670.15 ₺ / adet',
    summary: 'Parti: 50 adet',
    data,
    id,
    date: '02.12.2026 17:40',
  };
}

const store = (records: unknown[]) => localStorage.setItem(archiveStorageKey, JSON.stringify(records));
const stored = () => localStorage.getItem(archiveStorageKey);
const card = (title: string) => screen.getByRole('heading', { level: 3, name: title }).closest('article')!;
const cardButton = (title: string, name: string) => within(card(title)).getByRole('button', { name });
const cardTitles = () => screen.queryAllByRole('heading', { level: 3 }).map((heading) => heading.textContent);
const search = (text: string) => fireEvent.change(screen.getByLabelText('Arşivde ara'), { target: { value: text } });
const picker = () => screen.getByLabelText('Arşiv yedeği dosyası') as HTMLInputElement;
const backupFile = (content: unknown) =>
  new File([JSON.stringify(content)], 'yedek.json', { type: 'application/json' });

beforeEach(() => {
  pdfMock.mockResolvedValue({ saved: true, fileName: 'belge.pdf' });
  downloadMock.mockResolvedValue({ saved: true, fileName: 'yedek.json' });
});

describe('list, search and filter', () => {
  it('shows an empty archive with the count 0', () => {
    render(<ArchiveView />);
    expect(screen.getByText('Arşiviniz Henüz Boş')).toBeInTheDocument();
    expect(screen.getByText('Yerel depolama veri tabanı — 0 kayıtlı çalışma')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Tümü (0)' })).toBeInTheDocument();
  });

  it('says that a stored archive it cannot read is unreadable, not empty, until a save replaces it', async () => {
    localStorage.setItem(archiveStorageKey, '{bozuk');
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await rescueUnreadableArchiveAtStart();
    render(<ArchiveView />);
    expect(screen.getByText('Kayıtlı Arşiv Okunamıyor')).toBeInTheDocument();
    expect(screen.getByText(/Okunamayan arşiv indirme klasörüne yedek\.json adıyla kaydedildi;/)).toBeInTheDocument();
    expect(screen.queryByText('Arşiviniz Henüz Boş')).toBeNull();
    await userEvent.upload(picker(), backupFile([costRecord('C1', 'Yedekten Gelen')]));
    await waitFor(() => expect(cardTitles()).toEqual(['Yedekten Gelen']));
    expect(screen.queryByText('Kayıtlı Arşiv Okunamıyor')).toBeNull();
  });

  it('lists in storage order, and a search without a match offers to clear the search only', async () => {
    store([costRecord('C1', 'Hassas CNC Şaftı'), spcRecord('S1', 'Burç D30')]);
    render(<ArchiveView />);
    expect(cardTitles()).toEqual(['Hassas CNC Şaftı', 'Burç D30']);
    await userEvent.click(screen.getByRole('button', { name: 'Maliyet & Teklif' }));
    search('yok');
    expect(screen.getByText('Aramaya Uygun Kayıt Bulunamadı')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Filtreyi Temizle' }));
    expect(cardTitles()).toEqual(['Hassas CNC Şaftı']);
    expect(screen.getByRole('button', { name: 'Maliyet & Teklif' })).toHaveAttribute('aria-pressed', 'true');
  });

  it('says the archive is empty when the type filter matches nothing and there is no search', async () => {
    store([costRecord('C1', 'Teklif')]);
    render(<ArchiveView />);
    await userEvent.click(screen.getByRole('button', { name: 'SPC Kalite' }));
    expect(screen.getByText('Arşiviniz Henüz Boş')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Tümü (1)' })).toBeInTheDocument();
  });

  it('leaves the card grid unmeasured on a search key that shows the same cards', () => {
    store([costRecord('C1', 'Flanş Mili'), spcRecord('S1', 'Burç D30')]);
    render(<ArchiveView />);
    const measured = vi.spyOn(Element.prototype, 'getBoundingClientRect');
    search('F');
    const afterFirstKey = measured.mock.calls.length;
    search('Fla');
    search('Flanş');
    expect(measured.mock.calls.length).toBe(afterFirstKey);
    expect(cardTitles()).toEqual(['Flanş Mili']);
    search('');
    expect(measured.mock.calls.length).toBeGreaterThan(afterFirstKey);
    expect(cardTitles()).toEqual(['Flanş Mili', 'Burç D30']);
  });

  it('shows markup in stored texts as text and survives records with missing members', () => {
    store([
      { ...spcRecord('X', '<img src=x onerror="window.hacked=1">'), summary: '<b>kalın</b>' },
      { id: 5, type: 'X' },
      'metin',
    ]);
    const { container } = render(<ArchiveView />);
    expect(screen.getByText('<img src=x onerror="window.hacked=1">')).toBeInTheDocument();
    expect(screen.getByText('<b>kalın</b>')).toBeInTheDocument();
    expect(container.querySelector('img, b')).toBeNull();
    expect(cardTitles()).toHaveLength(2);
  });
});

describe('reopening', () => {
  it('hands an SPC record to the SPC view', async () => {
    store([spcRecord('S1', 'Burç D30', { partName: '', usl: '30.02' })]);
    render(<ArchiveView />);
    await userEvent.click(cardButton('Burç D30', 'Yükle & Aç'));
    expect(useAppStore.getState().spcRestorePayload).toEqual({
      partName: 'Burç D30',
      nominal: '30.000',
      usl: '30.02',
      lsl: '29.980',
      measurementsText: '',
    });
    expect(useAppStore.getState().activeTab).toBe('SPC');
    expect(toast.success).toHaveBeenCalledWith('"Burç D30" SPC sekmesine geri yüklendi!');
  });

  it('hands a cost record without a result to the cost view', async () => {
    store([costRecord('C1', 'Flanş')]);
    render(<ArchiveView />);
    await userEvent.click(cardButton('Flanş', 'Yükle & Aç'));
    expect(useAppStore.getState().costRestorePayload).toMatchObject({
      partName: 'Flanş',
      diameter: '60',
      length: '100.0',
    });
    expect(useAppStore.getState().activeTab).toBe('COST');
    expect(toast.success).toHaveBeenCalledWith('"Flanş" Maliyet sekmesine geri yüklendi!');
  });

  it('refuses a record without data', async () => {
    store([{ ...costRecord('C1', 'Boş'), data: undefined }]);
    render(<ArchiveView />);
    await userEvent.click(cardButton('Boş', 'Yükle & Aç'));
    expect(toast.error).toHaveBeenCalledWith('Bu kayıt doğrudan geri yüklenemiyor.');
    expect(useAppStore.getState().activeTab).toBe('HOME');
  });
});

describe('re-printing', () => {
  it('prints an SPC certificate with the current header, the title as lot and no chart', async () => {
    useAppStore.setState({ reportMetadata: { ...useAppStore.getState().reportMetadata, operator: 'Yeni Operatör' } });
    store([spcRecord('S1', 'Burç D30')]);
    render(<ArchiveView />);
    await userEvent.click(cardButton('Burç D30', 'PDF'));
    const [html, fileName] = pdfMock.mock.calls[0];
    expect(fileName).toBe('spc_kalite_raporu_Burç D30.pdf');
    expect(html).toContain('Yeni Operatör');
    expect(html).not.toContain('<img');
    expect(toast.info).toHaveBeenCalledWith('Arşivlenmiş SPC raporu hazırlanıyor...');
    expect(toast.success).toHaveBeenCalledWith('Resmi PDF Kalite Raporu indirildi!');
  });

  it.each([
    ['no result', { partName: 'P' }, 'Bu kayıt için PDF verisi bulunamadı.'],
    ['a result that is a text', { result: 'bozuk' }, 'Bu kayıt için PDF verisi bulunamadı.'],
    [
      'a result without numbers',
      { result: { partName: 'P', batchSize: null } },
      'PDF oluşturma hatası: kaydın hesaplama sonucu eksik veya bozuk.',
    ],
  ])('tells in Turkish that a cost record with %s cannot be printed', async (_case, data, message) => {
    store([costRecord('C1', 'Teklif', data)]);
    render(<ArchiveView />);
    await userEvent.click(cardButton('Teklif', 'PDF'));
    expect(toast.error).toHaveBeenCalledWith(message);
    expect(pdfMock).not.toHaveBeenCalled();
    expect(toast.success).not.toHaveBeenCalled();
  });

  it.each([
    [() => pdfMock.mockRejectedValueOnce(new Error('yakalama başarısız')), 'PDF oluşturma hatası: yakalama başarısız'],
    [() => pdfMock.mockResolvedValueOnce({ saved: false, reason: 'klasör yok' }), 'Dosya kaydedilemedi: klasör yok'],
  ])('reports a failed document without a success toast', async (arrange, message) => {
    arrange();
    store([spcRecord('S1', 'Burç')]);
    render(<ArchiveView />);
    await userEvent.click(cardButton('Burç', 'PDF'));
    expect(toast.error).toHaveBeenCalledWith(message);
    expect(toast.success).not.toHaveBeenCalled();
  });
});

describe('deleting', () => {
  it.each([
    [true, ['Kalan']],
    [false, ['Silinecek', 'Kalan']],
  ])('asks first; answer %s', async (answer, titles) => {
    const confirm = vi.spyOn(window, 'confirm').mockReturnValue(answer);
    store([spcRecord('S1', 'Silinecek'), costRecord('C1', 'Kalan')]);
    render(<ArchiveView />);
    await userEvent.click(cardButton('Silinecek', 'Bu kaydı arşivden sil'));
    expect(confirm).toHaveBeenCalledWith('"Silinecek" kaydını arşivden silmek istediğinize emin misiniz?');
    expect(cardTitles()).toEqual(titles);
    expect(JSON.parse(stored()!).map((record: { title: string }) => record.title)).toEqual(titles);
    expect(toast.success).toHaveBeenCalledTimes(answer ? 1 : 0);
    if (answer) expect(toast.success).toHaveBeenCalledWith('Kayıt arşivden silindi.');
  });

  it('deletes a record stored without a text id by its place, leaving its twins', async () => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    const twin = { ...spcRecord('x', 'İkiz'), id: undefined };
    store([twin, costRecord('C1', 'Kalan'), { ...twin, id: 42 }, twin]);
    render(<ArchiveView />);
    await userEvent.click(screen.getAllByRole('button', { name: 'Bu kaydı arşivden sil' })[2]);
    expect(toast.success).toHaveBeenCalledWith('Kayıt arşivden silindi.');
    expect(JSON.parse(stored()!)).toEqual(JSON.parse(JSON.stringify([twin, costRecord('C1', 'Kalan'), twin])));
    expect(cardTitles()).toEqual(['İkiz', 'Kalan', 'İkiz']);
  });

  it('says that a record already gone could not be deleted', async () => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    store([spcRecord('S1', 'Silinecek')]);
    render(<ArchiveView />);
    store([]);
    await userEvent.click(cardButton('Silinecek', 'Bu kaydı arşivden sil'));
    expect(toast.error).toHaveBeenCalledWith('Kayıt silinemedi: kayıt arşivde bulunamadı.');
    expect(toast.success).not.toHaveBeenCalled();
    expect(screen.getByText('Arşiviniz Henüz Boş')).toBeInTheDocument();
  });

  it('says why a delete cannot be kept and keeps the record', async () => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    hostStorageAnswering({ keeps: false, reason: 'depolama klasörü salt okunur' });
    store([spcRecord('S1', 'Kalan')]);
    render(<ArchiveView />);
    await userEvent.click(cardButton('Kalan', 'Bu kaydı arşivden sil'));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Kayıt silinemedi: depolama klasörü salt okunur.'));
    expect(toast.success).not.toHaveBeenCalled();
    expect(cardTitles()).toEqual(['Kalan']);
  });
});

describe('backup', () => {
  it('imports a file before the stored records, replacing an equal id, and the same file twice', async () => {
    store([spcRecord('S1', 'Eski'), costRecord('C1', 'Kalan')]);
    render(<ArchiveView />);
    const file = backupFile([costRecord('F1', 'Yeni'), spcRecord('S1', 'Değişen')]);
    await userEvent.upload(picker(), file);
    expect(toast.success).toHaveBeenCalledWith('2 adet kayıt başarıyla içe aktarıldı!');
    expect(cardTitles()).toEqual(['Yeni', 'Değişen', 'Kalan']);
    expect(picker().value).toBe('');
    await userEvent.upload(picker(), file);
    expect(toast.success).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['an object', JSON.stringify({ id: 'A' })],
    ['text that is not JSON', '{bozuk'],
    ['a record without title', JSON.stringify([{ ...spcRecord('A', 'x'), title: undefined }])],
  ])('refuses %s and leaves storage unchanged', async (_case, content) => {
    store([spcRecord('S1', 'Eski')]);
    const before = stored();
    render(<ArchiveView />);
    await userEvent.upload(picker(), new File([content], 'yedek.json'));
    expect(toast.error).toHaveBeenCalledWith('Geçersiz veya bozuk arşiv JSON dosyası.');
    expect(stored()).toBe(before);
    expect(picker().value).toBe('');
  });

  it('says why a sound file cannot be kept instead of calling it broken', async () => {
    hostStorageAnswering({ keeps: false, reason: 'diskte yer kalmadı' });
    store([spcRecord('S1', 'Eski')]);
    const before = stored();
    render(<ArchiveView />);
    await userEvent.upload(picker(), backupFile([costRecord('F1', 'Yeni')]));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Arşive kaydedilemedi: diskte yer kalmadı.'));
    expect(toast.success).not.toHaveBeenCalled();
    expect(stored()).toBe(before);
  });

  it('does nothing when the picker is cancelled', () => {
    render(<ArchiveView />);
    fireEvent.change(picker(), { target: { files: [] } });
    expect(toast.error).not.toHaveBeenCalled();
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('exports without a toast, and says so when the file was not saved', async () => {
    store([spcRecord('S1', 'Eski')]);
    render(<ArchiveView />);
    await userEvent.click(screen.getByRole('button', { name: 'Dışa Aktar' }));
    const [blob, name] = downloadMock.mock.calls[0];
    expect(name).toMatch(/^hlv_arsiv_yedek_\d{4}-\d\d-\d\d\.json$/);
    expect(JSON.parse(await blob.text())).toEqual(JSON.parse(stored()!));
    expect(toast.success).not.toHaveBeenCalled();
    downloadMock.mockResolvedValueOnce({ saved: false, reason: 'salt okunur klasör' });
    await userEvent.click(screen.getByRole('button', { name: 'Dışa Aktar' }));
    expect(toast.error).toHaveBeenCalledWith('Dosya kaydedilemedi: salt okunur klasör');
  });
});
