// Repeated visits of the G-code workbench leave nothing behind once the view is left: no live
// WebGL context, no growth of the engine's heap, no canvas bitmap waiting for a collection.
// Every canvas, WebGL context and WebAssembly memory the page makes is recorded before its
// scripts run, so what the view let go of is seen without depending on when the collector runs.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';

declare global {
  interface Window {
    recordedCanvases: HTMLCanvasElement[];
    recordedWebGl: (WebGLRenderingContext | WebGL2RenderingContext)[];
    recordedWasmMemories: WebAssembly.Memory[];
  }
}

function recordCanvasesAndContexts() {
  window.recordedCanvases = [];
  window.recordedWebGl = [];
  window.recordedWasmMemories = [];
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (...args: Parameters<typeof instantiate>) {
    const made = (await instantiate.apply(WebAssembly, args)) as unknown as
      WebAssembly.Instance | WebAssembly.WebAssemblyInstantiatedSource;
    const instance = made instanceof WebAssembly.Instance ? made : made.instance;
    for (const value of Object.values(instance.exports)) {
      if (value instanceof WebAssembly.Memory) window.recordedWasmMemories.push(value);
    }
    return made;
  } as typeof instantiate;
  const createElement = Document.prototype.createElement;
  Document.prototype.createElement = function (this: Document, ...args: Parameters<Document['createElement']>) {
    const element = createElement.apply(this, args);
    if (element instanceof HTMLCanvasElement) window.recordedCanvases.push(element);
    return element;
  } as Document['createElement'];
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (this: HTMLCanvasElement, ...args: unknown[]) {
    const context = (getContext as (...values: unknown[]) => RenderingContext | null).apply(this, args);
    if (context instanceof WebGLRenderingContext || context instanceof WebGL2RenderingContext) {
      window.recordedWebGl.push(context);
    }
    return context;
  } as HTMLCanvasElement['getContext'];
}

let app: AppSession;
beforeEach(async () => {
  app = await openApp({ initScript: recordCanvasesAndContexts });
});
afterEach(async () => {
  await app?.close();
});

const programLines = 20_000;
// Six visits each; a machine busy with builds takes minutes for what an idle one does in seconds.
const visitsTimeoutMs = 300_000;

/** A milling program of `lines` blocks: a zigzag of feed moves over a 200 × 100 mm field. */
function zigzagProgram(lines: number): string {
  const moves = Array.from(
    { length: lines - 4 },
    (_, i) => `G01 X${(i % 200) - 100}.000 Y${Math.floor(i / 200) % 100}.500 Z-1.000 F500`,
  );
  return ['G21 G90 G17', 'T01 M06', 'S2000 M03', ...moves, 'M30'].join('\n');
}

async function openView(label: string, shown: string) {
  await app.page.getByRole('navigation').getByRole('button', { name: label }).click();
  await app.page.locator(shown).first().waitFor();
}
const openGcode = () => openView('CNC G-Kod & Strok', '#gcode-program');
const openHome = () => openView('Ana Sayfa', '#complementary-modules');

async function pasteProgram(text: string, lines: number) {
  await app.page.locator('#gcode-program').evaluate((editor, program) => {
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', program);
    editor.focus();
    editor.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
  }, text);
  await app.page.getByText(`${lines} NC Bloğu`).first().waitFor();
}

const liveWebGlContexts = () =>
  app.page.evaluate(() => window.recordedWebGl.filter((context) => !context.isContextLost()).length);

/** Canvases out of the document that still have a bitmap bigger than one pixel. */
const heldCanvasBitmaps = () =>
  app.page.evaluate(
    () => window.recordedCanvases.filter((canvas) => !canvas.isConnected && canvas.width * canvas.height > 1).length,
  );

/** Bytes of the WebAssembly memories the page made (the engine has one). */
async function engineHeapBytes(): Promise<number> {
  const bytes = await app.page.evaluate(() =>
    window.recordedWasmMemories.reduce((sum, memory) => sum + memory.buffer.byteLength, 0),
  );
  expect(bytes, 'the engine made no WebAssembly memory').toBeGreaterThan(0);
  return bytes;
}

describe('G-code visits', () => {
  it(
    'lose their WebGL context when the 3D view is left, six times over',
    async () => {
      for (let visit = 1; visit <= 6; visit++) {
        await openGcode();
        await app.page.getByRole('button', { name: 'T01 Örnek' }).click();
        await app.page.getByRole('button', { name: '3D', exact: true }).click();
        await app.page.locator('[data-testid="toolpath-canvas-host"] canvas').waitFor();
        expect(await liveWebGlContexts()).toBe(1);
        await openHome();
        expect(await liveWebGlContexts(), `after visit ${visit}`).toBe(0);
      }
    },
    visitsTimeoutMs,
  );

  describe(`with ${programLines} lines analysed on each`, () => {
    const visit = async (program: string) => {
      await openGcode();
      await pasteProgram(program, programLines);
      await openHome();
    };

    it(
      "leave the engine's heap as one visit left it",
      async () => {
        const program = zigzagProgram(programLines);
        await visit(program);
        const heapAfterOne = await engineHeapBytes();
        for (let more = 0; more < 5; more++) await visit(program);
        expect(await engineHeapBytes()).toBe(heapAfterOne);
      },
      visitsTimeoutMs,
    );

    // The plot releases each bitmap it stops using (a new size, the view left) at once.
    it(
      'hold no more canvas bitmaps after six visits than after one',
      async () => {
        const program = zigzagProgram(programLines);
        await visit(program);
        const bitmapsAfterOne = await heldCanvasBitmaps();
        for (let more = 0; more < 5; more++) await visit(program);
        expect(await heldCanvasBitmaps()).toBeLessThanOrEqual(bitmapsAfterOne);
      },
      visitsTimeoutMs,
    );
  });
});
