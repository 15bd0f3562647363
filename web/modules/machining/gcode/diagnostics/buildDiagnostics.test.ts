import { describe, expect, it } from 'vitest';
import { buildDiagnostics } from './buildDiagnostics';
import { allCards } from './testing/allCards';

const messages = {
  strokeX: 'Satır 12: X=300.000 mm tezgâh sınırını (-250 ila 250 mm) AŞTI!',
  strokeZ: 'Satır 12: Z=-300.000 mm tezgâh sınırını (-200 ila 50 mm) AŞTI!',
  spindle: 'Satır 7: Fener mili çalıştırılmadan (M03 / S eksik) talaşlı kesme hareketi (G01) yapıldı!',
  feed: 'Satır 7: İlerleme hızı (F) tanımlanmadan kesme hareketi (G02) yapıldı!',
  programEnd: 'Program sonu komutu (M30 veya M02) bulunamadı.',
  toolLength: 'Takım değiştirilmiş ancak G43 H (takım boy telafisi) kodu çağrılmamış.',
  dive: 'Satır 2: G00 hızlı ilerleme ile Z=-1.000 eksi koda dalış yapılıyor! Çarpma (Crash) riski!',
};

describe('buildDiagnostics', () => {
  it('gives each message its kind, errors first, ids by index in their own list', () => {
    const cards = allCards(
      [messages.strokeX, messages.spindle, messages.feed],
      [messages.dive, messages.programEnd, messages.toolLength],
    );
    expect(cards.map((c) => [c.id, c.type, c.title, c.fixLabel])).toEqual([
      ['err_stroke_0', 'error', 'Satır 12: Eksen Strok Aşımı', undefined],
      ['err_spindle_1', 'error', 'Fener Mili Kapalı (M03 / S Eksik)', 'S2800 M03 Ekle'],
      ['err_feed_2', 'error', 'İlerleme Hızı (F) Eksik', 'F750 İlerleme Ekle'],
      ['warn_dive_0', 'warning', 'G00 Hızlı İlerleme ile Z- Dalış Uyarısı', undefined],
      ['warn_m30_1', 'warning', 'Program Sonu (M30) Eksik', 'M30 Kodu Ekle'],
      ['warn_g43_2', 'warning', 'Takım Boy Telafisi (G43 H) Eksik', 'G43 H01 Ekle'],
    ]);
  });

  it('shows the message itself as the cause of stroke and dive cards, fixed texts otherwise', () => {
    const [stroke, spindle, dive] = allCards([messages.strokeX, messages.spindle], [messages.dive]);
    expect(stroke.why).toBe(messages.strokeX);
    expect(dive.why).toBe(messages.dive);
    expect(spindle.why).toMatch(/^Kesici takım malzemeye dalarken/);
    expect(stroke.howToFix).toMatch(/G54 WCS/);
  });

  it('gives two stroke cards of one line the same title and different causes', () => {
    const cards = allCards([messages.strokeX, messages.strokeZ], []);
    expect(cards.map((c) => c.title)).toEqual(['Satır 12: Eksen Strok Aşımı', 'Satır 12: Eksen Strok Aşımı']);
    expect(cards[0].why).not.toBe(cards[1].why);
  });

  it('repeats identical spindle cards with distinct ids', () => {
    const cards = allCards([messages.spindle, messages.spindle.replace('7', '8')], []);
    expect(cards.map((c) => c.id)).toEqual(['err_spindle_0', 'err_spindle_1']);
    expect(cards[0].why).toBe(cards[1].why);
  });

  it('skips a message of no known kind and keeps the indices of the others', () => {
    const list = buildDiagnostics(['Bilinmeyen mesaj', messages.feed], ['Başka bir not', messages.programEnd]);
    expect(list.length).toBe(2);
    expect([list.at(0).id, list.at(1).id]).toEqual(['err_feed_1', 'warn_m30_1']);
  });
});
