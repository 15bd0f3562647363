// The surface roughness view in the real host window: its profile chart lands in the download
// folder as a PNG named after the Ra of the defaults, and only then says so.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

const driven = useDrivenHost({
  async open(session) {
    await clickWhenShown(session, 'Yüzey Pürüzlülüğü (Ra)');
    await waitFor('the drawn profile', () =>
      session.execute(
        `return document.body.textContent.includes('f_max ≤ 0.202') && !!document.querySelector('.profile-curve');`,
      ),
    );
  },
});

test('the profile chart downloads as yuzey_profil_ra_0.88.png', async () => {
  const { host, session } = driven;
  assert.equal(await session.clickButton('PNG İndir'), true);
  const name = 'yuzey_profil_ra_0.88.png';
  await waitFor('the PNG in the download folder', () => readdirSync(host.profile.downloadDir).includes(name));
  const bytes = await waitFor('a complete PNG', () => {
    const content = readFileSync(join(host.profile.downloadDir, name));
    return content.length > 1000 ? content : null;
  });
  assert.deepEqual([...bytes.subarray(1, 4)], [0x50, 0x4e, 0x47]);
  // Twice the chart box, which takes most of the 1360 px window.
  assert.ok(bytes.readUInt32BE(16) > 400, `PNG width ${bytes.readUInt32BE(16)}`);
  await waitFor('the success toast', async () =>
    (await session.pageText()).includes('Yüzey profili grafiği PNG olarak indirildi!'),
  );
});
