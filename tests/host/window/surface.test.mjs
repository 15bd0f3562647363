// The surface roughness view in the real host window: its profile chart lands in the download
// folder as a PNG named after the Ra of the defaults.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { startDrivenHost, waitFor } from './harness.mjs';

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
  await waitFor('the surface module', () => clickButton('Yüzey Pürüzlülüğü (Ra)'));
  await waitFor('the drawn profile', () =>
    session.execute(`return document.body.textContent.includes('f_max ≤ 0.202') && !!document.querySelector('.recharts-area-area');`),
  );
});
after(async () => {
  await session?.end();
  await host?.close();
});

test('the profile chart downloads as yuzey_profil_ra_0.88.png', async () => {
  assert.equal(await clickButton('PNG İndir'), true);
  const name = 'yuzey_profil_ra_0.88.png';
  await waitFor('the PNG in the download folder', () => readdirSync(host.profile.downloadDir).includes(name), { timeoutMs: 30000 });
  const bytes = await waitFor('a complete PNG', () => {
    const content = readFileSync(join(host.profile.downloadDir, name));
    return content.length > 1000 ? content : null;
  });
  assert.deepEqual([...bytes.subarray(1, 4)], [0x50, 0x4e, 0x47]);
  // Twice the chart box: wider than 400 px at the window's 1360 px.
  assert.ok(bytes.readUInt32BE(16) > 400, `PNG width ${bytes.readUInt32BE(16)}`);
  await waitFor('the success toast', () =>
    session.execute(`return document.body.textContent.includes('Yüzey profili grafiği PNG olarak indirildi!');`),
  );
});
