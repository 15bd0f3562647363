// The G-code workbench in a real browser: samples, stroke cards and a fix, playback, the
// program download and the hand-over to costing.
import { readFile } from 'node:fs/promises';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { sampleProgramSingleTool } from '../../web/modules/machining/gcode/samplePrograms';
import { openApp, type AppSession } from './harness';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
  await app.page.getByRole('button', { name: 'CNC G-Kod & Strok' }).click();
  await app.page.getByRole('heading', { name: 'Canlı CNC Takım Yolu & Strok Denetimi' }).waitFor();
});
afterEach(async () => {
  await app?.close();
});

const toastWith = (text: string) => app.page.locator('[data-sonner-toast]').filter({ hasText: text }).first();
const editor = () => app.page.getByRole('textbox', { name: 'G-Kod Programı' });
/** The text of the editor's drawn lines: the whole text of a program shorter than the editor's view. */
const shownEditorText = () =>
  editor()
    .locator('.cm-line')
    .evaluateAll((lines) => lines.map((line) => line.textContent).join('\n'));
const counter = () => app.page.getByLabel('Adım sayacı');

describe('G-code workbench', () => {
  it('keeps the label row on one line and wraps the placeholder inside the editor', async () => {
    const page = app.page;
    await page.getByRole('button', { name: 'T01 Örnek' }).click();
    const row = ['G-Kod Programı', 'T01 Örnek', 'T01-T03 Çoklu Takım', 'Temizle'];
    const boxes = await Promise.all(row.map((text) => page.getByText(text, { exact: true }).first().boundingBox()));
    const lineHeights = boxes.map((box) => Math.round(box!.height));
    expect(new Set(boxes.map((box) => Math.round(box!.y + box!.height / 2))).size).toBe(1);
    expect(Math.max(...lineHeights)).toBeLessThan(24);
    await page.getByRole('button', { name: 'Temizle' }).click();
    const placeholder = (await page.locator('.cm-placeholder').boundingBox())!;
    const editorBox = (await page.locator('.cm-editor').boundingBox())!;
    expect(placeholder.x + placeholder.width).toBeLessThanOrEqual(editorBox.x + editorBox.width);
    expect(placeholder.height).toBeGreaterThan(20);
  });

  it.each([
    ['T01 Örnek', ['0.28', '0.06', '00:28', '0.5 dakika', '15 NC Bloğu'], '(1 Takım)'],
    ['T01-T03 Çoklu Takım', ['0.86', '0.18', '01:18', '1.3 dakika', 'T01, T02, T03', '42 NC Bloğu'], '(3 Takım)'],
  ])('shows the tiles and magazine of the sample %s', async (link, tileTexts, toolCount) => {
    const page = app.page;
    await page.getByRole('button', { name: link }).click();
    for (const text of tileTexts) await page.getByText(text, { exact: true }).first().waitFor();
    await page.getByText(`CNC Takım Magazini & Süre Dağılımı ${toolCount}`).waitFor();
    expect(await page.getByText('Kusursuz Kod & Güvenli Strok').isVisible()).toBe(true);
  });

  it('gives stroke cards with X max 50, and a fix edits the text and clears its card', async () => {
    const page = app.page;
    await page.getByRole('button', { name: 'T01 Örnek' }).click();
    await page.getByRole('textbox', { name: 'X max' }).fill('50');
    await page.getByRole('button', { name: /Simülasyonu Çalıştır/ }).click();
    await toastWith('G-Kod analizinde 2 adet kritik sınır aşımı bulundu!').waitFor();
    await page.getByRole('button', { name: /Çözümleri Gör/ }).click();
    await page.getByText('Satır 9: Eksen Strok Aşımı').waitFor();
    await page.getByText('Satır 10: Eksen Strok Aşımı').waitFor();

    await page.getByRole('textbox', { name: 'X max' }).fill('');
    await editor().fill(sampleProgramSingleTool.replace('\nM30', ''));
    await page.getByRole('button', { name: /M30 Kodu Ekle/ }).click();
    await toastWith('Program sonuna M30 komutu eklendi!').waitFor();
    expect(await shownEditorText()).toBe(sampleProgramSingleTool.replace('\nM30', '') + '\nM30');
    await page.getByText('Kusursuz Kod & Güvenli Strok').waitFor();
  });

  it('plays at 10x to the last segment', async () => {
    const page = app.page;
    await page.getByRole('button', { name: 'T01-T03 Çoklu Takım' }).click();
    await page.getByRole('button', { name: '10x' }).click();
    await page.getByRole('button', { name: /Canlı Oynat/ }).click();
    await page.getByRole('button', { name: /Baştan Oynat/ }).waitFor({ timeout: 5000 });
    expect(await counter().textContent()).toBe('23/23');
    expect(await page.getByRole('status', { name: 'Takım durumu' }).textContent()).toContain('Z: 25.00');
  });

  it('downloads program.nc with the editor bytes', async () => {
    const page = app.page;
    const program = 'G90\r\nG01 X10 F100 (ÇAP Ø12)\nM30\n';
    await editor().fill(program);
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: /\.NC İndir/ }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe('program.nc');
    // The editor breaks lines at CR LF as at LF, as a text area does.
    const typed = 'G90\nG01 X10 F100 (ÇAP Ø12)\nM30\n';
    expect(await shownEditorText()).toBe(typed);
    expect(await readFile((await file.path())!, 'utf8')).toBe(typed);
    await toastWith('G-Kod dosyası (.nc) başarıyla indirildi!').waitFor();
  });

  it('sends the cycle time to costing and opens the cost view', async () => {
    const page = app.page;
    await page.getByRole('button', { name: 'T01 Örnek' }).click();
    await page.getByRole('button', { name: /Maliyete Aktar/ }).click();
    await toastWith('İşleme süresi (0.5 dk) Maliyet sekmesine aktarıldı!').waitFor();
    await expect
      .poll(() => page.getByRole('button', { name: 'Parça Maliyeti & Teklif' }).getAttribute('aria-current'))
      .toBe('page');
  });
});
