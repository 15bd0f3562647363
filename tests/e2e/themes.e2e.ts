// Theme choice in a real browser: applied at once, stored, and back after a reload.
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { openApp, storageKeys, waitForFrame, type AppSession } from './harness';

let app: AppSession | undefined;
afterEach(async () => {
  await app?.close();
  app = undefined;
});

const htmlClass = (session: AppSession) => session.page.evaluate(() => document.documentElement.className);
const bodyBackground = (session: AppSession) =>
  session.page.evaluate(() => getComputedStyle(document.body).backgroundColor);

async function chooseTheme(session: AppSession, label: string) {
  await session.page.getByRole('button', { name: 'Tema' }).hover();
  await session.page.getByRole('button', { name: label }).click();
}

// Token values per theme, in the order of the stylesheet.
const tokenNames = [
  'bg-app',
  'bg-sidebar',
  'bg-card',
  'bg-entry',
  'border-card',
  'accent',
  'accent-hover',
  'accent-cyan',
  'accent-green',
  'accent-red',
  'accent-yellow',
  'text-primary',
  'text-secondary',
];
const navy = [
  '#0b1120',
  '#0f172a',
  '#1e293b',
  '#0f172a',
  '#334155',
  '#0284c7',
  '#0369a1',
  '#38bdf8',
  '#10b981',
  '#ef4444',
  '#f59e0b',
  '#f1f5f9',
  '#94a3b8',
];
const black = [
  '#000000',
  '#09090b',
  '#141417',
  '#09090b',
  '#27272a',
  '#6366f1',
  '#4f46e5',
  '#a78bfa',
  '#22c55e',
  '#f43f5e',
  '#fbbf24',
  '#fafafa',
  '#71717a',
];
const light = [
  '#f8fafc',
  '#ffffff',
  '#ffffff',
  '#f1f5f9',
  '#cbd5e1',
  '#0284c7',
  '#0369a1',
  '#0284c7',
  '#059669',
  '#dc2626',
  '#d97706',
  '#0f172a',
  '#64748b',
];

function rgb(hex: string): string {
  const [r, g, b] = [1, 3, 5].map((start) => parseInt(hex.slice(start, start + 2), 16));
  return `rgb(${r}, ${g}, ${b})`;
}

describe('colour tokens', () => {
  let tokenApp: AppSession;
  beforeAll(async () => {
    tokenApp = await openApp();
  });
  afterAll(async () => {
    await tokenApp?.close();
  });

  it.each([
    ['no class', '', navy],
    ['an unrecognised class', 'theme-blue', navy],
    ['theme-navy', 'theme-navy', navy],
    ['theme-black', 'theme-black', black],
    ['theme-light', 'theme-light', light],
  ])('an html element with %s shows its set', async (_case, htmlClassName, expected) => {
    const resolved = await tokenApp.page.evaluate(
      ({ htmlClassName, tokenNames }) => {
        document.documentElement.className = htmlClassName;
        const probe = document.body.appendChild(document.createElement('div'));
        const values = tokenNames.map((name) => {
          probe.style.color = `var(--${name})`;
          return getComputedStyle(probe).color;
        });
        probe.remove();
        return values;
      },
      { htmlClassName, tokenNames },
    );
    expect(resolved).toEqual(expected.map(rgb));
  });
});

describe('theme choice', () => {
  it('switches to light, fades the body over 0.25 s and stores only the theme key', async () => {
    app = await openApp();
    expect(await app.page.evaluate(() => getComputedStyle(document.body).transitionDuration)).toBe('0.25s, 0.25s');
    await chooseTheme(app, 'Açık');
    // Applied once stored and read back, a moment after the click.
    await expect.poll(() => htmlClass(app!)).toBe('theme-light');
    expect(await app.page.evaluate(() => localStorage.getItem('hlv_theme'))).toBe('theme-light');
    expect(await storageKeys(app.page)).toEqual(['hlv_theme']);
    await expect.poll(() => bodyBackground(app!)).toBe('rgb(248, 250, 252)');
    await expect.poll(() => app!.page.getByRole('group', { name: 'Tema seçimi' }).count()).toBe(0);
  });

  it('stays open while a slow pointer moves down from the button to "Siyah", which then applies', async () => {
    app = await openApp();
    const page = app.page;
    const button = (await page.getByRole('button', { name: 'Tema' }).boundingBox())!;
    await page.mouse.move(button.x + button.width / 2, button.y + button.height / 2);
    const option = (await page.getByRole('button', { name: 'Siyah' }).boundingBox())!;
    // Straight down across the gap, then along the row: 40 steps, as a hand moves.
    const target = { x: option.x + option.width / 2, y: option.y + option.height / 2 };
    await page.mouse.move(button.x + button.width / 2, target.y, { steps: 20 });
    await page.mouse.move(target.x, target.y, { steps: 20 });
    await page.mouse.down();
    await page.mouse.up();
    await expect.poll(() => htmlClass(app!)).toBe('theme-black');
  });

  it('comes back after a reload, with its option highlighted', async () => {
    app = await openApp();
    await chooseTheme(app, 'Siyah');
    await expect.poll(() => htmlClass(app!)).toBe('theme-black');
    await app.page.mouse.move(700, 500);
    await app.page.reload();
    await waitForFrame(app.page);
    await expect.poll(() => htmlClass(app!)).toBe('theme-black');
    // The black accent is indigo.
    await expect
      .poll(() =>
        app!.page
          .getByRole('button', { name: 'Ana Sayfa' })
          .evaluate((button) => getComputedStyle(button).backgroundColor),
      )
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
