import { beforeEach, describe, expect, it, vi } from 'vitest';
import { renderHtmlToPdf } from '../pdfPipeline';
import { hostileText, parseFragment, rowTexts } from '../testing/documentFixtures';
import { exportFaiProtocolPdf, type FaiChecklistEntry } from './faiProtocol';

vi.mock('../pdfPipeline', () => ({ renderHtmlToPdf: vi.fn() }));
const renderMock = vi.mocked(renderHtmlToPdf);

const header = { company: 'Duvrek', operator: 'Ayşe Kaya', machine: 'CNC-LATHE-02', lot: 'LOT-7' };
const checklist = (doneFlags: boolean[]): FaiChecklistEntry[] =>
  doneFlags.map((done, index) => ({ id: index + 1, text: `Madde ${index + 1}`, done }));

async function printed(items: FaiChecklistEntry[], head: object = header) {
  await exportFaiProtocolPdf(head, items);
  const [html, fileName] = renderMock.mock.calls.at(-1)!;
  const document = parseFragment(html);
  const [info, list, signOff] = Array.from(document.querySelectorAll('table'));
  return { html, fileName, document, info: rowTexts(info), list: rowTexts(list), signOff: signOff.textContent! };
}

describe('exportFaiProtocolPdf', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    renderMock.mockResolvedValue({ saved: true, fileName: 'belge.pdf' });
  });

  it('holds series production while an item is open', async () => {
    const { fileName, document, list, signOff } = await printed(checklist([true, true, true, false, true]));
    expect(fileName).toBe('fai_muayene_protokolu_LOT-7.pdf');
    expect(document.body.textContent).toContain('Rapor Durumu: BEKLEMEDE');
    expect(list.slice(1).map((row) => row[2])).toEqual([
      'UYGUN (PASS)',
      'UYGUN (PASS)',
      'UYGUN (PASS)',
      'RED / UYGUNSUZ',
      'UYGUN (PASS)',
    ]);
    const rows = document.querySelectorAll('table')[1].querySelectorAll('tr');
    expect([(rows[1] as HTMLElement).style.background, (rows[2] as HTMLElement).style.background]).toEqual([
      'rgb(255, 255, 255)',
      'rgb(248, 250, 252)',
    ]);
    expect(signOff).toContain('✕ SERİ ÜRETİM ONAYLANMADI (4/5)');
    expect(signOff).toContain('Eksik maddeler tamamlanmadan üretime geçilemez!');
  });

  it('approves when every item is done, without the warning line', async () => {
    const { document, signOff } = await printed(checklist([true, true, true, true, true]));
    expect(document.body.textContent).toContain('Rapor Durumu: ONAYLI');
    expect(signOff).toContain('✓ SERİ ÜRETİM ONAYLANDI (5/5)');
    expect(signOff).not.toContain('Eksik maddeler');
  });

  it('prints an empty checklist as its heading row only, not approved', async () => {
    const { document, list, signOff } = await printed([]);
    expect(list).toHaveLength(1);
    expect(document.body.textContent).toContain('BEKLEMEDE');
    expect(signOff).toContain('(0/0)');
  });

  it('uses the fallbacks of empty header fields, and "lot" in the file name', async () => {
    const { fileName, document, info, signOff } = await printed(checklist([true]), {
      company: '',
      operator: '',
      machine: '',
      lot: '',
    });
    expect(fileName).toBe('fai_muayene_protokolu_lot.pdf');
    expect(document.querySelector('h1')?.textContent).toBe('DUVREK TALAŞLI İMALAT SANAYI A.Ş.');
    expect(info).toEqual([
      ['İş Emri / Parti / Lot No:', 'LOT-2026-X1', 'CNC Tezgâh Kodu:', 'CNC-MILL-01'],
      ['Kalite Kontrol Denetmeni:', 'Metroloji Birimi', 'Muayene Tipi:', 'Seri İmalat Öncesi İlk Parça Doğrulama'],
    ]);
    expect(signOff).toContain('Kalite Kontrol Teknikeri:Kalite Sorumlusu');
  });

  it('inserts header fields and checklist texts as text', async () => {
    const hostile = { company: hostileText, operator: hostileText, machine: hostileText, lot: hostileText };
    const { html, info, list, fileName } = await printed([{ id: 1, text: hostileText, done: false }], hostile);
    expect(html).not.toContain(hostileText);
    expect([info[0][1], info[0][3], info[1][1], list[1][1]]).toEqual([
      hostileText,
      hostileText,
      hostileText,
      hostileText,
    ]);
    expect(fileName).toBe(`fai_muayene_protokolu_${hostileText}.pdf`);
  });
});
