// The compensation card reads the program's tool lines through the engine's scanner.
import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady } from '../../../../engine';
import { allCards } from './testing/allCards';
import { findingsOf, type Finding } from './testing/findings';

const findings: Record<string, Finding> = {
  strokeX: ['stroke', 12, 'Satır 12: X=300.000 mm tezgâh sınırını (-250 ila 250 mm) AŞTI!'],
  strokeZ: ['stroke', 12, 'Satır 12: Z=-300.000 mm tezgâh sınırını (-200 ila 50 mm) AŞTI!'],
  spindle: ['spindle', 7, 'Satır 7: Fener mili çalıştırılmadan (M03 / S eksik) talaşlı kesme hareketi (G01) yapıldı!'],
  feed: ['feed', 7, 'Satır 7: İlerleme hızı (F) tanımlanmadan kesme hareketi (G02) yapıldı!'],
  programEnd: ['programEnd', 0, 'Program sonu komutu (M30 veya M02) bulunamadı.'],
  toolLength: ['toolLength', 0, 'Takım değiştirilmiş ancak G43 H (takım boy telafisi) kodu çağrılmamış.'],
  dive: ['rapidDive', 2, 'Satır 2: G00 hızlı ilerleme ile Z=-1.000 eksi koda dalış yapılıyor! Çarpma (Crash) riski!'],
  toolNumber: ['toolNumber', 3, 'Satır 3: T kodundaki takım numarası çok büyük, …'],
  noMoves: ['noMoves', 0, 'Programda simülasyonun okuyabildiği hiçbir hareket yok: …'],
  unreadAxes: ['unreadAxes', 0, 'Eksen değerleri 2 satırda # parametresi veya [ ] ifadesiyle yazılmış …'],
};

beforeAll(() => engineReady);

describe('buildDiagnostics', () => {
  it('gives each finding the card of its kind, errors first, ids by index in their own list', () => {
    const cards = allCards(
      findingsOf(
        [findings.strokeX, findings.spindle, findings.feed],
        [findings.dive, findings.programEnd, findings.toolLength],
      ),
      'T01 M06\nG00 X1',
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
    const [stroke, spindle, dive] = allCards(findingsOf([findings.strokeX, findings.spindle], [findings.dive]), '');
    expect(stroke.why).toBe(findings.strokeX[2]);
    expect(dive.why).toBe(findings.dive[2]);
    expect(spindle.why).toMatch(/^Kesici takım malzemeye dalarken/);
    expect(stroke.howToFix).toMatch(/G54 WCS/);
  });

  it('titles a stroke card by the line of its finding, not by reading the text', () => {
    const cards = allCards(findingsOf([findings.strokeX, findings.strokeZ, ['stroke', 40_001, 'X']], []), '');
    expect(cards.map((c) => c.title)).toEqual([
      'Satır 12: Eksen Strok Aşımı',
      'Satır 12: Eksen Strok Aşımı',
      'Satır 40001: Eksen Strok Aşımı',
    ]);
    expect(cards[0].why).not.toBe(cards[1].why);
  });

  it('repeats identical spindle cards with distinct ids', () => {
    const cards = allCards(
      findingsOf([findings.spindle, ['spindle', 8, findings.spindle[2]!.replace('7', '8')]], []),
      '',
    );
    expect(cards.map((c) => c.id)).toEqual(['err_spindle_0', 'err_spindle_1']);
    expect(cards[0].why).toBe(cards[1].why);
  });

  it.each([
    ['T4 M6\nG00 Z5\nM30', 'T04', 'G43 H04'],
    ['M6 T12\nG00 Z5\nM30', 'T12', 'G43 H12'],
    ['T1 M6\nG00 Z5\nM30', 'T01', 'G43 H01'],
  ])('names the offset its fix inserts for the program %j', (program, tool, line) => {
    const [card] = allCards(findingsOf([], [findings.toolLength]), program);
    expect(card.fixLabel).toBe(`${line} Ekle`);
    expect(card.fixId).toBe('toolLength');
    expect(card.why).toBe(
      `Takım değişimi (${tool}) yapılmış ancak ${line} boy ofseti açılmamış. Takım tablaya veya parçaya dalabilir.`,
    );
    expect(card.howToFix).toContain(line);
  });

  it('offers no compensation fix when every tool line has its G43 and a G49 cancels it', () => {
    const [card] = allCards(findingsOf([], [findings.toolLength]), 'T4 M6\nG43 H4\nG49\nM30');
    expect(card.fixId).toBeUndefined();
    expect(card.fixLabel).toBeUndefined();
    expect(card.why).not.toMatch(/T0|H0/);
  });

  it('shows the message as the cause of tool-number and unread-move cards, with no fix', () => {
    const cards = allCards(findingsOf([findings.toolNumber], [findings.noMoves, findings.unreadAxes]), '');
    expect(cards.map((c) => [c.id, c.type, c.title, c.why, c.fixId])).toEqual([
      ['err_tool_0', 'error', 'Geçersiz Takım Numarası (T)', findings.toolNumber[2], undefined],
      ['warn_nomoves_0', 'warning', 'Okunabilir Hareket Yok', findings.noMoves[2], undefined],
      ['warn_unread_1', 'warning', 'Parametreli Eksen Değerleri Okunmadı', findings.unreadAxes[2], undefined],
    ]);
  });
});
