// The G-code workbench in the real host window: the 3D view draws the toolpath on WebGL, and the
// 2D plot's PNG lands in the download folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

const driven = useDrivenHost({
  async open(session) {
    await clickWhenShown(session, 'CNC G-Kod & Strok');
    await clickWhenShown(session, 'T01-T03 Çoklu Takım');
    await waitFor('the result tiles', () => session.execute(`return document.body.textContent.includes('01:18');`));
  },
});

test('the 2D plot downloads as cnc_takim_yolu.png', async () => {
  const { host, session } = driven;
  assert.equal(await session.clickButton('PNG İndir'), true);
  const pngPath = join(host.profile.downloadDir, 'cnc_takim_yolu.png');
  await waitFor('the PNG in the download folder', () => readdirSync(host.profile.downloadDir).includes('cnc_takim_yolu.png'));
  await waitFor('a complete PNG', () => readFileSync(pngPath).length > 1000);
  const bytes = readFileSync(pngPath);
  assert.deepEqual([...bytes.subarray(1, 4)], [0x50, 0x4e, 0x47]);
});

test('the 3D view draws the toolpath: some canvas pixel differs from the scene background', async () => {
  const { session } = driven;
  assert.equal(await session.clickButton('3D'), true);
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
