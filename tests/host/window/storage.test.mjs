// The web view's profile: local storage written in one run is there in the next.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { startDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

test('local storage persists across two runs in the profile folder named after the identifier', async () => {
  const host = await startDrivenHost();
  try {
    const first = await host.openSession();
    await first.waitForPage();
    assert.equal(await first.execute('return localStorage.getItem("meridex-host-test");'), null);
    await first.execute('localStorage.setItem("meridex-host-test", "kalıcı değer ✓");');
    await first.closeWindow();
    await first.end();

    const profileFolder = join(host.profile.dataHome, 'com.zorv.meridex');
    await waitFor('the profile folder', () => existsSync(profileFolder));

    const second = await host.openSession();
    await second.waitForPage();
    assert.equal(await second.execute('return localStorage.getItem("meridex-host-test");'), 'kalıcı değer ✓');
    await second.end();
  } finally {
    await host.close();
  }
});
