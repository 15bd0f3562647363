// Theme choice in a real browser: applied at once, stored, and back after a reload.
import { afterEach, describe, expect, it } from 'vitest';
import { openApp, storageKeys, waitForFrame, type AppSession } from './harness';

let app: AppSession | undefined;
afterEach(async () => {
  await app?.close();
  app = undefined;
});

const htmlClass = (session: AppSession) => session.page.evaluate(() => document.documentElement.className);
const bodyBackground = (session: AppSession) => session.page.evaluate(() => getComputedStyle(document.body).backgroundColor);

async function chooseTheme(session: AppSession, label: string) {
  await session.page.getByRole('button', { name: 'Tema' }).hover();
  await session.page.getByRole('button', { name: label }).click();
}

describe('theme choice', () => {
  it('switches to light, fades the body over 0.25 s and stores only the theme key', async () => {
    app = await openApp();
    expect(await app.page.evaluate(() => getComputedStyle(document.body).transitionDuration)).toBe('0.25s, 0.25s');
    await chooseTheme(app, 'Açık');
    expect(await htmlClass(app)).toBe('theme-light');
    expect(await app.page.evaluate(() => localStorage.getItem('hlv_theme'))).toBe('theme-light');
    expect(await storageKeys(app.page)).toEqual(['hlv_theme']);
    await expect.poll(() => bodyBackground(app!)).toBe('rgb(248, 250, 252)');
    await expect.poll(() => app!.page.getByRole('group', { name: 'Tema seçimi' }).count()).toBe(0);
  });

  it('comes back after a reload, with its option highlighted', async () => {
    app = await openApp();
    await chooseTheme(app, 'Siyah');
    await app.page.mouse.move(700, 500);
    await app.page.reload();
    await waitForFrame(app.page);
    await expect.poll(() => htmlClass(app!)).toBe('theme-black');
    // The black accent is indigo.
    await expect
      .poll(() => app!.page.getByRole('button', { name: 'Ana Sayfa' }).evaluate((button) => getComputedStyle(button).backgroundColor))
      .toBe('rgb(99, 102, 241)');
    await app.page.getByRole('button', { name: 'Tema' }).hover();
    expect(await app.page.getByRole('button', { name: 'Siyah' }).getAttribute('aria-pressed')).toBe('true');
    expect(await app.page.getByRole('button', { name: 'Lacivert' }).getAttribute('aria-pressed')).toBe('false');
  });

  it('shows navy for an unrecognised stored theme and leaves the stored text alone', async () => {
    app = await openApp({ initScript: () => localStorage.setItem('hlv_theme', ' theme-light') });
    await app.page.waitForTimeout(300);
    expect(await htmlClass(app)).toBe('theme-navy');
    expect(await bodyBackground(app)).toBe('rgb(11, 17, 32)');
    expect(await app.page.evaluate(() => localStorage.getItem('hlv_theme'))).toBe(' theme-light');
  });
});
