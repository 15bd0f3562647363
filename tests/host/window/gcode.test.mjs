// The G-code workbench in the real host window: the 2D plot draws the toolpath on its canvas and
// its PNG lands in the download folder at twice the plot box; the 3D view draws it on WebGL.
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

test('the 2D plot draws the path inside the stroke frame', async () => {
  // Pixels of the pending cut colour (--accent, drawn at 25 %) and of the done first rapid
  // (--accent-yellow) inside the frame, which spans view-box units 30 … 430 × 30 … 250.
  const counts = await waitFor('a painted plot', async () => {
    const found = await driven.session.execute(`
      const canvas = document.querySelector('canvas[aria-label="2D takım yolu"]');
      const style = getComputedStyle(canvas);
      const rgb = (name) => { const hex = style.getPropertyValue(name).trim(); return [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)); };
      const [accent, yellow] = [rgb('--accent'), rgb('--accent-yellow')];
      const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      const unit = Math.min(width / 460, height / 280);
      const [left, top] = [(width - 460 * unit) / 2 + 30 * unit, (height - 280 * unit) / 2 + 30 * unit];
      const near = (at, colour) => Math.abs(data[at] - colour[0]) + Math.abs(data[at + 1] - colour[1]) + Math.abs(data[at + 2] - colour[2]) < 40;
      let [pending, rapid] = [0, 0];
      for (let y = Math.ceil(top); y < top + 220 * unit; y++) {
        for (let x = Math.ceil(left); x < left + 400 * unit; x++) {
          const at = 4 * (y * width + x);
          if (data[at + 3] > 30 && data[at + 3] < 100 && near(at, accent)) pending += 1;
          if (data[at + 3] > 200 && near(at, yellow)) rapid += 1;
        }
      }
      return { pending, rapid };`);
    return found.pending > 200 && found.rapid > 10 ? found : false;
  });
  assert.ok(counts.pending > 200 && counts.rapid > 10, JSON.stringify(counts));
});

test('the 2D plot downloads as cnc_takim_yolu.png at twice the plot box', async () => {
  const { host, session } = driven;
  const box = await session.execute(
    `const r = document.querySelector('[data-testid="toolpath-plot-2d"]').getBoundingClientRect(); return [r.width, r.height];`,
  );
  assert.equal(await session.clickButton('PNG İndir'), true);
  const pngPath = join(host.profile.downloadDir, 'cnc_takim_yolu.png');
  await waitFor('the PNG in the download folder', () =>
    readdirSync(host.profile.downloadDir).includes('cnc_takim_yolu.png'),
  );
  await waitFor('a complete PNG', () => readFileSync(pngPath).length > 1000);
  const bytes = readFileSync(pngPath);
  assert.deepEqual([...bytes.subarray(1, 4)], [0x50, 0x4e, 0x47]);
  // IHDR: width and height, big-endian, at bytes 16 and 20.
  const size = [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
  size.forEach((pixels, axis) => assert.ok(Math.abs(pixels - 2 * box[axis]) <= 1, `${size} for a box of ${box}`));
});

test('the 3D view draws the toolpath: some canvas pixel differs from the scene background', async () => {
  const { session } = driven;
  assert.equal(await session.clickButton('3D'), true);
  await waitFor('a WebGL canvas', () =>
    session.execute(`return !!document.querySelector('[data-testid="toolpath-canvas-host"] canvas');`),
  );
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
