// The three saves under real pointer clicks in the host window: a double click (two clicks 40, 100
// or 250 ms apart) stores one record with one success toast, and a click a second or more later,
// past the double-click time, stores the next. Before each save a field gets a mark of its own, so every
// stored record (and every protocol file) tells which click made it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { findWindowByTitle, sleep, waitFor, windowTitle, x11 } from './harness.mjs';
import { recordToasts, shownToasts } from './toastRecorder.mjs';

const driven = useDrivenHost();
const gapsMs = [40, 100, 250];
// Between two gestures, as between a double click and a deliberate second save: well past the
// double-click time (a click 400 ms after a save is taken for the second click of a double click).
const laterMs = 1000;

const fieldXpath = (label) => `//label[normalize-space()="${label}"]/following-sibling::input`;
const fieldValue = (label) =>
  driven.session.execute(
    `return document.evaluate(arguments[0], document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue.value;`,
    [fieldXpath(label)],
  );
const toastsSaying = async (text) => (await shownToasts(driven.session)).filter((shown) => shown === text);
const archiveTitles = () =>
  driven.session.execute(
    'return JSON.parse(localStorage.getItem("hlv_archive_projects_v2") ?? "[]").map((record) => record.title);',
  );
const protocolFiles = () =>
  readdirSync(driven.host.profile.downloadDir)
    .filter((name) => name.startsWith('fai_muayene_protokolu_'))
    .sort();

let lastGestureAt = Number.NEGATIVE_INFINITY;

/**
 * Pointer clicks at the button's centre, `laterMs` after the clicks before (each call is a gesture
 * of its own), once no animation moves it (a view slides in as it opens) and no toast is shown
 * above it: the toasts spread out over what lies below them when the pointer comes near, and
 * stay while it is over them. The pointer then rests at the window's lower left corner, so they
 * go. The web view fills the window at one pixel per CSS pixel.
 */
async function pointerClicks(buttonTitle, { count = 1, gapMs = 0 } = {}) {
  const { display } = driven.host.xvfb;
  await sleep(lastGestureAt + laterMs - Date.now());
  const [x, y, windowHeight] = await waitFor(`the "${buttonTitle}" button clear of toasts and standing still`, () =>
    driven.session.execute(
      `const button = document.querySelector(\`button[title="\${arguments[0]}"]\`);
       if (document.getAnimations().some((animation) => animation.effect?.target?.contains(button))) return null;
       const box = button.getBoundingClientRect();
       const toasts = [...document.querySelectorAll('[data-sonner-toast]')].map((toast) => toast.getBoundingClientRect());
       if (toasts.some((toast) => toast.left < box.right && box.left < toast.right)) return null;
       return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2), innerHeight];`,
      [buttonTitle],
    ),
  );
  const window = await findWindowByTitle(display, windowTitle);
  await x11(display, 'xdotool', 'mousemove', '--window', window, String(x), String(y));
  await x11(display, 'xdotool', 'click', '--repeat', String(count), '--delay', String(gapMs), '1');
  lastGestureAt = Date.now();
  await x11(display, 'xdotool', 'mousemove', '--window', window, '8', String(windowHeight - 8));
}

/**
 * A double click with `gapMs` between its clicks, then one click at least `laterMs` after it, each
 * after a mark typed into the field; waits for the `done` toast of each. Resolves with the field's
 * text at each of the two saves.
 */
async function doubleClickThenSaveAgain({ button, field, done }, gapMs) {
  await recordToasts(driven.session);
  await driven.session.typeInto(fieldXpath(field), `-${gapMs}`, 'xpath');
  const doubleClicked = await fieldValue(field);
  await pointerClicks(button, { count: 2, gapMs });
  await waitFor(`"${done}"`, async () => (await toastsSaying(done)).length > 0);
  await driven.session.typeInto(fieldXpath(field), '+', 'xpath');
  const savedAgain = await fieldValue(field);
  await pointerClicks(button);
  await waitFor(`a second "${done}"`, async () => (await toastsSaying(done)).length > 1);
  return [doubleClicked, savedAgain];
}

for (const view of [
  {
    name: 'SPC',
    open: ['SPC Kalite Analizi', 'Sınırda / Dikkat Gerektirir'],
    button: 'Bu analizi yerel arşive kaydet',
    field: 'İş Parçası Adı / Kodu',
    done: 'SPC Analizi başarıyla Arşive kaydedildi!',
  },
  {
    name: 'cost',
    open: ['Parça Maliyeti & Teklif', '33.508'],
    button: 'Bu teklifi yerel arşive kaydet',
    field: 'İş Parçası Adı / Kodu',
    done: 'Maliyet analizi ve teklif başarıyla Arşive kaydedildi!',
  },
]) {
  test(`the ${view.name} view stores one record per double click and one per later click`, async () => {
    const [module, shown] = view.open;
    await clickWhenShown(driven.session, module);
    await waitFor(`the ${view.name} view`, async () => (await driven.session.pageText()).includes(shown));
    const before = await archiveTitles();
    const expected = [];
    for (const gapMs of gapsMs) {
      const [doubleClicked, savedAgain] = await doubleClickThenSaveAgain(view, gapMs);
      expected.unshift(savedAgain, doubleClicked);
      assert.deepEqual(await archiveTitles(), [...expected, ...before], `clicks ${gapMs} ms apart`);
      assert.equal((await toastsSaying(view.done)).length, 2, `clicks ${gapMs} ms apart`);
    }
  });
}

test('the report header is stored and its protocol printed once per double click', async () => {
  await clickWhenShown(driven.session, 'Kalite Raporu & FAI');
  const view = {
    button: 'Bilgileri Kaydet ve FAI Protokolünü PDF Olarak İndir',
    field: 'İş Emri / Parti / Lot No',
    done: 'Bilgiler kaydedildi ve FAI Raporu PDF olarak indirildi!',
  };
  await waitFor('the report view', async () => (await driven.session.pageText()).includes('Rapor & FAI Üst Bilgileri'));
  const expected = [];
  for (const gapMs of gapsMs) {
    const lots = await doubleClickThenSaveAgain(view, gapMs);
    expected.push(...lots.map((lot) => `fai_muayene_protokolu_${lot}.pdf`));
    assert.deepEqual(protocolFiles(), [...expected].sort(), `clicks ${gapMs} ms apart`);
    assert.equal(
      (await toastsSaying('Kurumsal rapor üst bilgileri başarıyla kaydedildi!')).length,
      2,
      `clicks ${gapMs} ms apart`,
    );
    assert.equal((await toastsSaying(view.done)).length, 2, `clicks ${gapMs} ms apart`);
    const stored = await driven.session.execute('return JSON.parse(localStorage.getItem("hlv_operator_meta")).lot;');
    assert.equal(stored, lots[1]);
  }
});
