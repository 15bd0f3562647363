import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { exportSpcCertificatePdf } from '../../../documents';
import { loadArchive, type SpcArchiveData } from '../../../shell/persistence/archive';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import '../../../shell/ui/textEditor/testing/editorLayoutInJsdom';
import { editorViewOf } from '../../../shell/ui/textEditor/testing/editorViewOf';
import { kpiTile } from '../../../testing/viewTestSetup';
import { SpcAnalysisView } from './SpcAnalysisView';

vi.mock('../../../shell/toast');
vi.mock('../../../documents', async (original) => ({
  ...(await original<typeof import('../../../documents')>()),
  exportElementPng: vi.fn(async () => ({ saved: true, fileName: 'spc_grafigi.png' })),
  exportSpcCertificatePdf: vi.fn(async () => ({ saved: true, fileName: 'spc_kalite_raporu.pdf' })),
}));

const boxLabel = 'Ölçüm Değerleri (Satır Satır)';
const box = () => screen.getByRole('textbox', { name: boxLabel });
/** The whole text the measurement box holds, not only the lines it draws. */
const boxText = () => editorViewOf(box()).state.doc.toString();
/** Replaces the box's text as an edit of the user would. */
const setBoxText = (value: string) =>
  act(() => {
    const view = editorViewOf(box());
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: value }, userEvent: 'input' });
  });
const sampleSizeNote = () => kpiTile('σ (Standart Sapma)').sublabel;
const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const setText = (element: HTMLElement, value: string) => fireEvent.change(element, { target: { value } });
const enter = (label: string, value: string) => (label === boxLabel ? setBoxText(value) : setText(field(label), value));

describe('SpcAnalysisView', () => {
  it('opens with the silent analysis of the defaults', () => {
    render(<SpcAnalysisView />);
    expect(
      ['Cp (Potansiyel)', 'Cpk (Kritik)', 'X̄ (Ortalama)', 'σ (Standart Sapma)', 'Toplam Hurda (PPM)'].map(
        (label) => kpiTile(label).value,
      ),
    ).toEqual(['1.40', '1.10', '30.0049', '0.0049', '484']);
    expect(screen.getByText('Sınırda / Dikkat Gerektirir')).toBeInTheDocument();
    expect(screen.getByText(/CNC aşınma ofsetine \(wear offset\) -0.0044 mm/)).toBeInTheDocument();
    expect(toast.success).not.toHaveBeenCalled();
    expect(toast.error).not.toHaveBeenCalled();
  });

  it.each([
    ['an empty limit', 'Üst Limit (USL)', '', 'Lütfen geçerli nominal ve limit değerleri giriniz.'],
    ['reversed limits', 'Üst Limit (USL)', '29.970', 'Üst limit (29.97), alt limitten (29.98) büyük olmalıdır.'],
    ['too few values', boxLabel, '30.005\nabc', 'Lütfen en az 2 adet geçerli ölçüm değeri giriniz.'],
    [
      'an upper limit giving a Cp of 1e31',
      'Üst Limit (USL)',
      '1e30',
      'Girilen değerler çok büyük: istatistikler hesaplanamıyor.',
    ],
  ])('refuses %s with its toast and keeps the results', async (_case, label, value, message) => {
    const { container } = render(<SpcAnalysisView />);
    enter(label, value);
    await userEvent.click(screen.getByRole('button', { name: /Analizi Başlat/ }));
    expect(toast.error).toHaveBeenCalledWith(message);
    expect(kpiTile('Cpk (Kritik)').value).toBe('1.10');
    expect(container.textContent).not.toMatch(/e[+-]\d|Infinity|NaN/);
  });

  it('imports a measurement file with decimal commas, and the same file again', async () => {
    render(<SpcAnalysisView />);
    const file = new File(['Ölçüm;Not\n30,005;a\r29,998;b\r'], 'olcum.csv', { type: 'text/csv' });
    const picker = screen.getByLabelText('Ölçüm dosyası');
    await userEvent.upload(picker, file);
    await waitFor(() => expect(boxText()).toBe('30.0050\n29.9980'));
    expect(toast.success).toHaveBeenLastCalledWith('2 adet veri CSV dosyasından yüklendi.');
    setBoxText('');
    await userEvent.upload(picker, file);
    await waitFor(() => expect(boxText()).toBe('30.0050\n29.9980'));
  });

  it('refuses a file without numbers and keeps the box', async () => {
    render(<SpcAnalysisView />);
    const before = boxText();
    await userEvent.upload(screen.getByLabelText('Ölçüm dosyası'), new File(['a\0b\0'], 'x.txt'));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('CSV dosyasında sayısal veri bulunamadı.'));
    expect(boxText()).toBe(before);
  });
});

describe('saving and printing after an edit', () => {
  it('analyses the edited form before saving, so the record pairs texts and result', async () => {
    render(<SpcAnalysisView />);
    setBoxText('30.001\n30.003\n30.002');
    await userEvent.click(screen.getByRole('button', { name: 'Arşive Kaydet' }));
    await waitFor(() => expect(loadArchive()).toHaveLength(1));
    const [record] = loadArchive();
    const data = record.data as SpcArchiveData;
    expect(data.measurementsText).toBe('30.001\n30.003\n30.002');
    expect(data.result.sampleSize).toBe(3);
    expect(sampleSizeNote()).toBe('Örneklem N: 3');
    expect(toast.success).toHaveBeenCalledWith('SPC Analizi başarıyla Arşive kaydedildi!');
  });

  it('saves the last analysis unchanged when only the part name changed', async () => {
    render(<SpcAnalysisView />);
    setText(field('İş Parçası Adı / Kodu'), 'Mil A');
    await userEvent.click(screen.getByRole('button', { name: 'Arşive Kaydet' }));
    await waitFor(() => expect(loadArchive()[0]).toMatchObject({ title: 'Mil A', badge: 'Cpk 1.10' }));
  });

  it('takes no second click while a save is under way', async () => {
    render(<SpcAnalysisView />);
    const save = screen.getByRole('button', { name: 'Arşive Kaydet' });
    fireEvent.click(save);
    fireEvent.click(save);
    await waitFor(() => expect(toast.success).toHaveBeenCalled());
    await waitFor(() => expect(save).toBeEnabled());
    expect(loadArchive()).toHaveLength(1);
    expect(toast.success).toHaveBeenCalledTimes(1);
  });

  it('shows the refusal and neither stores nor prints when the edited form is refused', async () => {
    render(<SpcAnalysisView />);
    setText(field('Alt Limit (LSL)'), 'abc');
    await userEvent.click(screen.getByRole('button', { name: 'Arşive Kaydet' }));
    await userEvent.click(screen.getByRole('button', { name: 'PDF Kalite Raporu İndir' }));
    expect(loadArchive()).toEqual([]);
    expect(exportSpcCertificatePdf).not.toHaveBeenCalled();
    expect(toast.error).toHaveBeenCalledTimes(2);
    expect(toast.error).toHaveBeenCalledWith('Lütfen geçerli nominal ve limit değerleri giriniz.');
    expect(toast.info).not.toHaveBeenCalled();
  });

  it('prints the certificate with the part name as lot', async () => {
    useAppStore.setState({ reportMetadata: { ...useAppStore.getState().reportMetadata, lot: 'LOT-9' } });
    render(<SpcAnalysisView />);
    await userEvent.click(screen.getByRole('button', { name: 'PDF Kalite Raporu İndir' }));
    await waitFor(() => expect(toast.success).toHaveBeenCalled());
    expect(exportSpcCertificatePdf).toHaveBeenCalledWith(
      expect.objectContaining({ sampleSize: 25 }),
      expect.objectContaining({ lot: 'Hassas Burç D30' }),
      expect.any(HTMLElement),
    );
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith('Resmi PDF Kalite Raporu indirildi!'));
  });
});

describe('hand-overs', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });

  it('applies limits from the fit view and analyses 35 values 50 ms later', () => {
    useAppStore.setState({ spcLimitsPayload: { partName: 'Mil Ø30 g6', nominal: 30, usl: 29.993, lsl: 29.98 } });
    render(<SpcAnalysisView />);
    expect(useAppStore.getState().spcLimitsPayload).toBeNull();
    expect(field('Üst Limit (USL)').value).toBe('29.993');
    expect(boxText().split('\n')).toHaveLength(35);
    expect(toast.info).toHaveBeenCalledWith('Tolerans değerleri aktarıldı, analiz çalıştırılıyor.');
    expect(sampleSizeNote()).toBe('Örneklem N: 25');
    act(() => vi.advanceTimersByTime(50));
    expect(sampleSizeNote()).toBe('Örneklem N: 35');
    expect(toast.success).toHaveBeenCalledWith('SPC Analizi başarıyla tamamlandı!');
  });

  it('drops the pending hand-over analysis when the view goes away', () => {
    useAppStore.setState({ spcLimitsPayload: { partName: 'Mil Ø30 g6', nominal: 30, usl: 29.993, lsl: 29.98 } });
    const { unmount } = render(<SpcAnalysisView />);
    unmount();
    act(() => vi.advanceTimersByTime(100));
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('restores an archive record and analyses it silently, or not at all without limits', () => {
    const restore = {
      partName: 'Burç',
      nominal: '30',
      usl: '30.02',
      lsl: '29.98',
      measurementsText: '30.001\n30.004\n29.999',
    };
    useAppStore.setState({ spcRestorePayload: restore });
    const { unmount } = render(<SpcAnalysisView />);
    act(() => vi.advanceTimersByTime(50));
    expect(sampleSizeNote()).toBe('Örneklem N: 3');
    expect(toast.success).toHaveBeenCalledTimes(1);
    expect(toast.success).toHaveBeenCalledWith('Arşiv kaydı başarıyla yüklendi!');
    unmount();

    useAppStore.setState({ spcRestorePayload: { ...restore, usl: '' } });
    render(<SpcAnalysisView />);
    act(() => vi.advanceTimersByTime(50));
    expect(field('Üst Limit (USL)').value).toBe('');
    expect(sampleSizeNote()).toBe('Örneklem N: 25');
  });
});
