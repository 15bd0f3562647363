// Large pastes into the SPC view and a keyboard-wedge caliper at 7 ms per key, in chromium.
import { afterEach, beforeEach, expect, it } from 'vitest';
import { openApp, type AppSession } from '../../tests/e2e/harness';
import { median } from '../shared/timing.mjs';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
  await app.page.getByRole('button', { name: 'SPC Kalite Analizi' }).click();
  await app.page.getByRole('heading', { name: 'Spesifikasyon ve Veriler' }).waitFor();
});
afterEach(async () => {
  await app?.close();
});

function measurements(count: number): string {
  const values: string[] = [];
  for (let i = 0; i < count; i++)
    values.push((30.0005 + 0.004 * Math.sin(i * 12.9898) * Math.cos(i * 0.731)).toFixed(4));
  return values.join('\n');
}

const box = () => app.page.getByRole('textbox', { name: 'Ölçüm Değerleri (Satır Satır)' });

/** Replaces the measurement box's text the way a paste over all of it does: one paste event. */
async function paste(text: string) {
  await box().focus();
  await app.page.keyboard.press('Control+A');
  await box().evaluate((editor, value) => {
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', value);
    editor.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
  }, text);
}

/** The box's whole text as the archive record stores it. */
async function boxTextThroughArchive(): Promise<string> {
  await app.page.getByRole('button', { name: 'Arşive Kaydet' }).click();
  await app.page.getByText('SPC Analizi başarıyla Arşive kaydedildi!').waitFor();
  const stored = await app.page.evaluate(() => localStorage.getItem('hlv_archive_projects_v2'));
  return JSON.parse(stored!)[0].data.measurementsText;
}

/** ms from the click on `button` until the frame after `text` appears; also the longest frame gap. */
function timeClickUntil(buttonName: string, text: string) {
  return app.page.evaluate(
    ([name, wanted]) =>
      new Promise<{ ms: number; longestGapMs: number }>((resolve) => {
        const button = [...document.querySelectorAll('button')].find((b) => b.textContent?.includes(name))!;
        let last = performance.now();
        let longestGapMs = 0;
        let done = false;
        const tick = (now: number) => {
          longestGapMs = Math.max(longestGapMs, now - last);
          last = now;
          if (!done) requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
        const start = performance.now();
        const observer = new MutationObserver(() => {
          if (!document.body.innerText.includes(wanted)) return;
          observer.disconnect();
          requestAnimationFrame(() => {
            done = true;
            resolve({ ms: performance.now() - start, longestGapMs });
          });
        });
        observer.observe(document.body, { subtree: true, childList: true, characterData: true });
        setTimeout(() => button.click(), 50);
      }),
    [buttonName, text] as const,
  );
}

it('10,000 pasted values: analyse to painted distribution, then the trend chart', async () => {
  const runs: { analyse: number; trend: number }[] = [];
  for (let run = 0; run < 5; run++) {
    await app.page.getByRole('button', { name: 'Gauss & Dağılım' }).click();
    await paste(measurements(10_000 + run));
    const analyse = await timeClickUntil('Analizi Başlat', `Örneklem N: ${10_000 + run}`);
    const trend = await timeClickUntil('X̄-R & Aşınma', 'Doğrusal Aşınma Eğimi');
    runs.push({ analyse: analyse.ms, trend: trend.ms });
  }
  console.log(
    `10k: analyse→distribution median ${median(runs.map((r) => r.analyse)).toFixed(0)} ms, ` +
      `trend median ${median(runs.map((r) => r.trend)).toFixed(0)} ms`,
  );
});

it('100,000 pasted values: analysed correctly, longest frame gap', async () => {
  await paste(measurements(100_000));
  const analyse = await timeClickUntil('Analizi Başlat', 'Örneklem N: 100000');
  const trend = await timeClickUntil('X̄-R & Aşınma', 'Doğrusal Aşınma Eğimi');
  console.log(
    `100k: analyse ${analyse.ms.toFixed(0)} ms (longest frame gap ${analyse.longestGapMs.toFixed(0)} ms), ` +
      `trend ${trend.ms.toFixed(0)} ms (gap ${trend.longestGapMs.toFixed(0)} ms)`,
  );
  expect(await app.page.getByText('Örneklem N: 100000').isVisible()).toBe(true);
});

it('1,000 caliper readings typed at 7 ms per key: Enter to new row', async () => {
  const page = app.page;
  await page.getByRole('button', { name: 'Canlı Kumpas Masası' }).click();
  await page.getByRole('button', { name: 'Listeyi Temizle' }).click();
  const entry = page.getByLabel('Kumpas Girişi / Manuel Ölçüm (Enter ile Kaydet)');
  await entry.focus();
  await page.evaluate(() => {
    const w = window as unknown as { enterAt: number[]; rowAt: number[] };
    w.enterAt = [];
    w.rowAt = [];
    document.addEventListener('keydown', (event) => event.key === 'Enter' && w.enterAt.push(performance.now()), true);
    const body = document.querySelector('[role="dialog"] tbody') ?? document.querySelector('[role="dialog"]')!;
    new MutationObserver(() => w.rowAt.push(performance.now())).observe(body, { childList: true, subtree: true });
  });
  const typed: string[] = [];
  for (let i = 0; i < 1000; i++) {
    const value = (30 + (i % 20) / 1000).toFixed(3);
    typed.push(value);
    await page.keyboard.type(value, { delay: 7 });
    await page.keyboard.press('Enter');
  }
  await page.getByText('Muayene Masası Ölçüm Kayıtları (1000 Parça)').waitFor();
  const latencies = await page.evaluate(() => {
    const w = window as unknown as { enterAt: number[]; rowAt: number[] };
    return w.enterAt.map((t) => (w.rowAt.find((r) => r >= t) ?? NaN) - t);
  });
  console.log(
    `caliper: median Enter→row ${median(latencies.filter(Number.isFinite)).toFixed(1)} ms over ${latencies.length}`,
  );
  await page.getByRole('button', { name: /SPC Analizine Aktar/ }).click();
  await page.getByText('Örneklem N: 1000').waitFor();
  expect((await boxTextThroughArchive()).split('\n')).toEqual(typed);
});
