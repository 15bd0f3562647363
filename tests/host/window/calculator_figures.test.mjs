// The cutting data, thread and cost views in the real host window, at the window's smallest and
// default sizes with the sidebar expanded: the cutting panels' summaries show whole, a figure keeps
// its unit on its line, a tapping speed too large to show dims its feed and hands nothing on, and
// the cost view names the batch and cycle time it priced.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickWhenShown, resizeHostWindow, useDrivenHost } from './drivenHost.mjs';
import { sleep, waitFor } from './harness.mjs';
import { recordToasts, shownToasts } from './toastRecorder.mjs';
import { findCutTexts } from '../../support/cutTexts.mjs';
import { animationsSettled, windowSizes } from '../../support/layoutWalk.mjs';

const driven = useDrivenHost();
const pageFunction = (fn) => `return (${fn})(...arguments);`;
const backspaces = '\uE003'.repeat(12);
const tooLarge = 'Girilen değerler çok büyük: sonuç gösterilemiyor.';

/**
 * Runs in the page: how the innermost element of `main` whose text is `wanted` (blanks of any
 * kind as one space) is laid out, or null when there is none.
 */
function textLayout(wanted) {
  const normal = (text) => text.replace(/\s+/g, ' ').trim();
  const matches = [...document.querySelectorAll('main *')].filter(
    (element) => element.getClientRects().length > 0 && normal(element.textContent) === wanted,
  );
  const element = matches.at(-1);
  if (!element) return null;
  const range = document.createRange();
  range.selectNodeContents(element);
  const rects = [...range.getClientRects()].filter((rect) => rect.width > 0);
  let opacity = 1;
  for (let box = element; box; box = box.parentElement) opacity *= Number(getComputedStyle(box).opacity);
  return {
    lines: new Set(rects.map((rect) => Math.round(rect.top / 4))).size,
    cut: element.scrollWidth > element.clientWidth + 1,
    opacity: Math.round(opacity * 100) / 100,
  };
}

const layoutOf = (text) => driven.session.execute(pageFunction(textLayout), [text]);
const shownLayout = (text) => waitFor(`"${text}" in the view`, () => layoutOf(text));
const settled = () =>
  waitFor('the animations to settle', () => driven.session.execute(pageFunction(animationsSettled)));
const cutTexts = () => driven.session.execute(pageFunction(findCutTexts), ['main']);

async function openView(entry, shown) {
  await clickWhenShown(driven.session, entry);
  await shownLayout(shown);
  await settled();
}

/** Replaces a field's text by typing, as the user does: the field is found by its label. */
async function typeField(label, text) {
  const field = `//main//label[normalize-space()="${label}"]/following-sibling::input`;
  await driven.session.typeInto(field, backspaces + text, 'xpath');
}

const pointerClick = (buttonText) => driven.session.click(`//main//button[normalize-space()="${buttonText}"]`, 'xpath');

for (const size of windowSizes) {
  const at = `at ${size.width} × ${size.height}`;

  test(`${at} the cutting panels show their summaries whole under short titles`, async () => {
    await resizeHostWindow(driven, size);
    await openView('CNC Kesme & Güç', 'Hesaplanan Kinematik & Tezgâh Yükü');
    const panels = [
      ['Taylor Kesici Takım Ömrü Modeli (Vc · Tⁿ = C)', 'Ekonomik Vc (60 dk): 120.8 m/dak | 1 Kenarla: 19 parça'],
      [
        'Tezgâh Enerji Tüketimi & Karbon Ayak İzi (Green Machining)',
        'Net Kesme Gücü (2.85 kW) + Boşta (2.5 kW) = Toplam 5.35 kW',
      ],
    ];
    for (const [title, summary] of panels) {
      const heading = await shownLayout(title);
      assert.ok(heading.lines <= 2, `"${title}" takes ${heading.lines} lines`);
      assert.equal((await shownLayout(summary)).cut, false, `the summary under "${title}" is cut`);
    }
  });

  test(`${at} a tapping speed keeps its sign, and one too large to show dims its feed and hands nothing on`, async () => {
    await resizeHostWindow(driven, size);
    await openView('Diş & Kılavuz Tablosu', 'N=400 dev/dak için');
    await typeField('Kılavuz Çekme Devri (N, dev/dak)', '-400');
    await shownLayout('N=-400 dev/dak için');
    assert.ok(await layoutOf('-500'), 'the feed of -400 rev/min on M8 is -500 mm/min');

    // Typed key by key, "1e2" (100 rev/min) is the last speed shown before "1e25".
    await typeField('Kılavuz Çekme Devri (N, dev/dak)', '1e25');
    const reason = await shownLayout(tooLarge);
    assert.equal(reason.cut, false);
    // The feed of the last speed stays, dimmed; the thread's own figures are its own.
    await waitFor('the dimmed feed', async () => (await layoutOf('N=100 dev/dak için'))?.opacity === 0.4);
    assert.equal((await layoutOf('Ø6.8')).opacity, 1);
    await settled();
    assert.deepEqual(await cutTexts(), []);

    await recordToasts(driven.session);
    await pointerClick('Senkron Parametreleri Kesmeye Aktar');
    await waitFor('the reason as a toast', async () => (await shownToasts(driven.session)).includes(tooLarge));
    // A hand-over would have left for cutting data within the view's 0.18 s exit.
    await sleep(1000);
    assert.ok(await layoutOf('Kılavuz Çekme Devri (N, dev/dak)'), 'the thread view is still shown');
    assert.deepEqual(await shownToasts(driven.session), [tooLarge]);
  });

  test(`${at} the cost view keeps units on one line and names the batch and time it priced`, async () => {
    await resizeHostWindow(driven, size);
    await openView('Parça Maliyeti & Teklif', 'Parti: 50 Adet');
    for (const unitText of ['670.15 TL / adet', '0.596 kg CO₂e / parça', 'Parti Toplamı: 29.8 kg CO₂e', '282.99 TL']) {
      assert.equal((await shownLayout(unitText)).lines, 1, `"${unitText}" is broken over lines`);
    }
    assert.deepEqual(await cutTexts(), []);

    await typeField('Parti Adedi (Sipariş)', '1e308');
    await shownLayout('Parti: 1 Adet');
    await shownLayout('1 adet toplam');
    // Typed key by key, "1e3" is the last cycle time priced before "1e30" is refused.
    await typeField('İşleme Süresi (dk/adet)', '1e308');
    await shownLayout('Maliyet hesaplanamadı: girilen değerler çok büyük.');
    assert.ok(await layoutOf('CNC Tezgâh İşleme Maliyeti (1000 dk):'), 'the label of the figures kept');
    const text = await driven.session.execute(`return document.querySelector('main').textContent;`);
    assert.doesNotMatch(text, /1e308/);
  });
}
