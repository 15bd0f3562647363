// Every view in the real host window, whose web engine sets text with its own font metrics, at the
// window's smallest and default sizes: no figure, unit or short caption is cut, clamped, clipped,
// squeezed or wrapped away, and the sidebar's active entry shows whole.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { resizeHostWindow, useDrivenHost } from './drivenHost.mjs';
import { sleep, waitFor } from './harness.mjs';
import { findCutTexts } from '../../support/cutTexts.mjs';
import {
  animationsSettled,
  hiddenActiveEntry,
  layoutViews,
  recordSavingVisits,
  windowSizes,
} from '../../support/layoutWalk.mjs';

const driven = useDrivenHost({
  async open(session) {
    for (const visit of recordSavingVisits) await open(session, visit);
  },
});

// Clicks without scrolling anything into view, as a pointer would.
const clickScript = (within, match) => `
  const wanted = arguments[0];
  const button = [...document.querySelectorAll('${within} button')].find((candidate) => ${match});
  if (!button) return false;
  button.click();
  return true;`;
const clickEntry = clickScript('nav', 'candidate.textContent.trim() === wanted || candidate.title === wanted');
const clickPress = clickScript('main', 'candidate.textContent.includes(wanted)');
const mainShows = `return document.querySelector('main')?.textContent.includes(arguments[0]) ?? false;`;
const pageFunction = (fn) => `return (${fn})(...arguments);`;

async function open(session, visit) {
  await waitFor(`the "${visit.label}" entry`, () => session.execute(clickEntry, [visit.label]));
  await waitFor(`"${visit.shown}"`, () => session.execute(mainShows, [visit.shown]));
  for (const press of visit.presses ?? []) {
    await waitFor(`the "${press}" button`, () => session.execute(clickPress, [press]));
  }
  if (visit.then) await waitFor(`"${visit.then}"`, () => session.execute(mainShows, [visit.then]));
  // Figures may follow the text waited for by a frame or two and fade in then: settled means
  // settled still a moment later.
  const settled = () => waitFor('the animations to settle', () => session.execute(pageFunction(animationsSettled)));
  await settled();
  await sleep(150);
  await settled();
}

for (const size of windowSizes) {
  test(`at the ${size.name} window size (${size.width} × ${size.height}) every view shows its figures whole`, async () => {
    const { session } = driven;
    await resizeHostWindow(driven, size);
    const faults = {};
    const hiddenEntries = [];
    for (const view of layoutViews) {
      await open(session, view);
      const found = await session.execute(pageFunction(findCutTexts), ['main']);
      if (found.length > 0) faults[view.label] = found;
      const hidden = await session.execute(pageFunction(hiddenActiveEntry));
      if (hidden) hiddenEntries.push(hidden);
    }
    assert.deepEqual({ faults, hiddenEntries }, { faults: {}, hiddenEntries: [] });
  });
}
