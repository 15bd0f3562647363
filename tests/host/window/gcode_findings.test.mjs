// The G-code workbench's findings in the real host window at its smallest size (1050 × 680): a
// tool number too large to name a tool, the length offset of the tool in the spindle, and a
// program written with parameters, which draws nothing and says why. No figure is written in
// exponent form, and no new text is cut.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { findWindowByTitle, waitFor, windowTitle, x11 } from './harness.mjs';
import { recordToasts, shownToasts } from './toastRecorder.mjs';
import { findCutTexts } from '../../support/cutTexts.mjs';
import { animationsSettled } from '../../support/layoutWalk.mjs';

const smallest = { width: 1050, height: 680 };

const driven = useDrivenHost({
  async open(session) {
    const id = await findWindowByTitle(driven.host.xvfb.display, windowTitle);
    await x11(driven.host.xvfb.display, 'xdotool', 'windowsize', id, String(smallest.width), String(smallest.height));
    await waitFor('the smallest page', () =>
      session.execute(`return innerWidth === ${smallest.width} && innerHeight === ${smallest.height};`),
    );
    await clickWhenShown(session, 'CNC G-Kod & Strok');
    await waitFor('the editor', () => session.execute(`return !!document.getElementById('gcode-program');`));
    await recordToasts(session);
  },
});

const pageFunction = (fn) => `return (${fn})(...arguments);`;
const pageText = () => driven.session.execute('return document.body.innerText;');

/** Empties the editor with "Temizle" and pastes `program` into it, as the editor takes a paste. */
async function pasteProgram(program) {
  const { session } = driven;
  await session.clickButton('Temizle');
  await session.execute(
    `const content = document.getElementById('gcode-program');
     content.focus();
     const clipboardData = new DataTransfer();
     clipboardData.setData('text/plain', arguments[0]);
     content.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));`,
    [program],
  );
  await waitFor('the pasted program analysed', () =>
    session.execute(`return document.querySelector('[aria-label="Tezgâh Teşhis & Hata Çözümü"]') !== null;`),
  );
}

/** Unfolds the diagnostic cards with a pointer click; the list stays open for the workbench's lifetime. */
async function unfoldCards() {
  const folded = await driven.session.execute(
    `return [...document.querySelectorAll('button')].some((b) => b.textContent.includes('Çözümleri Gör'));`,
  );
  if (folded) await driven.session.click(`//button[contains(., 'Çözümleri Gör')]`, 'xpath');
  await waitFor('the cards', () => driven.session.execute(`return !!document.querySelector('section li');`));
}

/** The texts cut under `root`, once every entering value is in place. */
async function cutTexts(root = 'main') {
  await waitFor('the animations to settle', () => driven.session.execute(pageFunction(animationsSettled)));
  return driven.session.execute(pageFunction(findCutTexts), [root]);
}

test('a tool number too large to name a tool is refused, T4 gets "G43 H04", and nothing is cut', async () => {
  const { session } = driven;
  await pasteProgram('T10000000000000000000000000 M06\nT4 M6\nS1000 M3\nG00 X10 Y10 Z5\nG01 Z-1 F200\nG00 Z25\nM30');
  await unfoldCards();
  const text = await pageText();
  assert.doesNotMatch(text, /e\+|Infinity|NaN/);
  assert.match(text, /Geçersiz Takım Numarası \(T\)/);
  assert.match(text, /Aktif: T04|Tüm Takımlar/);
  assert.match(text, /Takım değişimi \(T04\) yapılmış ancak G43 H04 boy ofseti açılmamış/);
  assert.deepEqual(await cutTexts(), []);

  await session.click(`//button[normalize-space()='G43 H04 Ekle']`, 'xpath');
  await waitFor('the success toast', async () =>
    (await shownToasts(session)).includes('G43 H04 boy telafisi koda eklendi!'),
  );
  const program = await session.execute(`return document.getElementById('gcode-program').innerText;`);
  assert.match(program, /T4 M6\nG43 H04\nS1000 M3/);
  await waitFor('the compensation card gone', async () => !(await pageText()).includes('G43 H04 Ekle'));
});

test('a program written with parameters says why it draws nothing and is not called flawless', async () => {
  const { session } = driven;
  await pasteProgram(
    [
      '(PARAMETRELI CEP)',
      '#<derinlik> = 2.5',
      '#<ilerleme> = 450',
      'N10 G21 G90',
      'N20 T#<takim> M6',
      'N30 G0 Z[#<derinlik>*4]',
      'N40 G0 X[-40] Y#<y0>',
      'N50 G1 Z[0-#<derinlik>] F#<ilerleme>',
      'o100 call [12] [8]',
      'N60 M2',
    ].join('\n'),
  );
  const reason =
    'Programda simülasyonun okuyabildiği hiçbir hareket yok: eksen değerleri 3 satırda # parametresi veya [ ] ifadesiyle yazılmış (ilki Satır 6).';
  const text = await pageText();
  assert.match(text, /Çizilecek Takım Yolu Yok/);
  assert.ok(text.includes(reason), text);
  assert.doesNotMatch(text, /Henüz Bir G-Kod Programı Yüklenmedi|Kusursuz Kod/);
  assert.match(text, /1 Uyarı Mevcut/);
  await unfoldCards();
  assert.match(await pageText(), /Okunabilir Hareket Yok/);
  assert.deepEqual(await cutTexts(), []);

  assert.equal(await session.clickButton('3D'), true);
  await waitFor('the 3D view says it too', async () => (await pageText()).includes('Çizilecek Takım Yolu Yok'));
  // Only the overlay: the 3D legend wraps at this width with any program.
  assert.deepEqual(await cutTexts('div:has(> h4)'), []);
  assert.equal(await session.clickButton('2D'), true);
});
