// The G-code workbench in the real host window: the 3D view draws the toolpath on WebGL, and the
// 2D plot's PNG lands in the download folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { startDrivenHost, waitFor } from './window/harness.mjs';

let host;
let session;

const clickButton = (text) =>
  session.execute(
    `const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === arguments[0]);
     if (!button) return false; button.click(); return true;`,
    [text],
  );

before(async () => {
  host = await startDrivenHost();
  session = await host.openSession();
  await session.waitForPage();
  await waitFor('the G-code module', () => clickButton('CNC G-Kod & Strok'));
  await waitFor('the sample link', () => clickButton('T01-T03 Çoklu Takım'));
  await waitFor('the result tiles', () => session.execute(`return document.body.textContent.includes('01:18');`));
});
after(async () => {
  await session?.end();
  await host?.close();
});

test('the 2D plot downloads as cnc_takim_yolu.png', async () => {
  assert.equal(await clickButton('PNG İndir'), true);
  const pngPath = join(host.profile.downloadDir, 'cnc_takim_yolu.png');
  await waitFor('the PNG in the download folder', () => readdirSync(host.profile.downloadDir).includes('cnc_takim_yolu.png'), {
    timeoutMs: 30000,
  });
  await waitFor('a complete PNG', () => readFileSync(pngPath).length > 1000);
  const bytes = readFileSync(pngPath);
  assert.deepEqual([...bytes.subarray(1, 4)], [0x50, 0x4e, 0x47]);
});

test('the 3D view draws the toolpath: some canvas pixel differs from the scene background', async () => {
  assert.equal(await clickButton('3D'), true);
  await waitFor('a WebGL canvas', () => session.execute(`return !!document.querySelector('[data-testid="toolpath-canvas-host"] canvas');`));
  // The scene renders on demand: a still wheel step asks for a frame, and a frame callback queued
  // after it reads the canvas in that same frame, before its drawing buffer is cleared.
  const differing = await waitFor('a drawn scene', async () => {
    const count = await session.executeAsync(`
      const done = arguments[arguments.length - 1];
      const source = document.querySelector('[data-testid="toolpath-canvas-host"] canvas');
      source.dispatchEvent(new WheelEvent('wheel', { deltaY: 0, bubbles: true, cancelable: true }));
      requestAnimationFrame(() => {
        const copy = document.createElement('canvas');
        copy.width = source.width; copy.height = source.height;
        const context = copy.getContext('2d');
        context.drawImage(source, 0, 0);
        const { data } = context.getImageData(0, 0, copy.width, copy.height);
        let differing = 0;
        // Background #0f172a = (15, 23, 42).
        for (let i = 0; i < data.length; i += 4) {
          if (Math.abs(data[i] - 15) + Math.abs(data[i + 1] - 23) + Math.abs(data[i + 2] - 42) > 30) differing += 1;
        }
        done(differing);
      });`);
    return count > 100 ? count : false;
  });
  assert.ok(differing > 100);
  const noWebglNotice = await session.execute(`return !document.body.textContent.includes('WebGL kullanılamıyor');`);
  assert.equal(noWebglNotice, true);
});
