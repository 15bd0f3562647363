// Every view at the window's smallest size and at its default size, the sidebar expanded: no
// figure, unit or short caption may be cut, clamped, clipped, squeezed or wrapped away, and the
// sidebar's active entry shows whole.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { findCutTexts, type CutText } from '../support/cutTexts.mjs';
import {
  animationsSettled,
  hiddenActiveEntry,
  layoutViews,
  recordSavingVisits,
  windowSizes,
  type ViewVisit,
} from '../support/layoutWalk.mjs';
import { openApp, type AppSession } from './harness';

let app: AppSession;
beforeAll(async () => {
  app = await openApp();
  for (const visit of recordSavingVisits) await open(app.page, visit);
});
afterAll(async () => {
  await app?.close();
});

// The sidebar entry is clicked as the user clicks it, without the scrolling into view that
// playwright's own click adds: the sidebar shows the entry where it was.
async function open(page: Page, visit: ViewVisit) {
  await page.getByRole('navigation').getByRole('button', { name: visit.label, exact: true }).dispatchEvent('click');
  await page.getByText(visit.shown, { exact: true }).first().waitFor();
  for (const press of visit.presses ?? []) await page.getByRole('button', { name: press }).first().click();
  if (visit.then) await page.getByText(visit.then, { exact: true }).first().waitFor();
  await page.waitForFunction(animationsSettled);
}

describe.each(windowSizes)('at the $name window size ($width × $height)', (size) => {
  it('every view shows its figures, units and captions whole', async () => {
    await app.page.setViewportSize(size);
    const faults: Record<string, CutText[]> = {};
    const hiddenEntries: string[] = [];
    for (const view of layoutViews) {
      await open(app.page, view);
      const found = await app.page.evaluate(findCutTexts, 'main');
      if (found.length > 0) faults[view.label] = found;
      const hidden = await app.page.evaluate(hiddenActiveEntry);
      if (hidden) hiddenEntries.push(hidden);
    }
    expect({ faults, hiddenEntries }).toEqual({ faults: {}, hiddenEntries: [] });
  }, 180_000);
});
