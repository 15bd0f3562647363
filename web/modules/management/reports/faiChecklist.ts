// The first-article checklist: five process steps to confirm before series production starts.

export interface FaiChecklistItem {
  id: number;
  text: string;
  done: boolean;
}

export const defaultFaiChecklist: readonly FaiChecklistItem[] = [
  { id: 1, text: 'İlk parça tezgâhtan alındı, çapak ve yüzey görsel denetimi yapıldı.', done: true },
  { id: 2, text: 'Kritik toleranslar mikrometre/komparatör ile kontrol edildi.', done: true },
  { id: 3, text: 'Yüzey pürüzlülüğü profilometre ile ölçüldü ve onaylandı.', done: true },
  { id: 4, text: 'CNC ofset düzeltmeleri tezgâh hafızasına işlendi.', done: false },
  { id: 5, text: 'Takım aşınması ve uç kırığı kontrolü tamamlandı.', done: true },
];

export interface FaiCounts {
  done: number;
  total: number;
  /** At least one item, and every item done. */
  approved: boolean;
}

export function faiCounts(items: readonly FaiChecklistItem[]): FaiCounts {
  const done = items.filter((item) => item.done).length;
  return { done, total: items.length, approved: items.length > 0 && done === items.length };
}
