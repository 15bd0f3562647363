// The fixed texts of the diagnostic cards, by kind.
import type { ToolLengthInsert } from './fixes/toolLengthComp';
import type { FindingKind } from './findingLists';

export const idPrefix: Record<FindingKind, string> = {
  stroke: 'err_stroke_',
  spindle: 'err_spindle_',
  feed: 'err_feed_',
  programEnd: 'warn_m30_',
  toolLength: 'warn_g43_',
  rapidDive: 'warn_dive_',
  toolNumber: 'err_tool_',
  noMoves: 'warn_nomoves_',
  unreadAxes: 'warn_unread_',
};

/** Titles that do not depend on the message; stroke cards take theirs from the message. */
export const fixedTitle: Partial<Record<FindingKind, string>> = {
  spindle: 'Fener Mili Kapalı (M03 / S Eksik)',
  feed: 'İlerleme Hızı (F) Eksik',
  programEnd: 'Program Sonu (M30) Eksik',
  toolLength: 'Takım Boy Telafisi (G43 H) Eksik',
  rapidDive: 'G00 Hızlı İlerleme ile Z- Dalış Uyarısı',
  toolNumber: 'Geçersiz Takım Numarası (T)',
  noMoves: 'Okunabilir Hareket Yok',
  unreadAxes: 'Parametreli Eksen Değerleri Okunmadı',
};

/** Causes that do not depend on the message; the other cards show the message itself. */
export const fixedWhy: Partial<Record<FindingKind, string>> = {
  spindle:
    'Kesici takım malzemeye dalarken fener mili dönmüyor veya devir (S) sıfır. Takım anında kırılır veya tezgâh acil durdurmaya (E-Stop) geçer.',
  feed: 'G01/G02 talaş kaldırma bloğunda F hızı belirtilmemiş. Tezgâh ilerleme hızı olmadan talaş kaldıramaz.',
  programEnd: 'Program sonunda M30 veya M02 bulunmuyor. Tezgâh programın bittiğini algılayamayabilir.',
  // When no tool line can take its offset; toolLengthTexts names the tool otherwise.
  toolLength:
    'Takım değiştirilmiş ancak program sonunda takım boy telafisi (G43 H) açık değil. Takım tablaya veya parçaya dalabilir.',
};

const explicitCoordinates =
  'Simülasyon yalnızca sayıyla yazılmış X, Y ve Z değerlerini okur; # parametreleri, [ ] ifadeleri ve O-kelimeli alt programlar hesaplanmaz. Programı CAM sisteminden açık koordinatlarla (Örn: G01 X12.5 Y-4. F750) alınız.';

export const howToFix: Record<FindingKind, string> = {
  stroke:
    'Hedef koordinat tezgâhın fiziksel işleme alanını aşıyor. Çizimdeki takım yolu ofsetini düzeltiniz veya parça sıfır noktasını (G54 WCS) parça merkezine taşıyınız.',
  spindle: 'Talaşlı kesme hareketinden (G01) hemen önce uygun devir ve dönüş yönü tanımlayınız (Örn: S2800 M03).',
  feed: 'G01 satırına takım ve malzemeye uygun kesme ilerlemesi tanımlayınız (Örn: F750).',
  programEnd: 'Programın en son satırına M30 (başa sar ve dur) kodu ekleyiniz.',
  toolLength:
    'Her takım değişim satırından hemen sonra o takımın boy ofsetini çağırınız (Örn: T04 için G43 H04); programın sonundan önce gelen bir G49 telafiyi kapatır.',
  rapidDive:
    'G00 kaba boşta ilerlemedir (15.000 mm/dak). Parçaya dalarken kesinlikle G01 kesme ilerlemesi ve F parametresi kullanınız. Emniyet düzlemine (Z2.0) kadar G00, ardından G01 Z-.. F.. ile ininiz.',
  toolNumber: 'T kodunu tezgâhın takım tablosundaki takım numarasıyla yazınız (Örn: T04 M06).',
  noMoves: explicitCoordinates,
  unreadAxes: explicitCoordinates,
};

export type FixId = 'spindleStart' | 'feed' | 'programEnd' | 'toolLength';

export const fixOfKind: Partial<Record<FindingKind, FixId>> = {
  spindle: 'spindleStart',
  feed: 'feed',
  programEnd: 'programEnd',
  toolLength: 'toolLength',
};

/** The fixes whose texts name no program line; the tool-length texts follow its insert. */
type FixedTextFix = Exclude<FixId, 'toolLength'>;

export const fixLabel: Record<FixedTextFix, string> = {
  spindleStart: 'S2800 M03 Ekle',
  feed: 'F750 İlerleme Ekle',
  programEnd: 'M30 Kodu Ekle',
};

export const fixSuccessToast: Record<FixedTextFix, string> = {
  spindleStart: 'Fener mili komutu (S2800 M03) koda eklendi!',
  feed: 'G01 bloklarına F750 ilerleme eklendi!',
  programEnd: 'Program sonuna M30 komutu eklendi!',
};

/** The compensation card and toast for the line the fix inserts: "G43 H01" under T01, "G43 H04" under T04. */
export const toolLengthTexts = ({ tool, line }: ToolLengthInsert) => ({
  why: `Takım değişimi (${tool}) yapılmış ancak ${line} boy ofseti açılmamış. Takım tablaya veya parçaya dalabilir.`,
  howToFix: `Takım değişim satırından hemen sonra ${line} komutunu ekleyerek boy ofsetini aktif ediniz.`,
  fixLabel: `${line} Ekle`,
  toast: `${line} boy telafisi koda eklendi!`,
});

/** Shown instead of the success toast when a fix finds nothing it may change. */
export const nothingToFixToast = 'Düzeltilecek satır bulunamadı.';
