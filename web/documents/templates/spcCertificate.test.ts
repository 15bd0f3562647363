import { beforeEach, describe, expect, it, vi } from 'vitest';
import { captureElement } from '../capture';
import { renderHtmlToPdf } from '../pdfPipeline';
import { defaultCapability, hostileText, parseFragment, rowTexts } from '../testing/documentFixtures';
import { exportSpcCertificatePdf } from './spcCertificate';

vi.mock('../pdfPipeline', () => ({ renderHtmlToPdf: vi.fn() }));
vi.mock('../capture', () => ({ captureElement: vi.fn() }));
const renderMock = vi.mocked(renderHtmlToPdf);
const captureMock = vi.mocked(captureElement);

const metadata = {
  company: 'Duvrek Talaşlı İmalat Sanayi A.Ş.',
  operator: 'Ayşe Kaya',
  machine: 'CNC-MILL-01',
  lot: 'Mil Ø30 g6',
};

async function printed(capability = defaultCapability, meta: object = metadata, chart?: HTMLElement) {
  await exportSpcCertificatePdf(capability, meta, chart);
  const [html, fileName] = renderMock.mock.calls.at(-1)!;
  const document = parseFragment(html);
  const [header, statistics, signatures] = Array.from(document.querySelectorAll('table'));
  return { html, fileName, document, header: rowTexts(header), statistics: rowTexts(statistics), signatures };
}

const cellColour = (cell: Element | undefined) => (cell as HTMLElement | undefined)?.style.color;

describe('exportSpcCertificatePdf', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    renderMock.mockResolvedValue({ saved: true, fileName: 'belge.pdf' });
  });

  it('prints the default analysis with its formats, colours and the rejection label', async () => {
    vi.useFakeTimers({ now: new Date(2026, 11, 14, 9, 5), toFake: ['Date'] });
    const { fileName, document, header, statistics, signatures } = await printed();
    vi.useRealTimers();
    expect(fileName).toBe('spc_kalite_raporu_Mil Ø30 g6.pdf');
    expect(document.querySelector('h1')?.textContent).toBe('DUVREK TALAŞLI İMALAT SANAYI A.Ş.');
    expect(document.body.textContent).toContain('Rapor Tarihi: 14.12.2026 09:05');
    expect(document.body.textContent).toContain('Standart: ISO 21747 / AS9102');
    expect(header).toEqual([
      ['İş Parçası Adı / Kodu:', 'Mil Ø30 g6', 'CNC Tezgâh İstasyonu:', 'CNC-MILL-01'],
      ['Kalite Denetmeni:', 'Ayşe Kaya', 'Örneklem Sayısı (N):', '25 Adet'],
      ['Nominal Hedef Ölçü:', '30.0000 mm', 'Tolerans Bandı (T):', '0.0410 mm'],
      ['Alt Spesifikasyon Sınırı (LSL):', '29.9800 mm', 'Üst Spesifikasyon Sınırı (USL):', '30.0210 mm'],
    ]);
    expect(statistics[1]).toEqual(['30.0049 mm', '0.0049 mm', '1.402', '1.100', '0.216', '484 PPM']);
    const values = document.querySelectorAll('table')[1].querySelectorAll('tr')[1].children;
    expect([cellColour(values[3]), cellColour(values[5])]).toEqual(['rgb(220, 38, 38)', 'rgb(220, 38, 38)']);
    expect(signatures.textContent).toContain('✕ ŞARTLI / RED (Cpk < 1.33)');
    expect(signatures.textContent).toContain('İsim: Ayşe Kaya');
    expect(document.querySelector('img')).toBeNull();
  });

  it.each([
    [1.33, '1.330', 'rgb(22, 163, 74)', '✓ KABUL EDİLDİ (Cpk ≥ 1.33)'],
    [1.3299, '1.330', 'rgb(220, 38, 38)', '✕ ŞARTLI / RED (Cpk < 1.33)'],
  ])('decides a cpk of %d on the unrounded value', async (cpk, shown, colour, label) => {
    const { document, statistics, signatures } = await printed({ ...defaultCapability, cpk });
    expect(statistics[1][3]).toBe(shown);
    expect(cellColour(document.querySelectorAll('table')[1].querySelectorAll('tr')[1].children[3])).toBe(colour);
    expect(signatures.textContent).toContain(label);
  });

  it('prints a ppmTotal of 62.9 as 63 PPM in green', async () => {
    const { document, statistics } = await printed({ ...defaultCapability, ppmTotal: 62.9 });
    expect(statistics[1][5]).toBe('63 PPM');
    expect(cellColour(document.querySelectorAll('table')[1].querySelectorAll('tr')[1].children[5])).toBe(
      'rgb(22, 163, 74)',
    );
  });

  it('uses the fallbacks for empty header fields and names the file with "parca"', async () => {
    const { fileName, document, header, signatures } = await printed(defaultCapability, {
      company: '',
      operator: '',
      machine: '',
      lot: '',
    });
    expect(fileName).toBe('spc_kalite_raporu_parca.pdf');
    expect(document.querySelector('h1')?.textContent).toBe('DUVREK TALAŞLI İMALAT SANAYI A.Ş.');
    expect([header[0][1], header[0][3], header[1][1]]).toEqual(['Hassas Parça', 'CNC-01', 'Metroloji Birimi']);
    expect(signatures.textContent).toContain('İsim: Metroloji Sorumlusu');
  });

  it('inserts every value as text', async () => {
    const hostile = { company: hostileText, operator: hostileText, machine: hostileText, lot: hostileText };
    const { html, fileName, document, header } = await printed(
      { ...defaultCapability, diagnosisNote: hostileText },
      hostile,
    );
    expect(Array.from(document.querySelectorAll('b')).some((bold) => bold.textContent === 'A&B')).toBe(false);
    expect(html).not.toContain(hostileText);
    expect(document.querySelector('h1')?.textContent).toBe(`<B>A&B</B>'"`);
    expect([header[0][1], header[0][3], header[1][1]]).toEqual([hostileText, hostileText, hostileText]);
    expect(document.body.textContent).toContain(`UZMAN TEZGÂH TEŞHİSİ VE AKSIYON ÖNERİSİ:${hostileText}`);
    expect(fileName).toBe(`spc_kalite_raporu_${hostileText}.pdf`);
  });

  it('adds the captured chart, or leaves it out with a warning when the capture fails', async () => {
    const chart = document.createElement('div');
    captureMock.mockResolvedValueOnce({
      toDataURL: () => 'data:image/png;base64,Q0g=',
    } as unknown as HTMLCanvasElement);
    const withChart = await printed(defaultCapability, metadata, chart);
    expect(captureMock).toHaveBeenCalledWith(chart, { scale: 1.5, backgroundColor: '#0f172a' });
    expect(withChart.document.querySelector('img')?.getAttribute('src')).toBe('data:image/png;base64,Q0g=');

    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    captureMock.mockRejectedValueOnce(new Error('canvas'));
    const withoutChart = await printed(defaultCapability, metadata, chart);
    expect(warn).toHaveBeenCalledWith('Grafik görseli eklenemedi:', expect.any(Error));
    expect(withoutChart.document.querySelector('img')).toBeNull();
    const statistics = withoutChart.document.querySelectorAll('table')[1];
    expect((statistics.nextElementSibling as HTMLElement).textContent).toMatch(/^UZMAN TEZGÂH/);
  });

  it.each(['cpk', 'mean', 'ppmTotal', 'sampleSize'] as const)(
    'refuses a capability whose %s is null, as an archived record holds it, and prints nothing',
    async (field) => {
      const archived = JSON.parse(JSON.stringify({ ...defaultCapability, [field]: Number.NaN }));
      await expect(exportSpcCertificatePdf(archived, metadata)).rejects.toThrow(
        `Hesaplama sonucunda sayısal olmayan değer var: ${field}`,
      );
      expect(renderMock).not.toHaveBeenCalled();
    },
  );

  it('raises what the pipeline raises', async () => {
    renderMock.mockRejectedValueOnce(new Error('render failed'));
    await expect(exportSpcCertificatePdf(defaultCapability, metadata)).rejects.toThrow('render failed');
  });
});
