import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { exportQuotationPdf } from '../../../documents';
import { loadArchive, type CostArchiveData } from '../../../shell/persistence/archive';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { clipboardWriteText as writeText, kpiTile } from '../../../testing/viewTestSetup';
import { hostStorageAnswering } from '../../../testing/hostStorage';
import { CostQuotationView } from './CostQuotationView';

vi.mock('../../../shell/toast');
vi.mock('../../../documents', async (original) => ({
  ...(await original<typeof import('../../../documents')>()),
  exportQuotationPdf: vi.fn(async () => ({ saved: true, fileName: 'teklif_mektubu_x.pdf' })),
}));
const pdfMock = vi.mocked(exportQuotationPdf);

const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const setText = (label: string, value: string) => fireEvent.change(field(label), { target: { value } });
const click = (name: string) => userEvent.click(screen.getByRole('button', { name }));
/** A row of the component list by its whole text, labels split over elements included. */
const row = (text: string) =>
  screen.getByText((_content, element) => element?.tagName === 'LI' && element.textContent === text);

describe('CostQuotationView', () => {
  it('prices the defaults at once', () => {
    render(<CostQuotationView />);
    expect(kpiTile('Taslak Ağırlığı').value).toBe('3.329');
    expect(kpiTile('Net Birim Maliyet').value).toBe('515.50');
    expect(kpiTile('Teklif Birim Fiyatı')).toMatchObject({ value: '670.15', sublabel: '%30.0 Kâr Dahil' });
    expect(kpiTile('Toplam Sipariş Tutarı')).toMatchObject({ value: '33.508', sublabel: '50 adet toplam' });
    expect(row('Hedef Kâr Payı (%30.0):+154.65 TL')).toBeInTheDocument();
    expect(screen.getByText('0.596 kg CO₂e / parça')).toBeInTheDocument();
    expect(screen.getByText('Parti Toplamı: 29.8 kg CO₂e')).toBeInTheDocument();
    expect(screen.getByText('Parti: 50 Adet')).toBeInTheDocument();
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('keeps the figures while the diameter is cleared, marked with the reason, the pill with them', () => {
    render(<CostQuotationView />);
    setText('Taslak Çapı D (mm)', '');
    setText('Parti Adedi (Sipariş)', '10');
    expect(screen.getByText('3.329')).toBeInTheDocument();
    const reason = 'Lütfen Taslak Çapı D (mm) alanına geçerli bir sayı giriniz.';
    expect(screen.getByRole('status')).toHaveTextContent(reason);
    expect(screen.getByRole('group', { description: reason })).toContainElement(screen.getByText('3.329'));
    // The pill names the batch of the figures on show, dimmed as they are.
    expect(screen.getByText('Parti: 50 Adet')).toHaveClass('opacity-40');
    setText('Taslak Çapı D (mm)', '60');
    expect(screen.getByText('Parti: 10 Adet')).not.toHaveClass('opacity-40');
    expect(screen.queryByRole('status')).toBeNull();
  });

  it.each([
    ['1e308', '1'],
    ['abc', '1'],
    ['0', '1'],
    ['-5', '1'],
    ['2.7', '2'],
  ])('names the batch %j as the %s part(s) it was priced for', (text, batch) => {
    render(<CostQuotationView />);
    setText('Parti Adedi (Sipariş)', text);
    expect(screen.getByText(`Parti: ${batch} Adet`)).toBeInTheDocument();
    expect(kpiTile('Toplam Sipariş Tutarı').sublabel).toBe(`${batch} adet toplam`);
    expect(screen.queryByText(new RegExp(`Parti: ${text} Adet`))).toBeNull();
  });

  it('labels the figures kept for a refused cycle time with the one they were priced with', () => {
    render(<CostQuotationView />);
    setText('İşleme Süresi (dk/adet)', '1e308');
    expect(screen.getByRole('status')).toHaveTextContent('Maliyet hesaplanamadı: girilen değerler çok büyük.');
    expect(screen.getByText('CNC Tezgâh İşleme Maliyeti (12.5 dk):')).toBeInTheDocument();
    expect(screen.queryByText(/1e308 dk/)).toBeNull();
  });

  it.each([
    [{ 'Hammadde (TL/kg)': '1e20' }],
    [{ 'Taslak Çapı D (mm)': '1e200', 'Taslak Boyu L (mm)': '1e200' }],
    [{ 'Tezgâh Gücü (kW)': '1e11', 'Elektrik (TL/kWh)': '0.0001', 'Parti Adedi (Sipariş)': '1000000000000' }],
  ])('refuses %j, whose figures would be too large to show', (texts) => {
    const { container } = render(<CostQuotationView />);
    for (const [label, text] of Object.entries(texts)) setText(label, text);
    const reason = 'Maliyet hesaplanamadı: girilen değerler çok büyük.';
    expect(screen.getByRole('group', { description: reason })).toHaveTextContent(
      'Teklif Birim Fiyatı'.toLocaleUpperCase('tr-TR'),
    );
    expect(container.textContent).not.toMatch(/e[+-]\d|Infinity|NaN/);
  });

  it('sets the margin from the slider as a plain integer', () => {
    render(<CostQuotationView />);
    fireEvent.change(screen.getByLabelText('Kâr Marjı (%)'), { target: { value: '35' } });
    expect(screen.getByText('%35')).toBeInTheDocument();
    expect(screen.getByText('%35 Kâr Dahil')).toBeInTheDocument();
    expect(row('Hedef Kâr Payı (%35):+180.43 TL')).toBeInTheDocument();
  });

  it('heads an unnamed part with the dash alone', () => {
    render(<CostQuotationView />);
    setText('İş Parçası Adı / Kodu', '');
    expect(screen.getByRole('heading', { level: 2, name: '— Maliyet Analizi ve Fiyat Teklifi' })).toBeInTheDocument();
  });

  it('opens and closes the fixed-cost note', async () => {
    render(<CostQuotationView />);
    expect(screen.queryByText(/Takım aşınma amortismanı/)).toBeNull();
    const note = screen.getByRole('button', { name: /Sabit Gider & Ayar Bilgisi/ });
    expect(note).toHaveTextContent('Detay ▼');
    await userEvent.click(note);
    expect(screen.getByText(/Takım aşınma amortismanı \(25 TL\/parça\)/)).toBeInTheDocument();
    expect(note).toHaveTextContent('Gizle ▲');
    await userEvent.click(note);
    expect(screen.queryByText(/Takım aşınma amortismanı/)).toBeNull();
  });
});

describe('saving and printing', () => {
  it('saves the defaults as one record', async () => {
    render(<CostQuotationView />);
    await click('Arşive Kaydet');
    const [record] = loadArchive();
    expect(record).toMatchObject({ type: 'COST', title: 'Hassas CNC Şaftı', badge: '670.15 ₺ / adet' });
    expect((record.data as CostArchiveData).result.finalUnitPrice).toBeCloseTo(670.1515, 4);
    expect(toast.success).toHaveBeenCalledWith('Maliyet analizi ve teklif başarıyla Arşive kaydedildi!');
  });

  it('refuses to store, print or copy a form it cannot price, even with a result on show', async () => {
    render(<CostQuotationView />);
    setText('Taslak Çapı D (mm)', '0');
    expect(screen.getByText('670.15')).toBeInTheDocument();
    await click('Arşive Kaydet');
    await click('Teklif PDF İndir');
    await click('Metin Olarak Kopyala');
    expect(loadArchive()).toEqual([]);
    expect(pdfMock).not.toHaveBeenCalled();
    expect(writeText).not.toHaveBeenCalled();
    expect(toast.error).toHaveBeenCalledTimes(3);
    expect(toast.error).toHaveBeenCalledWith('Taslak Çapı D (mm) sıfırdan büyük olmalıdır.');
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('saves a quotation with customer-supplied material and a paid-off machine', async () => {
    render(<CostQuotationView />);
    setText('Hammadde (TL/kg)', '0');
    setText('Tezgâh Saat Ücreti (TL)', '0');
    expect(row('Hammadde Malzeme Maliyeti (3.33 kg):0.00 TL')).toBeInTheDocument();
    expect(screen.queryByRole('status')).toBeNull();
    await click('Arşive Kaydet');
    expect(loadArchive()[0]).toMatchObject({ badge: '44.97 ₺ / adet' });
    expect(toast.success).toHaveBeenCalledWith('Maliyet analizi ve teklif başarıyla Arşive kaydedildi!');
  });

  it('prints the result of the form as it stands with the current header', async () => {
    useAppStore.setState({ reportMetadata: { ...useAppStore.getState().reportMetadata, operator: 'Ece Kaya' } });
    render(<CostQuotationView />);
    setText('Parti Adedi (Sipariş)', '10');
    await click('Teklif PDF İndir');
    expect(pdfMock).toHaveBeenCalledWith(
      expect.objectContaining({ batchSize: 10 }),
      expect.objectContaining({ operator: 'Ece Kaya' }),
    );
    expect(toast.success).toHaveBeenCalledWith('Resmi Teklif Mektubu PDF olarak indirildi!');
  });

  it.each([
    [
      'the render fails',
      () => pdfMock.mockRejectedValueOnce(new Error('capture')),
      'Teklif PDF oluşturulurken hata meydana geldi.',
    ],
    [
      'the file is not saved',
      () => pdfMock.mockResolvedValueOnce({ saved: false, reason: 'klasör yazılamıyor' }),
      'Dosya kaydedilemedi: klasör yazılamıyor',
    ],
  ])('shows an error and no success when %s', async (_case, arrange, message) => {
    arrange();
    render(<CostQuotationView />);
    await click('Teklif PDF İndir');
    expect(toast.error).toHaveBeenCalledWith(message);
    expect(toast.success).not.toHaveBeenCalled();
  });

  it.each([
    {
      refusal: 'the quota',
      prepare: () =>
        vi.spyOn(Storage.prototype, 'setItem').mockImplementationOnce(() => {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        }),
      message: 'Arşive kaydedilemedi: yerel depolama alanı dolu.',
    },
    {
      refusal: 'a read-only storage folder',
      prepare: () => hostStorageAnswering({ keeps: false, reason: 'depolama klasörü salt okunur' }),
      message: 'Arşive kaydedilemedi: depolama klasörü salt okunur.',
    },
  ])('reports $refusal in Turkish and keeps the archive', async ({ prepare, message }) => {
    localStorage.setItem('hlv_archive_projects_v2', '[]');
    prepare();
    render(<CostQuotationView />);
    await click('Arşive Kaydet');
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith(message));
    expect(toast.success).not.toHaveBeenCalled();
    expect(localStorage.getItem('hlv_archive_projects_v2')).toBe('[]');
  });

  it('takes no second click while a save is under way', async () => {
    render(<CostQuotationView />);
    const save = screen.getByRole('button', { name: 'Arşive Kaydet' });
    fireEvent.click(save);
    fireEvent.click(save);
    expect(save).toBeDisabled();
    await waitFor(() => expect(save).toBeEnabled());
    expect(loadArchive()).toHaveLength(1);
    expect(toast.success).toHaveBeenCalledTimes(1);
  });

  it('copies the quotation on show as text', async () => {
    render(<CostQuotationView />);
    await click('Metin Olarak Kopyala');
    expect(writeText.mock.calls[0][0]).toContain('Teklif Birim Fiyatı: 670.15 TL / adet');
    expect(writeText.mock.calls[0][0]).toContain('Toplam Sipariş Tutarı: 33.507,58 TL');
    expect(toast.success).toHaveBeenCalledWith('Teklif özeti panoya kopyalandı!');
    writeText.mockRejectedValueOnce(new Error('denied'));
    await click('Metin Olarak Kopyala');
    expect(toast.error).toHaveBeenCalledWith('Teklif özeti panoya kopyalanamadı.');
  });
});

describe('hand-overs', () => {
  it.each([
    [1.5, '1.5'],
    [0, '0'],
  ])('takes a cycle time of %d minutes from the G-code workbench', (minutes, text) => {
    useAppStore.setState({ gcodeCycleTimeMinutes: minutes });
    render(<CostQuotationView />);
    expect(field('İşleme Süresi (dk/adet)').value).toBe(text);
    expect(useAppStore.getState().gcodeCycleTimeMinutes).toBeNull();
    expect(toast.info).toHaveBeenCalledWith(`İşleme süresi G-Kod simülasyonundan aktarıldı: ${text} dk`);
    expect(screen.getByText(`CNC Tezgâh İşleme Maliyeti (${text} dk):`)).toBeInTheDocument();
  });

  it('restores a record, keeping its own energy fields when the record has none', () => {
    useAppStore.setState({
      costRestorePayload: {
        partName: 'Flanş',
        diameter: '40',
        length: '80',
        density: 2.7,
        materialPrice: '120',
        cycleTime: '6',
        machineRate: '900',
        batchSize: '20',
        markup: '25',
      },
    });
    render(<CostQuotationView />);
    expect(useAppStore.getState().costRestorePayload).toBeNull();
    expect(toast.success).toHaveBeenCalledWith('Maliyet arşiv kaydı başarıyla yüklendi!');
    expect(field('Taslak Çapı D (mm)').value).toBe('40');
    expect((screen.getByLabelText('Malzeme Yoğunluğu (ρ)') as HTMLSelectElement).value).toBe('2.7');
    expect(field('Elektrik (TL/kWh)').value).toBe('4.50');
    expect(screen.getByText('Parti: 20 Adet')).toBeInTheDocument();
    expect(kpiTile('Taslak Ağırlığı').value).toBe('0.271');
  });

  it('uses a restored density that is none of the five choices', () => {
    useAppStore.setState({
      costRestorePayload: {
        partName: 'Özel',
        diameter: '60.0',
        length: '150.0',
        density: 1,
        materialPrice: '85.0',
        cycleTime: '12.5',
        machineRate: '950.0',
        batchSize: '50',
        markup: '30.0',
        electricityPrice: '6',
        machinePowerKw: '10',
      },
    });
    render(<CostQuotationView />);
    expect((screen.getByLabelText('Malzeme Yoğunluğu (ρ)') as HTMLSelectElement).value).toBe('1');
    expect(kpiTile('Taslak Ağırlığı').value).toBe('0.424');
    expect(field('Tezgâh Gücü (kW)').value).toBe('10');
  });
});
