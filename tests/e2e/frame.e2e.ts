// The frame in a real browser: first start, sidebar collapse and the module switch transition.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { openApp, storageKeys, type AppSession } from './harness';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
});
afterEach(async () => {
  await app?.close();
});

const navWidth = () =>
  app.page.getByRole('navigation', { name: 'Modüller' }).evaluate((nav) => nav.getBoundingClientRect().width);

describe('first start with empty storage', () => {
  it('shows navy, the header, the expanded sidebar and the home view', async () => {
    const { page } = app;
    expect(await page.title()).toBe('Zorv Meridex — Fabrilux');
    expect(await page.evaluate(() => document.documentElement.className)).toBe('theme-navy');
    const body = await page.evaluate(() => {
      const style = getComputedStyle(document.body);
      return {
        background: style.backgroundColor,
        color: style.color,
        font: style.fontFamily,
        selection: style.userSelect,
      };
    });
    expect(body).toEqual({
      background: 'rgb(11, 17, 32)',
      color: 'rgb(241, 245, 249)',
      font: expect.stringMatching(/^"Segoe UI"/),
      selection: 'none',
    });
    expect(await page.getByRole('banner').evaluate((header) => header.getBoundingClientRect().height)).toBe(56);
    expect(await navWidth()).toBe(288);
    expect(await page.getByRole('main').evaluate((main) => main.children.length)).toBe(1);
    expect(await page.getByRole('button', { name: 'Ana Sayfa' }).getAttribute('aria-current')).toBe('page');
    expect(await page.getByText('KALİTE & TOLERANS').isVisible()).toBe(true);
  });

  it('loads only the stylesheet and the module script, and writes no storage key', async () => {
    const { page } = app;
    const resources = (
      await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname))
    ).filter((path) => path !== '/favicon.ico'); // asked for by the browser itself, not by the page
    expect(resources).toHaveLength(2);
    expect(resources.every((path) => /^\/assets\/index-[\w-]+\.(css|js)$/.test(path))).toBe(true);
    await page.getByRole('button', { name: 'Menüyü Daralt' }).click();
    await page.getByRole('button', { name: 'Menüyü Genişlet' }).click();
    await page.getByRole('button', { name: 'CNC G-Kod & Strok' }).click();
    await page.waitForTimeout(500);
    expect(await storageKeys(page)).toEqual([]);
  });
});

describe('sidebar collapse', () => {
  it('drops the labels at once while the width eases from 288 px to 80 px', async () => {
    const { page } = app;
    // The width transition is held and moved to chosen moments, so no frame timing is judged.
    const collapse = await page.evaluate(async () => {
      const nav = document.querySelector('nav')!;
      (document.querySelector('button[title="Menüyü Daralt"]') as HTMLElement).click();
      await new Promise(requestAnimationFrame);
      const labelled = nav.textContent!.includes('SPC');
      const transition = nav
        .getAnimations()
        .find((animation) => (animation as CSSTransition).transitionProperty === 'width');
      if (!transition) return { labelled, duration: null, widths: [] };
      transition.pause();
      const widths = [100, 200].map((ms) => {
        transition.currentTime = ms;
        return nav.getBoundingClientRect().width;
      });
      transition.finish();
      widths.push(nav.getBoundingClientRect().width);
      return { labelled, duration: transition.effect!.getComputedTiming().duration, widths };
    });
    expect(collapse).toMatchObject({ labelled: false, duration: 300 });
    const [at100, at200, end] = collapse.widths;
    // 300 ms transition: well under way but not finished after a third of it, narrower later
    expect(at100).toBeGreaterThan(80);
    expect(at100).toBeLessThan(288);
    expect(at200).toBeLessThan(at100);
    expect(end).toBe(80);
  });

  it('gives the buttons tooltips, keeps the accent on the active one and adds the white bar', async () => {
    const { page } = app;
    await page.getByRole('button', { name: 'Menüyü Daralt' }).click();
    const home = page.getByRole('button', { name: 'Ana Sayfa' });
    expect(await home.getAttribute('title')).toBe('Ana Sayfa');
    expect(await home.evaluate((button) => getComputedStyle(button).backgroundColor)).toBe('rgb(2, 132, 199)');
    const bar = await page.getByTestId('active-bar').boundingBox();
    expect(bar).toMatchObject({ width: 4, height: 20 });
    const spc = page.getByRole('button', { name: 'SPC Kalite Analizi' });
    expect(await spc.getAttribute('title')).toBe('SPC Kalite Analizi');
    await spc.hover();
    await page.waitForTimeout(250);
    expect(await spc.locator('svg').evaluate((icon) => getComputedStyle(icon).transform)).toBe(
      'matrix(1.1, 0, 0, 1.1, 0, 0)',
    );
  });
});

describe('module switch', () => {
  it('plays the exit to completion before the new view enters', async () => {
    const { page } = app;
    const frames = await page.evaluate(async () => {
      const main = document.querySelector('main')!;
      main.firstElementChild!.setAttribute('data-e2e-box', 'old');
      const target = [...document.querySelectorAll('nav button')].find(
        (button) => button.textContent === 'Kalite Raporu & FAI',
      ) as HTMLElement;
      target.click();
      const start = performance.now();
      const samples: { t: number; boxes: { old: boolean; opacity: number; y: number }[] }[] = [];
      // Sampled until the new view rests (0.36 s on an idle machine; longer frames on a busy one).
      const settled = () => {
        const last = samples.at(-1)?.boxes;
        return last?.length === 1 && !last[0].old && last[0].opacity === 1 && last[0].y === 0;
      };
      while (!settled() && performance.now() - start < 10_000) {
        await new Promise(requestAnimationFrame);
        samples.push({
          t: performance.now() - start,
          boxes: [...main.children].map((box) => {
            const style = getComputedStyle(box);
            return {
              old: box.hasAttribute('data-e2e-box'),
              opacity: Number(style.opacity),
              y: new DOMMatrix(style.transform).m42,
            };
          }),
        });
      }
      return samples;
    });
    expect(frames.every((frame) => frame.boxes.length === 1)).toBe(true);
    const shown = frames.map((frame) => ({ t: frame.t, ...frame.boxes[0] }));
    const firstNew = shown.findIndex((box) => !box.old);
    expect(firstNew).toBeGreaterThan(0);
    expect(shown.slice(firstNew).every((box) => !box.old)).toBe(true);
    // 0.18 s exit upwards, then 0.18 s entrance from below
    expect(shown[firstNew].t).toBeGreaterThan(150);
    const exiting = shown.slice(0, firstNew).filter((box) => box.opacity > 0 && box.opacity < 1);
    expect(exiting.length).toBeGreaterThan(0);
    expect(exiting.every((box) => box.y < 0 && box.y >= -6)).toBe(true);
    const entering = shown.slice(firstNew).filter((box) => box.opacity > 0 && box.opacity < 1);
    expect(entering.length).toBeGreaterThan(0);
    expect(entering.every((box) => box.y > 0 && box.y <= 6)).toBe(true);
    expect(shown.at(-1)).toMatchObject({ opacity: 1, y: 0 });
  });

  it('switches and answers hovers with no Web Animations objects, which WebKit keeps with what they moved', async () => {
    const { page } = app;
    await page.evaluate(() => {
      const counted = window as unknown as { animationsMade: number };
      counted.animationsMade = 0;
      const animate = Element.prototype.animate;
      Element.prototype.animate = function (...args) {
        counted.animationsMade += 1;
        return animate.apply(this, args);
      };
      window.Animation = class extends window.Animation {
        constructor(...args: ConstructorParameters<typeof Animation>) {
          super(...args);
          counted.animationsMade += 1;
        }
      };
    });
    const nav = page.getByRole('navigation', { name: 'Modüller' });
    for (const label of ['Kalite Raporu & FAI', 'Ana Sayfa']) {
      await nav.getByRole('button', { name: label }).click();
      await page.waitForTimeout(600);
    }
    const main = page.getByRole('main');
    const transformOf = (element: Locator) => element.evaluate((box) => getComputedStyle(box).transform);
    const largeCard = main.locator('[role="button"]').first();
    await largeCard.hover({ position: { x: 20, y: 20 } });
    await largeCard.hover({ position: { x: 120, y: 60 } });
    await expect.poll(() => transformOf(largeCard)).toMatch(/^matrix3d\(/);
    const smallCard = main.getByRole('button', { name: /ISO 286 Tolerans/ });
    await smallCard.hover();
    await expect.poll(() => transformOf(smallCard)).toBe('matrix(1.02, 0, 0, 1.02, 0, -3)');
    await expect.poll(() => transformOf(largeCard)).toBe('none');
    await main.getByTitle('Operatör ve İstasyon Bilgilerini Düzenlemek İçin Tıklayın').hover();
    await page.waitForTimeout(400);
    expect(await page.evaluate(() => (window as unknown as { animationsMade: number }).animationsMade)).toBe(0);
  });

  it('keeps the shown view when its own button is clicked again', async () => {
    const { page } = app;
    const button = page.getByRole('button', { name: 'Proje & Ölçüm Arşivi' });
    await button.click();
    await expect.poll(() => button.getAttribute('aria-current')).toBe('page');
    await page.waitForTimeout(500);
    const box = page.getByRole('main').locator(':scope > *');
    await box.evaluate((element) => element.setAttribute('data-e2e-box', 'first-visit'));
    await button.click();
    await page.waitForTimeout(400);
    expect(await box.count()).toBe(1);
    expect(await box.getAttribute('data-e2e-box')).toBe('first-visit');
    expect(await box.evaluate((element) => getComputedStyle(element).opacity)).toBe('1');
  });
});
