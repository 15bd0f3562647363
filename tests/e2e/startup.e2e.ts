// Page start-up in a real browser when the calculation engine cannot be instantiated.
import { afterEach, describe, expect, it } from 'vitest';
import { appOrigin, launchBrowser, storageKeys, type BrowserSession } from './harness';

let browser: BrowserSession | undefined;
afterEach(async () => {
  await browser?.close();
  browser = undefined;
});

function refuseWebAssembly() {
  const refusal = () => Promise.reject(new Error('WebAssembly bu ortamda kapalı'));
  WebAssembly.instantiate = refusal as typeof WebAssembly.instantiate;
  WebAssembly.instantiateStreaming = refusal as typeof WebAssembly.instantiateStreaming;
}

describe('engine failure at start-up', () => {
  it('shows the Turkish error screen instead of the frame and writes nothing', async () => {
    browser = await launchBrowser();
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    await page.addInitScript(refuseWebAssembly);
    await page.goto(appOrigin + '/');
    const alert = page.getByRole('alert');
    await alert.waitFor();
    expect(await alert.textContent()).toContain('Hesap motoru yüklenemedi');
    expect(await page.getByRole('heading', { name: 'ZORV MERIDEX' }).count()).toBe(0);
    expect(await storageKeys(page)).toEqual([]);
  });
});
