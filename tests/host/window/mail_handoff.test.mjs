// The feedback form's mail action in the real host window on a desktop with no mail program: the
// host tells the page that no program took the message, and the page says so and points to the
// clipboard, keeping the form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

const failureToast =
  'E-posta uygulaması açılamadı; bildirimi "Panoya Kopyala" ile kopyalayıp e-postanıza yapıştırabilirsiniz.';

const driven = useDrivenHost({
  async open(session) {
    await clickWhenShown(session, 'Geri Bildirim & İstek');
    await waitFor('the feedback form', () => session.execute('return !!document.querySelector("textarea");'));
  },
});

test('with no mail program set up, the page says the message was not handed over', async () => {
  await driven.session.typeInto('textarea', 'Kesme hızı hatalı');
  // A pointer click, as a user would send it.
  await driven.session.click(`//button[normalize-space()='E-posta Uygulamasıyla Gönder']`, 'xpath');
  await waitFor('the error toast', async () => (await driven.session.pageText()).includes(failureToast));
  assert.equal(await driven.session.execute('return document.querySelector("textarea").value;'), 'Kesme hızı hatalı');
  assert.equal((await driven.session.windowHandles()).length, 1);
});
