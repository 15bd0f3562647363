// Every view at the window's smallest size and at its default size, the sidebar expanded: no
// figure, unit or short caption may be cut, clamped, clipped, squeezed or wrapped away.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { findCutTexts, type CutText } from '../support/cutTexts.mjs';
import { openApp, windowSize, type AppSession } from './harness';

let app: AppSession;
beforeAll(async () => {
  app = await openApp();
  await saveArchiveRecords(app.page);
});
afterAll(async () => {
  await app?.close();
});

const sidebarButton = (page: Page, label: string) =>
  page.getByRole('navigation').getByRole('button', { name: label, exact: true });

// A click as the user's, without the scrolling into view that playwright's own click adds: the
// sidebar shows the entry where it was.
async function open(page: Page, label: string, shown: string) {
  await sidebarButton(page, label).dispatchEvent('click');
  await page.getByText(shown, { exact: true }).first().waitFor();
}

/** One record of each type, for the archive's two card looks. */
async function saveArchiveRecords(page: Page) {
  await open(page, 'SPC Kalite Analizi', 'Spesifikasyon ve Veriler');
  await page.getByRole('button', { name: 'Arşive Kaydet' }).click();
  await open(page, 'Parça Maliyeti & Teklif', 'Maliyet & Fiyat Parametreleri');
  await page.getByRole('button', { name: 'Arşive Kaydet' }).click();
  await open(page, 'Proje & Ölçüm Arşivi', 'Proje, Ölçüm ve Teklif Arşivi');
  await page.getByText('Yerel depolama veri tabanı — 2 kayıtlı çalışma').waitFor();
}

interface ViewVisit {
  label: string;
  /** A text the view shows once it is ready. */
  shown: string;
  /** What the user does before reading it. */
  prepare?: (page: Page) => Promise<void>;
}

const openCuttingPanels = async (page: Page) => {
  for (const title of ['Taylor Kesici Takım Ömrü Modeli', 'Tezgâh Enerji Tüketimi']) {
    await page.getByRole('button', { name: new RegExp(title) }).click();
  }
  await page.getByText('Toplam Uç Maliyeti').waitFor();
  await page.getByText('Karbon Emisyonu').waitFor();
};

const loadSampleRun = async (page: Page) => {
  await page.getByRole('button', { name: 'T01-T03 Çoklu Takım' }).click();
  await page.getByText('T01, T02, T03', { exact: true }).waitFor();
};

const views: ViewVisit[] = [
  { label: 'Ana Sayfa', shown: 'Proje Arşivi' },
  { label: 'SPC Kalite Analizi', shown: 'TOPLAM HURDA (PPM)' },
  { label: 'ISO 286 Tolerans & Geçme', shown: 'MAKSİMUM BOŞLUK / SIKILIK' },
  { label: 'Yüzey Pürüzlülüğü (Ra)', shown: 'Yüzey Kinematiği (Ra/Rz)' },
  { label: 'CNC Kesme & Güç', shown: 'CNC Kesme Parametreleri', prepare: openCuttingPanels },
  { label: 'CNC G-Kod & Strok', shown: 'Canlı CNC Takım Yolu & Strok Denetimi', prepare: loadSampleRun },
  { label: 'Diş & Kılavuz Tablosu', shown: 'SENKRON İLERLEME (F)' },
  { label: 'Parça Maliyeti & Teklif', shown: 'TOPLAM SİPARİŞ TUTARI' },
  { label: 'Kalite Raporu & FAI', shown: 'Rapor & FAI Üst Bilgileri' },
  { label: 'Proje & Ölçüm Arşivi', shown: 'Proje, Ölçüm ve Teklif Arşivi' },
  { label: 'Geri Bildirim & İstek', shown: 'Görüş, İstek veya Hata Bildirimi' },
];

/** Waits until no finite animation runs: an entering view or value is not yet in its place. */
const settled = (page: Page) =>
  page.waitForFunction(() =>
    document
      .getAnimations()
      .every((animation) => animation.playState !== 'running' || animation.effect?.getTiming().iterations === Infinity),
  );

async function cutTextsOf(page: Page, view: ViewVisit) {
  await open(page, view.label, view.shown);
  await view.prepare?.(page);
  await settled(page);
  return page.evaluate(findCutTexts, 'main');
}

/** The sidebar's active entry lies wholly inside the sidebar's scrolling part. */
const activeEntryHidden = (page: Page) =>
  page.evaluate(() => {
    const entry = document.querySelector('nav [aria-current="page"]');
    const list = entry?.closest('nav > div');
    if (!entry || !list) return 'no active entry';
    const [shown, box] = [entry.getBoundingClientRect(), list.getBoundingClientRect()];
    return shown.top >= box.top - 0.5 && shown.bottom <= box.bottom + 0.5 ? null : entry.textContent;
  });

describe.each([
  ['smallest', { width: 1050, height: 680 }],
  ['default', windowSize],
])('at the %s window size', (_, size) => {
  it('every view shows its figures, units and captions whole', async () => {
    await app.page.setViewportSize(size);
    const faults: Record<string, CutText[]> = {};
    const hiddenEntries: string[] = [];
    for (const view of views) {
      const found = await cutTextsOf(app.page, view);
      if (found.length > 0) faults[view.label] = found;
      const hidden = await activeEntryHidden(app.page);
      if (hidden) hiddenEntries.push(hidden);
    }
    expect({ faults, hiddenEntries }).toEqual({ faults: {}, hiddenEntries: [] });
  }, 180_000);
});
