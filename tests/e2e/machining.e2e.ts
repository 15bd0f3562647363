// Cutting data, surface roughness and thread views in a real browser, with their hand-overs.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
});
afterEach(async () => {
  await app?.close();
});

const toastWith = (text: string) => app.page.locator('[data-sonner-toast]').filter({ hasText: text }).first();
const openModule = async (label: string, heading: string) => {
  await app.page.getByRole('button', { name: label }).click();
  await app.page.getByRole('heading', { name: heading }).waitFor();
};
const openCuttingData = () => openModule('CNC Kesme & Güç', 'CNC Kesme Parametreleri');
/** The value shown on the KPI card with this caption. */
const cardValue = (label: string) =>
  app.page
    .getByText(label.toLocaleUpperCase('tr-TR'), { exact: true })
    .locator('xpath=following-sibling::div[1]/span[1]')
    .textContent();
const cuttingValues = () =>
  Promise.all(
    [
      'Fener Mili Devri (N)',
      'Tabla İlerleme Hızı (Vf)',
      'Talaş Debisi (MRR)',
      'Net Kesme Gücü (Pc)',
      'Fener Mili Torku (Mc)',
      'Teğetsel Kesme Kuvveti (Fc)',
    ].map(cardValue),
  );
const fieldValues = (...labels: string[]) =>
  Promise.all(labels.map((label) => app.page.getByLabel(label, { exact: true }).inputValue()));

describe('cutting data view', () => {
  it('shows the milling defaults and the turning figures of the same fields', async () => {
    await openCuttingData();
    await expect.poll(cuttingValues).toEqual(['1146', '688', '48.1', '2.85', '23.8', '809']);
    expect(await app.page.getByText('Düşük Yük / Kompakt Tezgâh').isVisible()).toBe(true);
    await app.page.getByRole('button', { name: 'Tornalama' }).click();
    await expect.poll(cuttingValues).toEqual(['1146', '172', '54.0', '3.06', '25.5', '868']);
    expect(await app.page.getByText('Tornalama tek ağızlıdır').isVisible()).toBe(true);
  });

  it('keeps its figures for a negative ae typed with the keyboard, and shows no NaN', async () => {
    await openCuttingData();
    await app.page.getByLabel('Radyal Genişlik ae (mm)').fill('-35');
    await app.page.getByLabel('Eksenel Derinlik ap (mm)').fill('abc');
    expect(await cuttingValues()).toEqual(['1146', '688', '48.1', '2.85', '23.8', '809']);
    expect(await app.page.locator('body').textContent()).not.toMatch(/NaN|Infinity/);
  });

  it('fades a changed figure in from 30 % of its colour, 4 px below its place', async () => {
    await openCuttingData();
    await expect.poll(() => cardValue('Net Kesme Gücü (Pc)')).toBe('2.85');
    const input = await app.page.getByLabel('Kesme Hızı Vc (m/dak)').elementHandle();
    const caption = app.page.getByText('NET KESME GÜCÜ (PC)', { exact: true });
    // Typed and read in one step: the entry lasts a quarter of a second.
    const entry = await caption.evaluate(async (captionElement, field) => {
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
      setValue.call(field, '200');
      field!.dispatchEvent(new Event('input', { bubbles: true }));
      await new Promise(requestAnimationFrame);
      const value = captionElement.nextElementSibling!.querySelector('span')!;
      // The colour as painted: red, green, blue and alpha bytes.
      const pixel = document.createElement('canvas').getContext('2d')!;
      const painted = () => {
        pixel.clearRect(0, 0, 1, 1);
        pixel.fillStyle = getComputedStyle(value).color;
        pixel.fillRect(0, 0, 1, 1);
        return [...pixel.getImageData(0, 0, 1, 1).data];
      };
      const [animation] = value.getAnimations();
      animation.pause();
      animation.currentTime = 0;
      const start = { text: value.textContent, rgba: painted(), top: getComputedStyle(value).top };
      animation.finish();
      return { start, end: { rgba: painted(), top: getComputedStyle(value).top } };
    }, input);
    expect(entry.start.text).not.toBe('2.85');
    expect(entry.start.top).toBe('4px');
    expect(entry.end.top).toBe('0px');
    expect(entry.end.rgba[3]).toBe(255);
    expect(Math.abs(entry.start.rgba[3] - 0.3 * 255)).toBeLessThanOrEqual(2);
    // The same hue throughout, only its alpha fades in.
    for (let channel = 0; channel < 3; channel += 1) {
      expect(Math.abs(entry.start.rgba[channel] - entry.end.rgba[channel])).toBeLessThanOrEqual(3);
    }
  });
});

describe('hand-overs into cutting data', () => {
  it('the surface view sends the safe feed 0.202 with its toast; diameter and Vc keep their defaults', async () => {
    await openModule('Yüzey Pürüzlülüğü (Ra)', 'Yüzey Kinematiği (Ra/Rz)');
    await app.page.getByText('f_max ≤ 0.202 mm/dev').waitFor();
    await app.page.getByRole('button', { name: 'Bu İlerlemeyi Kesme Sekmesine Aktar' }).click();
    await toastWith('Güvenli ilerleme (f=0.202) Kesme sekmesine aktarıldı!').waitFor();
    await app.page.getByRole('heading', { name: 'CNC Kesme Parametreleri' }).waitFor();
    await toastWith('İlerleme değeri güncellendi: 0.202').waitFor();
    expect(await fieldValues('Takım Çapı D (mm)', 'Diş Başı İlerleme fz (mm)', 'Kesme Hızı Vc (m/dak)')).toEqual([
      '50.0',
      '0.202',
      '180.0',
    ]);
  });

  it('the thread view sends D 8, feed 1.25 and Vc 10.1; a later visit starts from the defaults', async () => {
    await openModule('Diş & Kılavuz Tablosu', 'Vida & Kılavuz Standartları');
    await app.page.getByRole('button', { name: 'Senkron Parametreleri Kesmeye Aktar' }).click();
    await toastWith('M8 parametreleri Kesme sekmesine aktarıldı!').waitFor();
    await app.page.getByRole('heading', { name: 'CNC Kesme Parametreleri' }).waitFor();
    await toastWith('İlerleme değeri güncellendi: 1.25').waitFor();
    const handedOver = ['Takım Çapı D (mm)', 'Diş Başı İlerleme fz (mm)', 'Kesme Hızı Vc (m/dak)'];
    expect(await fieldValues(...handedOver)).toEqual(['8', '1.25', '10.1']);
    expect(await app.page.getByRole('button', { name: 'Frezeleme' }).getAttribute('aria-pressed')).toBe('true');

    await openModule('SPC Kalite Analizi', 'Spesifikasyon ve Veriler');
    await openCuttingData();
    expect(await fieldValues(...handedOver)).toEqual(['50.0', '0.15', '180.0']);
    await expect.poll(cuttingValues).toEqual(['1146', '688', '48.1', '2.85', '23.8', '809']);
  });
});
