// The keyboard in the two modal dialogs of the real host window, pressed as a user does (xdotool):
// GTK reports Shift+Tab as a key of its own, which the web view does not name "Tab". Each dialog
// opens with the focus in its first field, Tab and Shift+Tab go round inside it, the caliper desk's
// reading list is one stop, and closing gives the focus back to the button that opened it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { findWindowByTitle, waitFor, windowTitle, x11 } from './harness.mjs';

const chipTitle = 'Operatör ve İstasyon Bilgilerini Düzenlemek İçin Tıklayın';
const caliperEntry = 'Kumpas Girişi / Manuel Ölçüm (Enter ile Kaydet)';

const driven = useDrivenHost({
  async open(session) {
    await waitFor('the operator chip', () =>
      session.execute(`return !!document.querySelector('[title="${chipTitle}"]');`),
    );
  },
});

// What holds the focus, named as the user sees it: a field by its label, a reading's delete
// button by its row number, a button by its text; "outside" when not in a dialog.
const describeFocus = `
  window.describeFocus = () => {
    const element = document.activeElement;
    if (element?.getAttribute('role') === 'dialog') return 'the dialog box';
    const name = element.labels?.[0]?.textContent.trim() ??
      (element.dataset.readingId ? 'Kaydı sil #' + element.closest('tr').cells[0].textContent :
        element.getAttribute('aria-label') ?? element.textContent.trim());
    return element.closest('[role=dialog]') ? name : 'outside: ' + name;
  };`;

// Records where the focus is as each Tab or arrow key is released, after the page handled its press.
const recordFocus = `
  ${describeFocus}
  window.focusAfterKeys = [];
  if (!window.focusRecorded) {
    document.addEventListener('keyup', (event) => {
      if (['Tab', 'ArrowUp', 'ArrowDown'].includes(event.code)) window.focusAfterKeys.push(window.describeFocus());
    }, true);
    window.focusRecorded = true;
  }`;

const focused = () => driven.session.execute(`${describeFocus} return window.describeFocus();`);

/** Presses the keys (xdotool names) in the window; resolves with where the focus was after each. */
async function press(...keys) {
  const { session, host } = driven;
  await session.execute(recordFocus);
  const { display } = host.xvfb;
  await x11(display, 'xdotool', 'windowfocus', '--sync', await findWindowByTitle(display, windowTitle));
  await x11(display, 'xdotool', 'key', '--delay', '40', ...keys);
  return waitFor(`the focus after ${keys.length} keys`, async () => {
    const seen = await session.execute('return window.focusAfterKeys;');
    return seen.length === keys.length && seen;
  });
}

const times = (count, key) => Array(count).fill(key);
const clickButtonNamed = (name) => driven.session.click(`//button[normalize-space()="${name}"]`, 'xpath');

test('the profile dialog opens in "Operatör Adı" and Tab and Shift+Tab go round inside it', async () => {
  const { session } = driven;
  await session.click(`[title="${chipTitle}"]`);
  await waitFor('the focus in the operator name', async () => (await focused()) === 'Operatör Adı');

  assert.deepEqual(await press(...times(3, 'shift+Tab')), ['Kapat', 'Kaydet', 'İptal']);
  assert.deepEqual(await press(...times(10, 'Tab')), [
    'Kaydet',
    'Kapat',
    'Operatör Adı',
    'Ünvan',
    'Tezgâh Kodu',
    'Vardiya',
    'Firma Adı',
    'İptal',
    'Kaydet',
    'Kapat',
  ]);

  await clickButtonNamed('İptal');
  await waitFor('the focus back on the chip', () =>
    session.execute(`return document.activeElement.title === '${chipTitle}';`),
  );
});

test('the caliper desk opens in its entry; its 25 readings are one Tab stop, walked with the arrows', async () => {
  const { session } = driven;
  await clickWhenShown(session, 'SPC Kalite Analizi');
  await waitFor('the SPC form', async () => (await session.pageText()).includes('Spesifikasyon ve Veriler'));
  await clickButtonNamed('Canlı Kumpas Masası');
  await waitFor('the 25 readings', async () => (await session.pageText()).includes('Ölçüm Kayıtları (25 Parça)'));
  await waitFor('the focus in the entry', async () => (await focused()) === caliperEntry);

  const stops = await press(...times(12, 'Tab'));
  assert.equal(stops.at(-1), caliperEntry, `12 Tab presses go round the desk: ${stops.join(' | ')}`);
  assert.deepEqual(
    stops.filter((stop) => stop.startsWith('Kaydı sil')),
    ['Kaydı sil #25'],
  );
  assert.ok(!stops.some((stop) => stop.startsWith('outside') || stop === 'the dialog box'), stops.join(' | '));
  assert.deepEqual(await press(...times(12, 'shift+Tab')), [...stops.slice(0, -1).reverse(), caliperEntry]);

  const toList = stops.indexOf('Kaydı sil #25') + 1;
  const walked = await press(...times(toList, 'Tab'), 'Down', 'Down', 'Up', 'Tab', 'shift+Tab');
  assert.deepEqual(walked.slice(toList - 1), [
    'Kaydı sil #25',
    'Kaydı sil #24',
    'Kaydı sil #23',
    'Kaydı sil #24',
    stops[toList],
    'Kaydı sil #24',
  ]);

  await clickButtonNamed('Vazgeç');
  await waitFor('the focus back on the opener', async () => (await focused()) === 'outside: Canlı Kumpas Masası');
});
