// The 2D plot after keys that move a few segments, in a real browser: it paints only around them,
// and what it shows is what a paint of the whole picture shows, but for anti-aliasing levels (the
// plot is painted whole again by switching to 3D and back).
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';

let app: AppSession;

/** Counts clears of a whole visible canvas: a paint of the whole plot starts with one. */
function countWholeClears() {
  const counter = { wholeClears: 0 };
  (window as unknown as { plotClears: typeof counter }).plotClears = counter;
  const clearRect = CanvasRenderingContext2D.prototype.clearRect;
  CanvasRenderingContext2D.prototype.clearRect = function (x, y, w, h) {
    const { canvas } = this;
    if (canvas.isConnected && x <= 0 && y <= 0 && w >= canvas.width && h >= canvas.height) counter.wholeClears += 1;
    return clearRect.call(this, x, y, w, h);
  };
}

beforeAll(async () => {
  app = await openApp({ initScript: countWholeClears });
  await app.page.getByRole('button', { name: 'CNC G-Kod & Strok' }).click();
  await app.page.locator('#gcode-program').waitFor();
});
afterAll(async () => {
  await app?.close();
});

const page = () => app.page;

/** Zigzag passes of short cuts of two tools with rapids between: X words to type into. */
function pocketProgram(): string {
  const lines = ['G21 G90', 'T01 M06', 'S2000 M03', 'G00 X-60 Y-40 Z5', 'G01 Z-2 F400'];
  for (let pass = 0; pass < 40; pass++) {
    const y = -40 + pass * 2;
    for (let step = 0; step <= 12; step++) {
      const x = pass % 2 === 0 ? -60 + step * 10 : 60 - step * 10;
      lines.push(`X${x.toFixed(3)} Y${(y + (step % 2) * 0.7).toFixed(3)}`);
    }
    if (pass === 20) lines.push('G00 Z5', 'T02 M06', 'G00 X-60 Y0', 'G01 Z-2');
  }
  lines.push('G00 Z25', 'M30');
  return lines.join('\n');
}

async function pasteProgram(text: string): Promise<void> {
  await page().evaluate((program) => {
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', program);
    document
      .getElementById('gcode-program')!
      .dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
  }, text);
}

/**
 * Types `digit` into the X word of program line `line` (1-based), as a key in the editor does: at
 * its end (a move of a thousandth) or right after its sign (a move far across the plot).
 */
async function typeInX(line: number, digit: string, place: 'end' | 'front' = 'end'): Promise<void> {
  await page().evaluate(
    ([lineNumber, key, where]) =>
      new Promise<void>((resolve) => {
        type View = {
          state: { doc: { line(n: number): { from: number; text: string } } };
          dispatch(transaction: object): void;
          focus(): void;
        };
        const view = (document.getElementById('gcode-program') as unknown as { cmTile: { root: { view: View } } })
          .cmTile.root.view;
        const { from, text } = view.state.doc.line(lineNumber);
        const word = where === 'end' ? /^X-?[\d.]+/ : /^X-?/;
        view.dispatch({ selection: { anchor: from + word.exec(text)![0].length } });
        view.focus();
        document.execCommand('insertText', false, key);
        requestAnimationFrame(() => requestAnimationFrame(() => resolve()));
      }),
    [line, digit, place] as const,
  );
}

const wholeClears = () =>
  page().evaluate(() => (window as unknown as { plotClears: { wholeClears: number } }).plotClears.wholeClears);

/** The plot canvas's RGBA bytes. */
const plotPixels = () =>
  page()
    .locator('canvas[aria-label="2D takım yolu"]')
    .evaluate((canvas: HTMLCanvasElement) => {
      const { data } = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
      return Array.from(data);
    });

describe('2D plot after a key that moves a segment', () => {
  it('paints only around the change and shows what a whole paint shows', async () => {
    await pasteProgram(pocketProgram());
    await page()
      .getByText(/\d+ NC Bloğu/)
      .waitFor();
    await page().locator('#gcode-program').focus();
    const before = await wholeClears();
    // Lines in the first and second tool's passes, one of them a move far across the plot.
    for (const [line, digit, place] of [
      [40, '7', 'end'],
      [41, '3', 'end'],
      [300, '9', 'end'],
      [120, '1', 'front'],
    ] as const) {
      await typeInX(line, digit, place);
    }
    expect(await wholeClears()).toBe(before);
    const partial = await plotPixels();

    await page().getByRole('button', { name: '3D' }).click();
    await page().getByTestId('toolpath-canvas-host').locator('canvas').waitFor();
    await page().getByRole('button', { name: '2D' }).click();
    await page().locator('canvas[aria-label="2D takım yolu"]').waitFor();
    const whole = await plotPixels();

    expect(partial.length).toBe(whole.length);
    // Largest difference of a premultiplied channel, in levels of 255.
    let largest = 0;
    for (let i = 0; i < partial.length; i += 4) {
      for (let c = 0; c < 4; c++) {
        const premultiplied = (pixels: number[]) => (c === 3 ? pixels[i + 3] : (pixels[i + c] * pixels[i + 3]) / 255);
        largest = Math.max(largest, Math.abs(premultiplied(partial) - premultiplied(whole)));
      }
    }
    // The rasteriser cuts each line at the rectangle it repaints, which moves its anti-aliasing by
    // a level or two; a line missing or left behind would differ by a quarter of full scale.
    expect(largest).toBeLessThanOrEqual(3);
  });
});
