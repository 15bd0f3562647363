// The SPC analysis view in a real browser, from the user's side.
import { readFile, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { capabilityResultKeys } from '../../web/engine/testing/capabilityResultKeys';
import { openApp, type AppSession } from './harness';
import { pdfFacts } from './pdfTools';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
  await app.page.getByRole('button', { name: 'SPC Kalite Analizi' }).click();
  await app.page.getByRole('heading', { name: 'Spesifikasyon ve Veriler' }).waitFor();
});
afterEach(async () => {
  await app?.close();
});

const main = () => app.page.getByRole('main');
const box = () => app.page.getByRole('textbox', { name: 'Ölçüm Değerleri (Satır Satır)' });
/** The text of the box's drawn lines: the whole text of a list shorter than the box's view. */
const shownBoxText = () =>
  box()
    .locator('.cm-line')
    .evaluateAll((lines) => lines.map((line) => line.textContent).join('\n'));
const toastWith = (text: string) => app.page.locator('[data-sonner-toast]').filter({ hasText: text });

describe('SPC view', () => {
  it('opens with the capability of the default sample on its cards, without a toast', async () => {
    const page = app.page;
    for (const value of ['1.40', '1.10', '30.0049', '484']) {
      await expect.poll(() => main().getByText(value, { exact: true }).count()).toBe(1);
    }
    expect(await main().getByText('Sınırda / Dikkat Gerektirir', { exact: true }).isVisible()).toBe(true);
    expect(
      await main()
        .getByText(/ofsetine \(wear offset\) -0\.0044 mm düzeltme/)
        .isVisible(),
    ).toBe(true);
    expect(await main().getByText('CP (POTANSİYEL)').isVisible()).toBe(true);
    expect(await page.locator('[data-sonner-toast]').count()).toBe(0);
  });

  it('shows every card value and caption whole at 1360 × 860 with the sidebar open', async () => {
    await expect.poll(() => main().getByText('30.0049', { exact: true }).count()).toBe(1);
    // Whole: nothing of the value is cut off, and no caption is clamped.
    const cut = await main().evaluate((root) =>
      [...root.querySelectorAll<HTMLElement>('span[title], div.line-clamp-2')]
        .filter((element) => element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight)
        .map((element) => element.textContent),
    );
    expect(cut).toEqual([]);
    for (const caption of ['CP (POTANSİYEL)', 'σ (STANDART SAPMA)']) {
      expect(await main().getByText(caption, { exact: true }).isVisible()).toBe(true);
    }
  });

  it('cuts a part name of 100,000 characters in the heading with an ellipsis, whole on hover', async () => {
    const partName = 'Ş'.repeat(100_000);
    await app.page.getByLabel('İş Parçası Adı / Kodu').fill(partName);
    const heading = main().locator('h2', { hasText: 'Proses Yeterlilik Dağılımı' });
    const facts = await heading.evaluate((element) => {
      const card = element.closest('section')!.getBoundingClientRect();
      const box = element.getBoundingClientRect();
      return {
        inside: box.left >= card.left && box.right <= card.right,
        cut: element.scrollWidth > element.clientWidth && getComputedStyle(element).textOverflow === 'ellipsis',
        hover: element.getAttribute('title'),
      };
    });
    expect(facts).toEqual({ inside: true, cut: true, hover: `${partName} — Proses Yeterlilik Dağılımı` });
    expect(await main().getByRole('button', { name: 'Arşive Kaydet' }).isVisible()).toBe(true);
  });

  it('reads a limit written with a decimal comma as a Turkish user means it', async () => {
    await app.page.getByLabel('Alt Limit (LSL)').fill('29,980');
    await app.page.getByRole('button', { name: /Analizi Başlat/ }).click();
    await toastWith('SPC Analizi başarıyla tamamlandı!').waitFor();
    for (const value of ['1.40', '1.10', '484']) {
      expect(await main().getByText(value, { exact: true }).count()).toBe(1);
    }
  });

  it('refuses bad forms with their toasts and keeps the shown results', async () => {
    const page = app.page;
    const analyse = page.getByRole('button', { name: /Analizi Başlat/ });
    await page.getByLabel('Üst Limit (USL)').fill('');
    await analyse.click();
    await toastWith('Lütfen geçerli nominal ve limit değerleri giriniz.').waitFor();
    await page.getByLabel('Üst Limit (USL)').fill('29.970');
    await analyse.click();
    await toastWith('Üst limit (29.97), alt limitten (29.98) büyük olmalıdır.').waitFor();
    await page.getByLabel('Üst Limit (USL)').fill('30.021');
    await box().fill('30.005\nabc');
    await analyse.click();
    await toastWith('Lütfen en az 2 adet geçerli ölçüm değeri giriniz.').waitFor();
    expect(await main().getByText('1.10', { exact: true }).count()).toBe(1);
  });

  it('imports a measurement file written with decimal commas', async () => {
    const file = join(tmpdir(), `olcum-${process.pid}.csv`);
    await writeFile(file, 'Sıra;Ölçüm\r\n30,012;a\r\n29,991;b\r\n30,004;c\r\n');
    await app.page.getByLabel('Ölçüm dosyası').setInputFiles(file);
    await toastWith('3 adet veri CSV dosyasından yüklendi.').waitFor();
    expect(await shownBoxText()).toBe('30.0120\n29.9910\n30.0040');
  });

  it('refuses UTF-16 without its byte-order mark and an oversized file, and reads UTF-16 with one', async () => {
    const picker = app.page.getByLabel('Ölçüm dosyası');
    const before = await shownBoxText();
    const utf16 = (text: string) => Buffer.from(text, 'utf16le');
    await picker.setInputFiles({ name: 'a.csv', mimeType: 'text/csv', buffer: utf16('30.005\n30.008\n') });
    await toastWith('CSV dosyasında sayısal veri bulunamadı.').waitFor();
    await picker.setInputFiles({
      name: 'b.csv',
      mimeType: 'text/csv',
      buffer: Buffer.alloc(9 * 1024 * 1024, '30.001\n'),
    });
    await toastWith('Ölçüm dosyası çok büyük (en fazla 8 MB).').waitFor();
    expect(await shownBoxText()).toBe(before);
    const withMark = Buffer.concat([Buffer.from([0xff, 0xfe]), utf16('30.005\n30.008\n')]);
    await picker.setInputFiles({ name: 'c.csv', mimeType: 'text/csv', buffer: withMark });
    await toastWith('2 adet veri CSV dosyasından yüklendi.').waitFor();
    expect(await shownBoxText()).toBe('30.0050\n30.0080');
  });

  it('imports 500,000 values from a 4 MB file, analyses them all, and takes a value typed on top', async () => {
    const page = app.page;
    const values = Array.from({ length: 500_000 }, (_, i) => (30.004 + ((i * 7919) % 41) / 4000).toFixed(4));
    const file = join(tmpdir(), `olcum-500k-${process.pid}.csv`);
    await writeFile(file, `${values.join('\n')}\n`);
    await page.getByLabel('Ölçüm dosyası').setInputFiles(file);
    await toastWith('500000 adet veri CSV dosyasından yüklendi.').waitFor();
    expect((await shownBoxText()).startsWith(`${values[0]}\n${values[1]}\n`)).toBe(true);
    const analyse = page.getByRole('button', { name: /Analizi Başlat/ });
    await analyse.click();
    await main().getByText('Örneklem N: 500000').waitFor();

    await box().click();
    await page.keyboard.press('Control+Home');
    await page.keyboard.type('30.0010');
    await page.keyboard.press('Enter');
    expect((await shownBoxText()).startsWith(`30.0010\n${values[0]}\n`)).toBe(true);
    await analyse.click();
    await main().getByText('Örneklem N: 500001').waitFor();
  });

  it('shows the wear slope footer in the trend mode', async () => {
    await app.page.getByRole('button', { name: 'X̄-R & Aşınma' }).click();
    await main().getByText('Doğrusal Aşınma Eğimi:').waitFor();
    expect(await main().getByText('+0.00 µm / parça').isVisible()).toBe(true);
    expect(await main().getByText('Western Electric anomalisi saptanmadı (Süreç kararlı)').isVisible()).toBe(true);
    expect(
      await main()
        .getByText(/X̄-R Kontrol Kartı & Aşınma Trendi/)
        .isVisible(),
    ).toBe(true);
  });

  it('draws every reference-line label whole inside its chart, and bars four fifths of the point spacing', async () => {
    const page = app.page;
    /** How far each label pokes out of its chart drawing, in px (0 when it lies inside). */
    const overhangs = (labels: string[]) =>
      page.evaluate((texts) => {
        const svg = document.querySelector('main svg.recharts-surface')!;
        const frame = svg.getBoundingClientRect();
        return texts.map((text) => {
          const label = [...svg.querySelectorAll('text')].find((element) => element.textContent === text);
          if (!label) return [text, 'missing'];
          const box = label.getBoundingClientRect();
          const out = Math.max(
            frame.top - box.top,
            box.bottom - frame.bottom,
            frame.left - box.left,
            box.right - frame.right,
            0,
          );
          return [text, out];
        });
      }, labels);
    const inside = (labels: string[]) => labels.map((text) => [text, 0]);

    const distribution = ['LSL', 'Nominal', 'USL', 'Ortalama'];
    expect(await overhangs(distribution)).toEqual(inside(distribution));
    const [barWidth, spacing] = await page.evaluate(() => {
      const bars = [...document.querySelectorAll('main .recharts-bar-rectangle path')].map((bar) =>
        bar.getBoundingClientRect(),
      );
      const centres = bars.map((bar) => bar.left + bar.width / 2).sort((a, b) => a - b);
      return [bars[0].width, (centres[centres.length - 1] - centres[0]) / (centres.length - 1)];
    });
    expect(barWidth / spacing).toBeGreaterThan(0.7);
    expect(barWidth / spacing).toBeLessThan(0.9);

    await page.getByRole('button', { name: 'X̄-R & Aşınma' }).click();
    await main().getByText('Doğrusal Aşınma Eğimi:').waitFor();
    const trend = ['USL', 'LSL', 'CL (X̄)', '+3σ UCL', '-3σ LCL', 'Parça No (#)'];
    expect(await overhangs(trend)).toEqual(inside(trend));
  });

  it('saves the analysis to the archive as one record with its members in order', async () => {
    const page = app.page;
    await page.getByRole('button', { name: 'Arşive Kaydet' }).click();
    await toastWith('SPC Analizi başarıyla Arşive kaydedildi!').waitFor();
    const stored = await page.evaluate(() => localStorage.getItem('hlv_archive_projects_v2'));
    const [record] = JSON.parse(stored!);
    expect(Object.keys(record)).toEqual(['type', 'title', 'badge', 'summary', 'data', 'id', 'date']);
    expect(record).toMatchObject({
      type: 'SPC',
      title: 'Hassas Burç D30',
      badge: 'Cpk 1.10',
      summary: 'N=25 ölçüm | Ort=30.005 mm | PPM=484',
    });
    expect(Object.keys(record.data)).toEqual(['partName', 'nominal', 'usl', 'lsl', 'measurementsText', 'result']);
    expect(Object.keys(record.data.result)).toEqual(capabilityResultKeys);
    expect(record.data.measurementsText.split('\n')).toHaveLength(25);
  });

  it('downloads the chart as a PNG image named after the part', async () => {
    const page = app.page;
    // The harness's request routing empties large data-URL downloads, so the link is read in the page.
    await page.evaluate(() => {
      const click = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function (this: HTMLAnchorElement) {
        (window as unknown as { lastLink: [string, string] }).lastLink = [this.download, this.href];
        click.call(this);
      };
    });
    await page.getByRole('button', { name: 'PNG İndir' }).click();
    await toastWith('SPC Grafiği PNG olarak indirildi!').waitFor();
    const [name, href] = await page.evaluate(() => (window as unknown as { lastLink: [string, string] }).lastLink);
    expect(name).toBe('spc_grafigi_Hassas Burç D30.png');
    const bytes = Buffer.from(href.replace(/^data:image\/png;base64,/, ''), 'base64');
    expect(bytes.subarray(1, 4).toString('latin1')).toBe('PNG');
    // The chart box at scale 2: wider than 1,000 px.
    expect(bytes.readUInt32BE(16)).toBeGreaterThan(1000);
  });

  it('downloads the quality certificate as one A4 page', async () => {
    const page = app.page;
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'PDF Kalite Raporu İndir' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe('spc_kalite_raporu_Hassas Burç D30.pdf');
    const path = join(tmpdir(), `sertifika-${process.pid}.pdf`);
    await file.saveAs(path);
    const facts = await pdfFacts(path);
    expect(facts.pages).toBe(1);
    expect(facts.pageSize).toMatch(/^595\.2\d* x 841\.8\d* pts \(A4\)$/);
    expect((await readFile(path)).subarray(0, 5).toString()).toBe('%PDF-');
    await toastWith('Resmi PDF Kalite Raporu indirildi!').waitFor();
  });
});
