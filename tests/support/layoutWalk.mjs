// The walk of the layout tests, in the browser and in the host window: every view, made ready as
// the user would (a sample run loaded, the cutting panels opened, one archive record per type),
// at the window's smallest and default sizes with the sidebar expanded.

export const windowSizes = [
  { name: 'smallest', width: 1050, height: 680 },
  { name: 'default', width: 1360, height: 860 },
];

/**
 * `label` is the sidebar entry, `shown` a text the view shows once it is ready, `presses` the
 * buttons (by a part of their text) pressed after it, and `then` a text those bring up.
 */
export const recordSavingVisits = [
  { label: 'SPC Kalite Analizi', shown: 'TOPLAM HURDA (PPM)', presses: ['Arşive Kaydet'] },
  { label: 'Parça Maliyeti & Teklif', shown: 'TOPLAM SİPARİŞ TUTARI', presses: ['Arşive Kaydet'] },
  { label: 'Proje & Ölçüm Arşivi', shown: 'Yerel depolama veri tabanı — 2 kayıtlı çalışma' },
];

export const layoutViews = [
  { label: 'Ana Sayfa', shown: 'Tamamlayıcı Modüller' },
  { label: 'SPC Kalite Analizi', shown: 'TOPLAM HURDA (PPM)' },
  { label: 'ISO 286 Tolerans & Geçme', shown: 'MAKSİMUM BOŞLUK / SIKILIK' },
  { label: 'Yüzey Pürüzlülüğü (Ra)', shown: 'ISO PÜRÜZLÜLÜK SINIFI' },
  {
    label: 'CNC Kesme & Güç',
    shown: 'Hesaplanan Kinematik & Tezgâh Yükü',
    presses: ['Taylor Kesici Takım Ömrü Modeli', 'Tezgâh Enerji Tüketimi'],
    then: 'Karbon Emisyonu',
  },
  {
    label: 'CNC G-Kod & Strok',
    shown: 'Canlı CNC Takım Yolu & Strok Denetimi',
    presses: ['T01-T03 Çoklu Takım'],
    then: 'T01, T02, T03',
  },
  { label: 'Diş & Kılavuz Tablosu', shown: 'SENKRON İLERLEME (F)' },
  { label: 'Parça Maliyeti & Teklif', shown: 'TOPLAM SİPARİŞ TUTARI' },
  { label: 'Kalite Raporu & FAI', shown: 'AKTİF SERTİFİKA ÜST BİLGİSİ' },
  { label: 'Proje & Ölçüm Arşivi', shown: 'Yükle & Aç' },
  { label: 'Geri Bildirim & İstek', shown: 'Görüş, İstek veya Hata Bildirimi' },
];

/** Runs in the page: true once no finite animation runs (an entering view or value is in place). */
export function animationsSettled() {
  return document
    .getAnimations()
    .every((animation) => animation.playState !== 'running' || animation.effect?.getTiming().iterations === Infinity);
}

/** Runs in the page: the sidebar's active entry when the sidebar's scrolling part hides some of it, else null. */
export function hiddenActiveEntry() {
  const entry = document.querySelector('nav [aria-current="page"]');
  const list = entry?.closest('nav > div');
  if (!entry || !list) return 'no active entry';
  const shown = entry.getBoundingClientRect();
  const box = list.getBoundingClientRect();
  return shown.top >= box.top - 0.5 && shown.bottom <= box.bottom + 0.5 ? null : entry.textContent;
}
