import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { kpiTile } from '../../../testing/viewTestSetup';
import { maxProgramLines, programTooLongToast } from './editor/editorCapacity';
import '../../../shell/ui/textEditor/testing/editorLayoutInJsdom';
import { editorViewOf } from '../../../shell/ui/textEditor/testing/editorViewOf';
import { GcodeWorkbenchView } from './GcodeWorkbenchView';
import { sampleProgramMultiTool, sampleProgramSingleTool } from './samplePrograms';
import { deferAnalysisAboveChars, typingPauseMs } from './programState';
import { cycleTimeNotFiniteToast } from './useWorkbenchExports';

vi.mock('../../../shell/toast');
vi.mock('../../../documents', () => ({
  exportElementPng: vi.fn(() => Promise.resolve()),
  setCanvasCapturePainter: () => () => {},
}));

// A refused hand-over to costing leaves the workbench on show: it starts on its own tab.
beforeEach(() => useAppStore.setState({ activeTab: 'GCODE' }));

const editor = () => screen.getByRole('textbox', { name: 'G-Kod Programı' });
const editorView = () => editorViewOf(editor());
/** The whole text the editor holds, not only the lines it draws. */
const editorText = () => editorView().state.doc.toString();
/** Replaces the editor's text as an edit of the user would. */
const setProgram = (text: string) =>
  act(() =>
    editorView().dispatch({
      changes: { from: 0, to: editorView().state.doc.length, insert: text },
      userEvent: 'input',
    }),
  );
const setLimit = (name: string, text: string) =>
  fireEvent.change(screen.getByRole('textbox', { name }), { target: { value: text } });
const counter = () => screen.getByLabelText('Adım sayacı').textContent;
const blockCount = () => kpiTile('Kullanılan Takımlar').sublabel;
const run = () => fireEvent.click(screen.getByRole('button', { name: /Simülasyonu Çalıştır/ }));

async function openCards() {
  await userEvent.click(screen.getByRole('button', { name: /Çözümleri Gör/ }));
  return within(screen.getByRole('region', { name: 'Tezgâh Teşhis & Hata Çözümü' }));
}

describe('GcodeWorkbenchView', () => {
  it('shows the tiles, magazine and clean diagnostics of the single-tool sample', async () => {
    render(<GcodeWorkbenchView />);
    await userEvent.click(screen.getByRole('button', { name: 'T01 Örnek' }));
    expect(editorText()).toBe(sampleProgramSingleTool);
    expect(screen.getByRole('textbox', { name: 'Z max' })).toHaveValue('50');
    expect(
      ['Kesme Mesafesi', 'Boşta Hızlı İlerleme', 'Tahmini İşleme Süresi', 'Kullanılan Takımlar'].map(kpiTile),
    ).toEqual([
      { value: '0.28', unit: 'metre', sublabel: '' },
      { value: '0.06', unit: 'metre', sublabel: '' },
      { value: '00:28', unit: 'dk:sn', sublabel: '0.5 dakika' },
      { value: 'T01', unit: '', sublabel: '15 NC Bloğu' },
    ]);
    for (const text of ['Kusursuz Kod & Güvenli Strok', 'Temiz']) {
      expect(screen.getAllByText(text).length).toBeGreaterThan(0);
    }
    expect(screen.getByText('CNC Takım Magazini & Süre Dağılımı (1 Takım)')).toBeInTheDocument();
    expect(screen.getByRole('status', { name: 'Takım durumu' })).toHaveTextContent(
      'G00 | X: 0.00 Y: 0.00 Z: 15.00 | F: 0',
    );
    expect(counter()).toBe('1/8');
    expect(toast.info).toHaveBeenCalledWith('Tek takımlı (T01) örnek program ve strok sınırları yüklendi.');
  });

  it('draws the multi-tool magazine with its time shares', async () => {
    render(<GcodeWorkbenchView />);
    await userEvent.click(screen.getByRole('button', { name: /T01-T03 Çoklu Takım/ }));
    const magazine = within(screen.getByRole('region', { name: 'CNC Takım Magazini' }));
    const pieces = within(magazine.getByRole('img', { name: 'Takım süre dağılımı' })).getAllByTitle(/^T0\d: %/);
    expect(pieces.map((piece) => piece.title)).toEqual([
      'T01: %39.0 (00:30)',
      'T02: %19.2 (00:15)',
      'T03: %22.6 (00:17)',
    ]);
    expect(['%39 pay', '%19 pay', '%23 pay'].map((text) => magazine.getByText(text))).toHaveLength(3);
    expect(magazine.getByText('8 blok | Kesme: 0.37m')).toBeInTheDocument();
    expect(magazine.getByText('Çalışıyor')).toBeInTheDocument();
    expect(screen.getByText('Aktif: T01')).toBeInTheDocument();
    expect(kpiTile('Tahmini İşleme Süresi').value).toBe('01:18');
  });

  it('reports stroke errors with X max 50 and lists them as cards', async () => {
    render(<GcodeWorkbenchView />);
    await userEvent.click(screen.getByRole('button', { name: 'T01 Örnek' }));
    setLimit('X max', '50');
    run();
    expect(toast.error).toHaveBeenCalledWith('G-Kod analizinde 2 adet kritik sınır aşımı bulundu!');
    const panel = await openCards();
    expect(panel.getByText('Satır 9: Eksen Strok Aşımı')).toBeInTheDocument();
    expect(panel.getByText('Satır 10: Eksen Strok Aşımı')).toBeInTheDocument();
    expect(panel.getByText('2 Hata / 0 Uyarı')).toBeInTheDocument();
  });

  it('treats a limit of 0 as a limit and an unreadable one as the default', async () => {
    render(<GcodeWorkbenchView />);
    setProgram('G00 X-10 Y0\nM30');
    setLimit('X min', '0');
    expect(screen.getByText('1 Kritik Hata Mevcut')).toBeInTheDocument();
    setLimit('X min', 'abc');
    expect(screen.getByText('Kusursuz Kod & Güvenli Strok')).toBeInTheDocument();
    setLimit('X min', '1e400');
    expect(screen.getByText('Kusursuz Kod & Güvenli Strok')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Sıfırla' }));
    expect(screen.getByRole('textbox', { name: 'X min' })).toHaveValue('');
  });

  it('applies a fix to the editor text, re-analyses and keeps the list open', async () => {
    render(<GcodeWorkbenchView />);
    const lines = sampleProgramSingleTool.split('\n');
    setProgram([...lines.slice(0, 4), ...lines.slice(5)].join('\n'));
    const panel = await openCards();
    expect(panel.getAllByText('Fener Mili Kapalı (M03 / S Eksik)')).toHaveLength(5);
    await userEvent.click(panel.getAllByRole('button', { name: /S2800 M03 Ekle/ })[0]);
    expect(editorText().split('\n')[6]).toBe('S2800 M03');
    expect(toast.success).toHaveBeenCalledWith('Fener mili komutu (S2800 M03) koda eklendi!');
    expect(screen.getByText('Kusursuz Kod & Güvenli Strok')).toBeInTheDocument();
  });

  it('keeps the list open through an emptied editor and a new program', async () => {
    render(<GcodeWorkbenchView />);
    setProgram('T02 M06\nG00 X0\nM30');
    await openCards();
    setProgram('');
    setProgram('T03 M06\nG00 X0');
    expect(screen.getByRole('button', { name: /Gizle/ })).toHaveAttribute('aria-expanded', 'true');
  });

  it.each([
    ['T4 M6', 'G43 H04'],
    ['M6 T12', 'G43 H12'],
    ['T01 M06', 'G43 H01'],
  ])('inserts the offset of the tool in the spindle under %s', async (toolLine, inserted) => {
    render(<GcodeWorkbenchView />);
    setProgram(`${toolLine}\nG00 Z5\nM30`);
    const panel = await openCards();
    await userEvent.click(panel.getByRole('button', { name: `${inserted} Ekle` }));
    expect(editorText()).toBe(`${toolLine}\n${inserted}\nG00 Z5\nM30`);
    expect(toast.success).toHaveBeenCalledWith(`${inserted} boy telafisi koda eklendi!`);
    expect(screen.getAllByText('Kusursuz Kod & Güvenli Strok').length).toBeGreaterThan(0);
  });

  it('says so when a fix finds nothing to change', async () => {
    render(<GcodeWorkbenchView />);
    setProgram('T01 M06\nG00 X0\nG49\nM30');
    const panel = await openCards();
    await userEvent.click(panel.getByRole('button', { name: /G43 H01 Ekle/ }));
    expect(editorText()).toBe('T01 M06\nG00 X0\nG49\nM30');
    expect(toast.info).toHaveBeenCalledWith('Düzeltilecek satır bulunamadı.');
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('refuses a tool number too large to name a tool, never writing it in exponent form', async () => {
    render(<GcodeWorkbenchView />);
    setProgram(`T10000000000000000000000000 M06\nG00 X1\nT${'9'.repeat(400)}\nM30`);
    expect(kpiTile('Kullanılan Takımlar').value).toBe('T01');
    const panel = await openCards();
    expect(panel.getAllByText('Geçersiz Takım Numarası (T)')).toHaveLength(2);
    expect(document.body.textContent).not.toMatch(/e\+|Infinity|NaN/);
  });

  it('says why a program written with parameters draws nothing, and calls it not flawless', async () => {
    render(<GcodeWorkbenchView />);
    setProgram('#<zscale> = 1.0\nN50T#<toolno>M6\nN90G0Z[#<zscale>*10.]\nN100G1Z[#<zscale>*-25.372]F[100]\nM2');
    expect(screen.getByText('Çizilecek Takım Yolu Yok')).toBeInTheDocument();
    expect(screen.queryByText('Henüz Bir G-Kod Programı Yüklenmedi')).not.toBeInTheDocument();
    expect(screen.queryByText('Kusursuz Kod & Güvenli Strok')).not.toBeInTheDocument();
    expect(screen.getByText('1 Uyarı Mevcut')).toBeInTheDocument();
    const reason =
      'Programda simülasyonun okuyabildiği hiçbir hareket yok: eksen değerleri 2 satırda # parametresi veya [ ] ifadesiyle yazılmış (ilki Satır 3). Simülasyon parametre ve ifade hesaplamaz; takım yolu, strok denetimi ve süre bu program için çıkarılamadı.';
    expect(within(screen.getByTestId('toolpath-plot-2d')).getByText(reason)).toBeInTheDocument();
    const panel = await openCards();
    expect(panel.getByText('Okunabilir Hareket Yok')).toBeInTheDocument();
    expect(panel.getByText(reason)).toBeInTheDocument();
  });

  it('has no analysis for a blank editor and refuses to run it', async () => {
    render(<GcodeWorkbenchView />);
    setProgram('   ');
    expect(screen.queryByText('Kesme Mesafesi'.toLocaleUpperCase('tr-TR'))).not.toBeInTheDocument();
    expect(screen.queryByRole('region', { name: 'Tezgâh Teşhis & Hata Çözümü' })).not.toBeInTheDocument();
    expect(screen.getByText('Henüz Bir G-Kod Programı Yüklenmedi')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Temizle' })).toBeInTheDocument();
    run();
    expect(toast.error).toHaveBeenCalledWith(
      'Lütfen simülasyon için bir G-Kod programı giriniz veya örnek yükleyiniz.',
    );
    expect(counter()).toBe('0/0');
  });

  it('plays to the last segment, stops there and restarts from the first', async () => {
    vi.useFakeTimers();
    render(<GcodeWorkbenchView />);
    setProgram(sampleProgramMultiTool);
    fireEvent.click(screen.getByRole('button', { name: '10x' }));
    fireEvent.click(screen.getByRole('button', { name: /Canlı Oynat/ }));
    act(() => vi.advanceTimersByTime(22 * 15));
    expect(counter()).toBe('23/23');
    expect(screen.getByRole('button', { name: /Duraklat/ })).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(15));
    expect(screen.getByRole('button', { name: /Baştan Oynat/ })).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: /Baştan Oynat/ }));
    expect(counter()).toBe('1/23');
  });

  it('brings the index back into range at once when a shorter program is analysed', () => {
    render(<GcodeWorkbenchView />);
    setProgram(sampleProgramMultiTool);
    fireEvent.change(screen.getByRole('slider', { name: 'Oynatma konumu' }), { target: { value: '20' } });
    expect(counter()).toBe('21/23');
    setProgram(sampleProgramSingleTool);
    expect(counter()).toBe('8/8');
    expect(screen.getByTitle('Bir Sonraki Harekete Git (Adım İleri)')).toBeDisabled();
  });

  it('hands the cycle time to costing and opens the cost view', async () => {
    render(<GcodeWorkbenchView />);
    await userEvent.click(screen.getByRole('button', { name: 'T01 Örnek' }));
    await userEvent.click(screen.getByRole('button', { name: /Maliyete Aktar/ }));
    expect(useAppStore.getState().gcodeCycleTimeMinutes).toBe(0.48);
    expect(useAppStore.getState().activeTab).toBe('COST');
    expect(toast.success).toHaveBeenCalledWith('İşleme süresi (0.5 dk) Maliyet sekmesine aktarıldı!');
  });

  it('disables the PNG export in 3D and explains a missing WebGL in Turkish', async () => {
    // jsdom has no WebGL; three reports the failed context on the console.
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    render(<GcodeWorkbenchView />);
    await userEvent.click(screen.getByRole('button', { name: 'T01 Örnek' }));
    expect(screen.getByRole('button', { name: /PNG İndir/ })).toBeEnabled();
    await userEvent.click(screen.getByRole('button', { name: '3D' }));
    expect(screen.getByRole('button', { name: /PNG İndir/ })).toBeDisabled();
    expect(screen.getByRole('alert')).toHaveTextContent('WebGL kullanılamıyor');
    await userEvent.click(screen.getByRole('button', { name: '2D' }));
    expect(screen.getByRole('img', { name: '2D takım yolu' })).toBeInTheDocument();
  });

  it('takes a paste of a million lines and keeps one beyond the editor out, with its toast', () => {
    render(<GcodeWorkbenchView />);
    setProgram(sampleProgramSingleTool);
    const paste = (text: string) => fireEvent.paste(editor(), { clipboardData: { getData: () => text } });
    paste('\n'.repeat(maxProgramLines));
    expect(editorText()).toBe(sampleProgramSingleTool);
    expect(toast.error).toHaveBeenCalledWith(programTooLongToast);
    act(() => editorView().dispatch({ selection: { anchor: 0, head: editorView().state.doc.length } }));
    paste('\n'.repeat(1_000_000) + 'M30');
    expect(editorView().state.doc.lines).toBe(1_000_001);
    expect(toast.error).toHaveBeenCalledTimes(1);
  });

  it('shows no success toast for a fix whose program the editor cannot hold', async () => {
    render(<GcodeWorkbenchView />);
    const full = 'G1\n'.repeat(maxProgramLines - 1) + 'G1';
    fireEvent.paste(editor(), { clipboardData: { getData: () => full } });
    const panel = await openCards();
    await userEvent.click(panel.getByRole('button', { name: /M30 Kodu Ekle/ }));
    expect(toast.error).toHaveBeenCalledWith(programTooLongToast);
    expect(toast.success).not.toHaveBeenCalled();
    expect(editorView().state.doc.lines).toBe(maxProgramLines);
  });

  it('takes typed keys and undoes them', async () => {
    render(<GcodeWorkbenchView />);
    await userEvent.click(screen.getByRole('button', { name: 'T01 Örnek' }));
    act(() => {
      editorView().focus();
      editorView().dispatch({ selection: { anchor: editorView().state.doc.length } });
    });
    await userEvent.keyboard('{Enter}G00 X1');
    expect(editorText()).toBe(sampleProgramSingleTool + '\nG00 X1');
    expect(blockCount()).toBe('16 NC Bloğu');
    // Keys typed more than half a second apart (a busy machine) are undone in separate steps.
    for (let step = 0; step < 7 && editorText() !== sampleProgramSingleTool; step++) {
      await userEvent.keyboard('{Control>}z{/Control}');
    }
    expect(editorText()).toBe(sampleProgramSingleTool);
  });

  it('shows no NaN or Infinity when coordinates overflow the float range', async () => {
    render(<GcodeWorkbenchView />);
    const huge = '9'.repeat(400);
    setProgram(`G00 X${huge}\nG00 X-${huge}\nM30`);
    const main = screen.getByRole('main');
    expect(main).toHaveTextContent('G00 | X: — Y: 0.00 Z: 0.00 | F: 0');
    expect((await openCards()).getAllByText(/X değeri hesaplanamayacak kadar büyük/)).toHaveLength(2);
    expect(main.textContent).not.toMatch(/NaN|Infinity/);
    expect(main.innerHTML).not.toMatch(/NaN|Infinity/);
    fireEvent.click(screen.getByRole('button', { name: /Maliyete Aktar/ }));
    expect(toast.error).toHaveBeenCalledWith(cycleTimeNotFiniteToast);
    expect(useAppStore.getState()).toMatchObject({ gcodeCycleTimeMinutes: null, activeTab: 'GCODE' });
  });

  const huge = '1' + '0'.repeat(25);
  // [what, program, whether its cycle time is too large to hand to costing]
  it.each([
    ['a coordinate', `G01 X${huge} F100\nM30`, true],
    ['a feed', `S1000 M03\nG01 X10 F${huge}\nM30`, false],
    ['a tiny feed', `S1000 M03\nG01 X${huge.slice(0, 20)} F0.0000001\nM30`, true],
    ['a dwell', `G04 P${huge}\nG00 X1\nM30`, true],
  ])('writes no figure in exponent form for %s of 1e21 and beyond', async (_case, program, timeRefused) => {
    render(<GcodeWorkbenchView />);
    setProgram(program);
    const cards = screen.queryByRole('button', { name: /Çözümleri Gör/ });
    if (cards) await userEvent.click(cards);
    expect(screen.getByRole('main').textContent).not.toMatch(/e[+-]\d|Infinity|NaN/);
    fireEvent.click(screen.getByRole('button', { name: /Maliyete Aktar/ }));
    expect(useAppStore.getState().gcodeCycleTimeMinutes === null).toBe(timeRefused);
  });

  it('analyses a long program after a typing pause, and at once on the run button', () => {
    // Only the timers: the editor's frames run as they would.
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    render(<GcodeWorkbenchView />);
    const lines = Math.ceil(deferAnalysisAboveChars / 'G00 X1\n'.length);
    const long = 'G00 X1\n'.repeat(lines) + 'M30';
    setProgram(long);
    expect(screen.queryByText(`${lines + 1} NC Bloğu`)).not.toBeInTheDocument();
    act(() => vi.advanceTimersByTime(typingPauseMs));
    expect(blockCount()).toBe(`${lines + 1} NC Bloğu`);
    // Cleared and a long program pasted: nothing of the earlier analysis until its own.
    setProgram('');
    setProgram(long + '\nG00 X2');
    expect(screen.queryByText(/NC Bloğu/)).not.toBeInTheDocument();
    run();
    expect(blockCount()).toBe(`${lines + 2} NC Bloğu`);
    expect(toast.success).toHaveBeenCalledWith('Simülasyon hazır: 2 hareket segmenti');
  });

  it('analyses a pasted long program at once, and a key or a limit typed after it after a pause', () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    render(<GcodeWorkbenchView />);
    const lines = Math.ceil(deferAnalysisAboveChars / 'G00 X1\n'.length);
    fireEvent.paste(editor(), { clipboardData: { getData: () => 'G00 X1\n'.repeat(lines) + 'M30' } });
    expect(blockCount()).toBe(`${lines + 1} NC Bloğu`);
    // Typing: the pasted program's analysis stays until the pause.
    act(() => editorView().dispatch({ changes: { from: 0, insert: 'G00 X2\n' }, userEvent: 'input.type' }));
    expect(blockCount()).toBe(`${lines + 1} NC Bloğu`);
    act(() => vi.advanceTimersByTime(typingPauseMs));
    expect(blockCount()).toBe(`${lines + 2} NC Bloğu`);
    fireEvent.paste(editor(), { clipboardData: { getData: () => 'G00 X3\n' } });
    expect(blockCount()).toBe(`${lines + 3} NC Bloğu`);
    setLimit('X max', '0.5');
    expect(screen.getByText('Kusursuz Kod & Güvenli Strok')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(typingPauseMs));
    expect(screen.getByText(/Kritik Hata Mevcut/)).toBeInTheDocument();
  });
});
