import { beforeEach, describe, expect, it, vi } from 'vitest';
import { renderHtmlToPdf } from '../pdfPipeline';
import { defaultCostResult, hostileText, parseFragment, rowTexts } from '../testing/documentFixtures';
import { drawQuotationNumber, exportQuotationPdf } from './quotation';

vi.mock('../pdfPipeline', () => ({ renderHtmlToPdf: vi.fn() }));
const renderMock = vi.mocked(renderHtmlToPdf);

async function printed(
  cost = defaultCostResult(),
  metadata = { company: 'Duvrek Talaşlı İmalat Sanayi A.Ş.', operator: 'Ayşe Kaya' },
) {
  await exportQuotationPdf(cost, metadata);
  const [html, fileName] = renderMock.mock.calls.at(-1)!;
  const document = parseFragment(html);
  const [summary, costs, signature] = Array.from(document.querySelectorAll('table'));
  return {
    html,
    fileName,
    document,
    summary: rowTexts(summary),
    costs: rowTexts(costs),
    signature: rowTexts(signature),
  };
}

describe('exportQuotationPdf', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    renderMock.mockResolvedValue({ saved: true, fileName: 'belge.pdf' });
  });

  it('prints the cost view defaults with plain row amounts and the Turkish batch price', async () => {
    const { fileName, document, summary, costs } = await printed();
    expect(fileName).toBe('teklif_mektubu_Flanş Mili.pdf');
    expect(summary).toEqual([
      ['İş Parçası Adı / Tanımı:', 'Flanş Mili', 'Sipariş Adedi:', '50 Adet'],
      ['Taslak Malzeme Ağırlığı:', '3.329 kg / adet', 'Teslimat Süresi:', '10 İş Günü'],
      ['Teklifi Hazırlayan:', 'Ayşe Kaya', 'İmalat Yöntemi:', 'CNC Frezeleme / Tornalama'],
    ]);
    expect(costs.map((row) => row.slice(0, 3))).toEqual([
      ['Maliyet Kalemi', 'Birim Tutar (TL)', 'Parti Toplamı (TL)'],
      ['Hammadde Malzeme Payı', '282.99 TL', '14149.54 TL'],
      ['CNC Tezgâh İşleme Saati', '197.92 TL', '9895.83 TL'],
      ['Elektrik & Enerji Tüketimi', '6.09 TL', '304.69 TL'],
      ['Kesici Takım & Aşınma Payı', '25.00 TL', '1250.00 TL'],
      ['Ayar, Bağlama & Setup İşçiliği', '3.50 TL', '175.00 TL'],
      ['Net Birim Üretim Maliyeti', '515.50 TL', '25775.06 TL'],
      ['TEKLİF BİRİM SATIŞ FİYATI', '670.15 TL', '33.507,58 TL'],
    ]);
    expect(costs[1][3]).toBe('3.33 kg silindirik kütük');
    const text = document.body.textContent!;
    expect(text).toContain('Birim parça için elektrik tüketimi: 1.35 kWh | Karbon Ayak İzi: 0.596 kg CO₂e / adet');
    expect(text).toContain('Parti Toplam Karbonu: 29.8 kg CO₂e');
    expect(text).toMatch(/Teklif No: QT-\d{4}-\d{4}/);
    expect(text).toContain('Geçerlilik: 15 Takvim Günü');
  });

  it('uses the two firm fallbacks, the operator fallback and an empty part name as they are', async () => {
    const { fileName, document, summary, signature } = await printed(defaultCostResult(''), {
      company: '',
      operator: '',
    });
    expect(document.querySelector('h1')?.textContent).toBe('DUVREK TALAŞLI İMALAT SANAYI A.Ş.');
    expect(signature[0][0]).toContain('Duvrek Talaşlı İmalat A.Ş.');
    expect(summary[2][1]).toBe('Fiyatlandırma Departmanı');
    expect(summary[0][1]).toBe('');
    expect(fileName).toBe('teklif_mektubu_.pdf');
  });

  it('prints a batch price of exactly 1000 TL grouped and per-batch rows ungrouped', async () => {
    const cost = { ...defaultCostResult(), batchSize: 1, toolCost: 1000, totalBatchPrice: 1000 };
    const { costs } = await printed(cost);
    expect(costs[4][2]).toBe('1000.00 TL');
    expect(costs[7][2]).toBe('1.000 TL');
  });

  it('inserts the firm, operator and part name as text', async () => {
    const { html, document, summary, signature, fileName } = await printed(defaultCostResult(hostileText), {
      company: hostileText,
      operator: hostileText,
    });
    expect(html).not.toContain(hostileText);
    expect(document.querySelector('h1')?.textContent).toBe(`<B>A&B</B>'"`);
    expect([summary[0][1], summary[2][1]]).toEqual([hostileText, hostileText]);
    expect(signature[0][0]).toContain(hostileText);
    expect(fileName).toBe(`teklif_mektubu_${hostileText}.pdf`);
  });

  it('refuses a stored result with a null amount', async () => {
    const archived = JSON.parse(JSON.stringify({ ...defaultCostResult(), finalUnitPrice: Infinity }));
    await expect(exportQuotationPdf(archived, {})).rejects.toThrow('sayısal olmayan değer var: finalUnitPrice');
    expect(renderMock).not.toHaveBeenCalled();
  });

  it('draws quotation numbers from 1000 to 9999 with the local year', () => {
    const now = new Date(2026, 0, 1);
    expect([drawQuotationNumber(now, () => 0), drawQuotationNumber(now, () => 0.99999)]).toEqual([
      'QT-2026-1000',
      'QT-2026-9999',
    ]);
  });
});
