// The G-code workbench under hostile input in a real browser: binary data, a million blank lines,
// unbalanced parentheses, very long lines, unreadable and overflowing numbers. The page must not
// crash, must not block its main thread for 2 s (a generous bound: a loaded machine must not
// flake), must never show NaN, and must show the findings the analysis gives for the text.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { readFile } from 'node:fs/promises';
import { analyzeGcode, engineReady } from '../../web/engine';
import { sampleProgramSingleTool } from '../../web/modules/machining/gcode/samplePrograms';
import {
  maxProgramChars,
  maxProgramLines,
  programTooLongToast,
} from '../../web/modules/machining/gcode/editor/editorCapacity';
import { openApp, type AppSession } from './harness';

const maxMainThreadBlockMs = 2000;

let app: AppSession;
const pageErrors: string[] = [];

/** Longest task and longest gap between animation frames since the last reset, in ms. */
function watchMainThread() {
  const watch = { longestTaskMs: 0, longestFrameGapMs: 0, lastFrame: 0 };
  (window as unknown as { mainThreadWatch: typeof watch }).mainThreadWatch = watch;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) watch.longestTaskMs = Math.max(watch.longestTaskMs, entry.duration);
  }).observe({ type: 'longtask' });
  const onFrame = (now: number) => {
    if (watch.lastFrame) watch.longestFrameGapMs = Math.max(watch.longestFrameGapMs, now - watch.lastFrame);
    watch.lastFrame = now;
    requestAnimationFrame(onFrame);
  };
  requestAnimationFrame(onFrame);
}

beforeAll(async () => {
  await engineReady;
  app = await openApp({ initScript: watchMainThread });
  app.page.on('pageerror', (error) => pageErrors.push(error.message));
});
afterAll(async () => {
  await app?.close();
});
beforeEach(async () => {
  // A fresh view: switching modules discards the workbench with its texts.
  // Back only once the old view has finished its exit: a quick return would keep it.
  await app.page.getByRole('button', { name: 'Ana Sayfa' }).click();
  await expect.poll(() => app.page.locator('#gcode-program').count()).toBe(0);
  await app.page.getByRole('button', { name: 'CNC G-Kod & Strok' }).click();
  await app.page.getByRole('heading', { name: 'Canlı CNC Takım Yolu & Strok Denetimi' }).waitFor();
  await resetWatch();
});

const page = () => app.page;
const editor = () => page().getByRole('textbox', { name: 'G-Kod Programı' });
const findingsCount = () =>
  page().getByRole('region', { name: 'Tezgâh Teşhis & Hata Çözümü' }).locator('span.font-mono');
const toastWith = (text: string) => page().locator('[data-sonner-toast]').filter({ hasText: text }).first();

async function resetWatch() {
  await page().evaluate(() => {
    const watch = (
      window as unknown as { mainThreadWatch: { longestTaskMs: number; longestFrameGapMs: number; lastFrame: number } }
    ).mainThreadWatch;
    Object.assign(watch, { longestTaskMs: 0, longestFrameGapMs: 0, lastFrame: 0 });
  });
}

/** After two more frames: the longest block of the main thread since the last reset (ms). */
async function longestBlockMs(): Promise<number> {
  return page().evaluate(
    () =>
      new Promise<number>((resolve) =>
        requestAnimationFrame(() =>
          requestAnimationFrame(() => {
            const watch = (
              window as unknown as { mainThreadWatch: { longestTaskMs: number; longestFrameGapMs: number } }
            ).mainThreadWatch;
            resolve(Math.max(watch.longestTaskMs, watch.longestFrameGapMs));
          }),
        ),
      ),
  );
}

/**
 * Pastes over the whole text as the browser does: the editor takes the paste event and its
 * clipboard text, or refuses it. `repeat` times the text, made in the page (a text of tens of
 * megabytes is not sent over the wire).
 */
async function paste(text: string, repeat = 1): Promise<void> {
  await editor().focus();
  await page().keyboard.press('Control+A');
  await page().evaluate(
    ([unit, times]) => {
      const clipboardData = new DataTransfer();
      clipboardData.setData('text/plain', unit.repeat(times));
      const event = new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true });
      document.getElementById('gcode-program')!.dispatchEvent(event);
    },
    [text, repeat] as const,
  );
}

/** The editor's whole text, as program.nc gives it (UTF-8). */
async function editorBytes(): Promise<Buffer> {
  const download = page().waitForEvent('download');
  await page()
    .getByRole('button', { name: /\.NC İndir/ })
    .click();
  return readFile((await (await download).path())!);
}

/** Every text and attribute of the view; "NaN" or "Infinity" there means a figure leaked unchecked. */
async function expectNoNaNOnScreen(): Promise<void> {
  const leaks = await page().evaluate(() => {
    const view = document.querySelector('main')!.parentElement!;
    const found: string[] = [];
    if (/NaN|Infinity/.test(view.innerText)) found.push('text');
    for (const element of view.querySelectorAll('*')) {
      for (const attribute of element.attributes) {
        if (/NaN|Infinity/.test(attribute.value)) found.push(`${element.tagName}@${attribute.name}`);
      }
    }
    return found;
  });
  expect(leaks).toEqual([]);
}

/** The editor's text: CR and CRLF break lines as LF does, as in a text area. */
const asTextArea = (text: string) => text.replace(/\r\n?/g, '\n');

/** "{e} Hata / {w} Uyarı" or "Temiz" at the head of the diagnostics. */
async function expectFindingsHeader(expected: string): Promise<void> {
  await expect.poll(() => findingsCount().textContent({ timeout: 10_000 }), { timeout: 10_000 }).toBe(expected);
}

async function expectFindingsOf(text: string): Promise<void> {
  const { errors, warnings } = analyzeGcode(asTextArea(text));
  const expected = errors.length + warnings.length === 0 ? 'Temiz' : `${errors.length} Hata / ${warnings.length} Uyarı`;
  await expectFindingsHeader(expected);
}

async function expectHealthyPage(): Promise<void> {
  expect(await longestBlockMs()).toBeLessThan(maxMainThreadBlockMs);
  expect(pageErrors).toEqual([]);
  await expectNoNaNOnScreen();
}

function binaryData(length: number): string {
  let seed = 20261216;
  let text = '';
  for (let i = 0; i < length; i += 1) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    text += String.fromCharCode(seed % 256);
  }
  // A lone surrogate, as a broken UTF-16 file gives.
  return text + '\ud800G01 X10';
}

describe('G-code workbench with bad input', () => {
  it('takes pasted binary data whole and shows its findings', async () => {
    const data = binaryData(64 * 1024);
    await paste(data);
    await expectFindingsOf(data);
    expect(await editorBytes()).toEqual(Buffer.from(asTextArea(data), 'utf8'));
    await expectHealthyPage();
  });

  it('refuses more lines than the editor holds with a toast and keeps the program', async () => {
    await page().getByRole('button', { name: 'T01 Örnek' }).click();
    await paste('\n', maxProgramLines);
    await toastWith(programTooLongToast).waitFor();
    expect((await editorBytes()).toString('utf8')).toBe(sampleProgramSingleTool);
    await expectHealthyPage();
  });

  it('counts a million blank lines before a cut as lines and reads the cut', async () => {
    await paste('\n', 1_000_000);
    await page().keyboard.type('G01 X10');
    await expectFindingsHeader('2 Hata / 1 Uyarı');
    await page().getByText('1000001 NC Bloğu').waitFor();
    await page()
      .getByRole('button', { name: /Çözümleri Gör/ })
      .click();
    await page().getByText('Fener Mili Kapalı (M03 / S Eksik)').waitFor();
    await page().getByText('İlerleme Hızı (F) Eksik').waitFor();
    await page().getByText('Program Sonu (M30) Eksik').waitFor();
    await expectHealthyPage();
  });

  it('follows the comment rules on unbalanced parentheses', async () => {
    // Line 1: an unclosed "(" stays text; line 2: a lone ")" too; line 3: "((A)" is the comment, X300 remains.
    const program = 'G00 X10 (AÇIK YORUM\nG01 X20 Y5) F100\n((A) X300)\n(((((\n)))))\nM30';
    await paste(program);
    await expectFindingsHeader('3 Hata / 0 Uyarı');
    await page()
      .getByRole('button', { name: /Çözümleri Gör/ })
      .click();
    await page().getByText('Satır 3: Eksen Strok Aşımı').waitFor();
    await page().getByText('Satır 3: X=300.000 mm tezgâh sınırını (-250 ila 250 mm) AŞTI!').waitFor();
    expect(await page().getByText('Fener Mili Kapalı (M03 / S Eksik)').count()).toBe(2);
    await expectHealthyPage();
  });

  it('analyses a line of a million characters and refuses one beyond the editor', async () => {
    const longLine = 'X1 '.repeat(333_333) + 'X300';
    await paste(longLine);
    await expectFindingsHeader('1 Hata / 1 Uyarı');
    await page().getByText('1 NC Bloğu').waitFor();
    await expectHealthyPage();

    await resetWatch();
    await paste('X', maxProgramChars + 1);
    await toastWith(programTooLongToast).waitFor();
    expect((await editorBytes()).toString('utf8')).toBe(longLine);
    await expectHealthyPage();
  });

  it('shows a dash, not NaN, for coordinates beyond the float range', async () => {
    const huge = '9'.repeat(400);
    await paste(`G00 X${huge}\nG00 X-${huge}\nG01 X5 Y5\nM30`);
    await page().getByText('4 NC Bloğu').waitFor();
    await page().getByRole('button', { name: '3D' }).click();
    await page().getByTestId('toolpath-canvas-host').locator('canvas').waitFor();
    await page().getByRole('button', { name: '2D' }).click();
    await expectHealthyPage();
  });

  describe('limit fields', () => {
    const limit = (name: string) => page().getByRole('textbox', { name });
    /**
     * The stroke frame's size in view-box units, from the plot's pixels: the box around every
     * opaque pixel of the card-border colour (the axes are drawn at 60 % and fall out).
     */
    const frameSize = () =>
      page()
        .locator('canvas[aria-label="2D takım yolu"]')
        .evaluate((canvas: HTMLCanvasElement) => {
          const border = getComputedStyle(canvas).getPropertyValue('--border-card').trim();
          const [r, g, b] = [1, 3, 5].map((at) => parseInt(border.slice(at, at + 2), 16));
          const { data, width, height } = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
          let [left, top, right, bottom] = [width, height, -1, -1];
          for (let y = 0; y < height; y++) {
            for (let x = 0; x < width; x++) {
              const at = 4 * (y * width + x);
              if (
                data[at + 3] < 230 ||
                Math.abs(data[at] - r) + Math.abs(data[at + 1] - g) + Math.abs(data[at + 2] - b) > 24
              )
                continue;
              [left, top, right, bottom] = [
                Math.min(left, x),
                Math.min(top, y),
                Math.max(right, x),
                Math.max(bottom, y),
              ];
            }
          }
          // Canvas pixels per view-box unit: the view box (460 × 280) is fitted into the canvas. To
          // the nearest 10 units: the line's width and its antialiased edges blur the last digit.
          const unit = Math.min(width / 460, height / 280);
          return [right - left, bottom - top].map((pixels) => Math.round(pixels / unit / 10) * 10);
        });

    it.each([
      ['letters', 'abc', 'Temiz'],
      ['a number with letters after it', '40mm', '1 Hata / 0 Uyarı'],
      ['1e400', '1e400', 'Temiz'],
      ['a huge value', '1e300', 'Temiz'],
    ])('X max with %s', async (_, text, findings) => {
      await paste('G00 X50 Y50\nM30');
      await limit('X max').fill(text);
      await expectFindingsHeader(findings);
      expect(await limit('X max').inputValue()).toBe(text);
      await expectHealthyPage();
    });

    it.each([
      ['reversed', '100', '-100', 'Satır 1: X=50.000 mm tezgâh sınırını (100 ila -100 mm) AŞTI!'],
      ['equal', '5', '5', 'Satır 1: X=50.000 mm tezgâh sınırını (5 ila 5 mm) AŞTI!'],
    ])('%s X limits check the program and draw the default frame', async (_, min, max, message) => {
      await paste('G00 X50 Y50\nM30');
      await limit('X min').fill(min);
      await limit('X max').fill(max);
      await page()
        .getByRole('button', { name: /Çözümleri Gör/ })
        .click();
      await page().getByText(message).waitFor();
      await expect.poll(frameSize).toEqual([400, 220]);
      await expectHealthyPage();
    });

    it('keeps a range too wide to compute (−1e308 … 1e308) as a limit and draws the default frame', async () => {
      await paste('G00 X50 Y50\nM30');
      await limit('X min').fill('-1e308');
      await limit('X max').fill('1e308');
      await expectFindingsHeader('Temiz');
      await expect.poll(frameSize).toEqual([400, 220]);
      await expectHealthyPage();
    });
  });
});
