// Toasts in a real browser, raised by a theme choice whose storage write fails.
import type { Page } from 'playwright-core';
import { afterEach, describe, expect, it } from 'vitest';
import { openApp, windowSize, type AppSession } from './harness';

const failedThemeWrite = 'Tema kaydedilemedi: yerel depolama alanı dolu.';

function failStorageWrites() {
  Storage.prototype.setItem = () => {
    throw new DOMException('Kota doldu', 'QuotaExceededError');
  };
}

function startLightWithFailingWrites() {
  localStorage.setItem('hlv_theme', 'theme-light');
  Storage.prototype.setItem = () => {
    throw new DOMException('Kota doldu', 'QuotaExceededError');
  };
}

let app: AppSession | undefined;
afterEach(async () => {
  await app?.close();
  app = undefined;
});

/** Opens the switcher by a click (the pointer stays away from the toasts) and chooses an option `times` times. */
function chooseFailingTheme(page: Page, label: string, times = 1) {
  return page.evaluate(
    async ({ label, times }) => {
      const buttons = () => [...document.querySelectorAll('header button')] as HTMLButtonElement[];
      buttons()
        .find((button) => button.textContent === 'Tema')!
        .click();
      await new Promise(requestAnimationFrame);
      const option = buttons().find((button) => button.textContent === label)!;
      for (let i = 0; i < times; i += 1) option.click();
    },
    { label, times },
  );
}

function resolveColour(page: Page, colour: string) {
  return page.evaluate((value) => {
    const probe = document.createElement('div');
    probe.style.color = value;
    document.body.append(probe);
    const resolved = getComputedStyle(probe).color;
    probe.remove();
    return resolved;
  }, colour);
}

async function toastColours(page: Page) {
  const toast = page.locator('[data-sonner-toast]').filter({ hasText: failedThemeWrite }).first();
  await toast.waitFor();
  return toast.evaluate((element) => {
    const style = getComputedStyle(element);
    return { background: style.backgroundColor, border: style.borderTopColor, text: style.color };
  });
}

describe('toast look', () => {
  it('shows an error at the top right in the dark scheme under navy, with a close button', async () => {
    app = await openApp({ initScript: failStorageWrites });
    const { page } = app;
    await page.mouse.move(700, 500);
    await chooseFailingTheme(page, 'Açık');
    expect(await toastColours(page)).toEqual({
      background: await resolveColour(page, 'hsl(358, 76%, 10%)'),
      border: await resolveColour(page, 'hsl(357, 89%, 16%)'),
      text: await resolveColour(page, 'hsl(358, 100%, 81%)'),
    });
    const toast = page.locator('[data-sonner-toast]').first();
    // Read once the entrance slide has ended.
    await expect.poll(async () => (await toast.boundingBox())?.y).toBe(32);
    const box = (await toast.boundingBox())!;
    expect(box.width).toBe(356);
    expect(box.x + box.width).toBe(windowSize.width - 32);
    expect(await toast.locator('button[data-close-button]').count()).toBe(1);
    expect(await page.evaluate(() => document.documentElement.className)).toBe('theme-navy');
  });

  it('uses the light scheme under the light theme', async () => {
    app = await openApp({ initScript: startLightWithFailingWrites });
    const { page } = app;
    await page.mouse.move(700, 500);
    await expect.poll(() => page.evaluate(() => document.documentElement.className)).toBe('theme-light');
    await chooseFailingTheme(page, 'Siyah');
    expect(await toastColours(page)).toEqual({
      background: await resolveColour(page, 'hsl(359, 100%, 97%)'),
      border: await resolveColour(page, 'hsl(359, 100%, 94%)'),
      text: await resolveColour(page, 'hsl(360, 100%, 45%)'),
    });
  });
});

describe('toast stack', () => {
  it('shows three of six toasts and removes them all about 4 s after they were shown', async () => {
    app = await openApp({ initScript: failStorageWrites });
    const { page } = app;
    await page.mouse.move(700, 500);
    const shownAt = Date.now();
    await chooseFailingTheme(page, 'Lacivert', 6);
    await expect.poll(() => page.locator('[data-sonner-toast]').count()).toBe(6);
    expect(await page.locator('[data-sonner-toast][data-visible="true"]').count()).toBe(3);
    await expect.poll(() => page.locator('[data-sonner-toast]').count(), { timeout: 20_000 }).toBe(0);
    expect(Date.now() - shownAt).toBeGreaterThan(3800);
  });

  it('keeps the toasts while the pointer rests on the stack', async () => {
    app = await openApp({ initScript: failStorageWrites });
    const { page } = app;
    // The page's clock moves only when the test moves it, so a busy machine cannot spend the
    // toast's 4 s before the pointer gets there.
    await page.clock.install();
    await page.mouse.move(700, 500);
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 60_000);
    const chosen = chooseFailingTheme(page, 'Siyah');
    const toasts = page.locator('[data-sonner-toast]');
    await expect
      .poll(async () => {
        await page.clock.runFor(20);
        return toasts.count();
      })
      .toBe(1);
    await chosen;
    await toasts.first().hover();
    await page.clock.runFor(5000);
    expect(await toasts.first().isVisible()).toBe(true);
    await page.mouse.move(700, 500);
    await page.clock.runFor(5000);
    expect(await toasts.count()).toBe(0);
    await page.clock.resume();
  });
});
