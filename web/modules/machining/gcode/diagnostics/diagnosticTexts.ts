// The fixed texts of the diagnostic cards, by kind.
import type { FindingKind } from './findingLists';

export const idPrefix: Record<FindingKind, string> = {
  stroke: 'err_stroke_',
  spindle: 'err_spindle_',
  feed: 'err_feed_',
  programEnd: 'warn_m30_',
  toolLength: 'warn_g43_',
  rapidDive: 'warn_dive_',
};

/** Titles that do not depend on the message; stroke cards take theirs from the message. */
export const fixedTitle: Partial<Record<FindingKind, string>> = {
  spindle: 'Fener Mili Kapalı (M03 / S Eksik)',
  feed: 'İlerleme Hızı (F) Eksik',
  programEnd: 'Program Sonu (M30) Eksik',
  toolLength: 'Takım Boy Telafisi (G43 H) Eksik',
  rapidDive: 'G00 Hızlı İlerleme ile Z- Dalış Uyarısı',
};

/** Causes that do not depend on the message; stroke and dive cards show the message itself. */
export const fixedWhy: Partial<Record<FindingKind, string>> = {
  spindle:
    'Kesici takım malzemeye dalarken fener mili dönmüyor veya devir (S) sıfır. Takım anında kırılır veya tezgâh acil durdurmaya (E-Stop) geçer.',
  feed: 'G01/G02 talaş kaldırma bloğunda F hızı belirtilmemiş. Tezgâh ilerleme hızı olmadan talaş kaldıramaz.',
  programEnd: 'Program sonunda M30 veya M02 bulunmuyor. Tezgâh programın bittiğini algılayamayabilir.',
  toolLength: 'Takım değişimi (T01) yapılmış ancak G43 H01 boy ofseti açılmamış. Takım tablaya veya parçaya dalabilir.',
};

export const howToFix: Record<FindingKind, string> = {
  stroke:
    'Hedef koordinat tezgâhın fiziksel işleme alanını aşıyor. Çizimdeki takım yolu ofsetini düzeltiniz veya parça sıfır noktasını (G54 WCS) parça merkezine taşıyınız.',
  spindle: 'Talaşlı kesme hareketinden (G01) hemen önce uygun devir ve dönüş yönü tanımlayınız (Örn: S2800 M03).',
  feed: 'G01 satırına takım ve malzemeye uygun kesme ilerlemesi tanımlayınız (Örn: F750).',
  programEnd: 'Programın en son satırına M30 (başa sar ve dur) kodu ekleyiniz.',
  toolLength: 'Takım değişim satırından hemen sonra G43 H01 komutunu ekleyerek boy ofsetini aktif ediniz.',
  rapidDive:
    'G00 kaba boşta ilerlemedir (15.000 mm/dak). Parçaya dalarken kesinlikle G01 kesme ilerlemesi ve F parametresi kullanınız. Emniyet düzlemine (Z2.0) kadar G00, ardından G01 Z-.. F.. ile ininiz.',
};

export type FixId = 'spindleStart' | 'feed' | 'programEnd' | 'toolLength';

export const fixOfKind: Partial<Record<FindingKind, FixId>> = {
  spindle: 'spindleStart',
  feed: 'feed',
  programEnd: 'programEnd',
  toolLength: 'toolLength',
};

export const fixLabel: Record<FixId, string> = {
  spindleStart: 'S2800 M03 Ekle',
  feed: 'F750 İlerleme Ekle',
  programEnd: 'M30 Kodu Ekle',
  toolLength: 'G43 H01 Ekle',
};

export const fixSuccessToast: Record<FixId, string> = {
  spindleStart: 'Fener mili komutu (S2800 M03) koda eklendi!',
  feed: 'G01 bloklarına F750 ilerleme eklendi!',
  programEnd: 'Program sonuna M30 komutu eklendi!',
  toolLength: 'G43 H01 boy telafisi koda eklendi!',
};

/** Shown instead of the success toast when a fix finds nothing it may change. */
export const nothingToFixToast = 'Düzeltilecek satır bulunamadı.';
