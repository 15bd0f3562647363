// What the host's page scripts and command bridge do in the real window: alert, confirm, links
// that open a new window, window.open of outside addresses, and requests the host refuses.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useDrivenHost } from './drivenHost.mjs';
import { sleep, waitFor } from './harness.mjs';
import { installRecordingHandler } from './desktopHandlers.mjs';

// Schemes the host must hand over, and ones it must never hand over even when a handler exists.
const handedSchemes = ['mailto', 'http', 'https', 'tel'];
const refusedSchemes = ['smb', 'javascript', 'zorvtest'];

let handler;
const driven = useDrivenHost({
  prepareProfile(profile) {
    handler = installRecordingHandler(profile, [
      ...[...handedSchemes, ...refusedSchemes].map((scheme) => `x-scheme-handler/${scheme}`),
      'text/plain',
    ]);
  },
});
// A pointer click, so the mail action's window.open runs inside a user gesture.
const clickButtonAsUser = (label) => driven.session.click(`//button[normalize-space()='${label}']`, 'xpath');

/** Puts a fixed test element on top of the page and records whether its clicks were cancelled. */
async function placeTestElement(html) {
  await driven.session.execute(
    `document.getElementById('host-test')?.remove();
     const box = document.createElement('div');
     box.id = 'host-test';
     box.style = 'position:fixed;left:300px;top:300px;z-index:9999;background:#fff;padding:8px';
     box.innerHTML = arguments[0];
     document.body.append(box);
     window.__clicks = [];
     if (!window.__recordingClicks) {
       window.__recordingClicks = true;
       window.addEventListener('click', (event) => window.__clicks.push(event.defaultPrevented));
     }`,
    [html],
  );
}

const clicksCancelled = () => driven.session.execute('return window.__clicks;');
const pageIsAlive = () => driven.session.execute('return document.getElementById("root").childElementCount > 0;');

test('alert returns at once and shows no dialog', async () => {
  const result = await driven.session.execute(
    'const start = performance.now(); const value = window.alert("Merhaba"); return [value === undefined, performance.now() - start];',
  );
  assert.equal(result[0], true);
  assert.ok(result[1] < 2000, `alert took ${result[1]} ms`);
  await assert.rejects(driven.session.alertText(), /no such alert/);
});

test('confirm shows the web view dialog and returns the answer', async () => {
  for (const [answer, expected] of [
    [driven.session.acceptAlert, true],
    [driven.session.dismissAlert, false],
  ]) {
    await driven.session.execute('setTimeout(() => { window.__answer = window.confirm("Kayıt silinsin mi?"); }, 0);');
    assert.equal(await waitFor('the confirm dialog', () => driven.session.alertText()), 'Kayıt silinsin mi?');
    await answer();
    assert.equal(await driven.session.execute('return window.__answer;'), expected);
  }
});

test('a target "_blank" https link does nothing; without the target its navigation is left to the web view', async () => {
  await placeTestElement(
    '<a id="new-window" href="https://example.com/a" target="_blank">yeni</a> <a id="same" href="https://example.com/b">aynı</a>',
  );
  await driven.session.click('#new-window');
  await driven.session.click('#same');
  await sleep(1000);
  // The first click is cancelled by the host's script; the second is not, and the host's origin
  // rule then refuses the navigation, so the page stays.
  assert.deepEqual(await clicksCancelled(), [true, false]);
  assert.match(await driven.session.url(), /^meridex:\/\/app\//);
  assert.equal((await driven.session.windowHandles()).length, 1);
  assert.deepEqual(handler.handedOver(), []);
});

test('a click on an icon inside such a link is handled like a click on the link', async () => {
  await placeTestElement(
    '<a href="mailto:destek@example.com" target="_blank"><svg id="icon" width="24" height="24"><path d="M0 0h24v24H0z"/></svg></a>',
  );
  await driven.session.click('#icon');
  await sleep(500);
  assert.deepEqual(await clicksCancelled(), [true]);
  assert.deepEqual(handler.handedOver(), []);
});

test('a command through the bridge is refused by the permission check', async () => {
  const reason = await driven.session.executeAsync(`const done = arguments[arguments.length - 1];
    window.__MERIDEX_INTERNALS__.invoke('plugin:shell|open', { path: 'https://example.com' }).then(() => done('resolved'), done);`);
  assert.equal(reason, 'Command plugin:shell|open not allowed by ACL');
});

test('malformed, unknown, huge and forged requests are refused and launch nothing', async () => {
  const answers = await driven.session.executeAsync(`const done = arguments[arguments.length - 1];
    const channel = window.webkit.messageHandlers.meridexCommand;
    const send = (message) => channel.postMessage(message).then(() => 'resolved', (error) => error.message);
    const request = (fields) => JSON.stringify({ cmd: 'plugin:shell|open', callback: 1, error: 2, payload: { path: 'https://x' }, ...fields });
    Promise.all([
      send('{"cmd": "plugin:shell|open", '),
      send(42),
      send({ cmd: 'plugin:shell|open', callback: 1, error: 2 }),
      send(request({ cmd: 'no_such|command' })),
      send(request({ payload: { path: 'x'.repeat(2 * 1024 * 1024) } })),
      send(request({ callback: '1);alert(1)//' })),
      send(request({ callback: -1 })),
      send(request({ error: 2 ** 32 })),
      send(request({ callback: 7, error: 7 })),
      send(request({ cmd: 'plugin:shell|open"\\n' })),
      send(request({ payload: [1, 2] })),
    ]).then(done, (error) => done(String(error)));`);
  assert.ok(Array.isArray(answers), String(answers));
  const [malformed, notText, notJson, unknown, huge, ...forged] = answers;
  assert.match(malformed, /^Invalid command request/);
  assert.match(notText, /^Invalid command request/);
  assert.match(notJson, /^Invalid command request/);
  assert.equal(unknown, 'Command no_such|command not allowed by ACL');
  assert.match(huge, /^Invalid command request: larger than 1 MiB/);
  for (const answer of forged) assert.match(answer, /^Invalid command request/);
  assert.equal(await pageIsAlive(), true);
  assert.deepEqual(handler.handedOver(), []);
});

test('window.open hands web, mail and telephone addresses to the desktop, and nothing else', async () => {
  await placeTestElement('<button id="open">aç</button>');
  await driven.session.execute(
    `document.getElementById('open').onclick = () => { window.__opened = window.open(window.__next, '_blank'); };`,
  );
  const handed = ['https://example.com/a?b=1', 'http://example.com/', 'tel:+902120000000'];
  const refused = [
    'file:///etc/hostname',
    'smb://server/share',
    'javascript:alert(1)',
    'zorvtest:payload',
    'meridex://app/x',
  ];
  for (const address of [...refused, ...handed]) {
    await driven.session.execute('window.__next = arguments[0];', [address]);
    await driven.session.click('#open');
    assert.equal(await driven.session.execute('return window.__opened;'), null, address);
  }
  await waitFor('the three addresses', () => handler.handedOver().length === handed.length);
  await sleep(500);
  assert.deepEqual(handler.handedOver(), handed);
  assert.equal((await driven.session.windowHandles()).length, 1);
  assert.match(await driven.session.url(), /^meridex:\/\/app\//);
});

test('the feedback form mail action reaches the desktop mail handler and opens no window', async () => {
  await driven.session.execute('document.getElementById("host-test")?.remove();');
  await clickButtonAsUser('Geri Bildirim & İstek');
  await waitFor('the feedback form', () => driven.session.execute('return !!document.querySelector("textarea");'));
  await driven.session.typeInto('input[placeholder="Örn: CNC freze tork hesabı önerisi"]', 'Tork & güç');
  await driven.session.typeInto('textarea', 'Kesme hızı\uE007hatalı');
  const before = handler.handedOver().length;
  await clickButtonAsUser('E-posta Uygulamasıyla Gönder');
  await waitFor('the mail address', () => handler.handedOver().length > before);
  assert.equal(
    handler.handedOver().at(-1),
    'mailto:destek@zorv-meridex.com.tr?subject=%5BZORV%5D%20Yeni%20%C3%96zellik%20-%20Tork%20%26%20g%C3%BC%C3%A7' +
      '&body=G%C3%B6nderen%3A%20%0A%0AKesme%20h%C4%B1z%C4%B1%0Ahatal%C4%B1',
  );
  assert.equal((await driven.session.windowHandles()).length, 1);
  assert.equal(await driven.session.execute('return document.querySelector("textarea").value;'), 'Kesme hızı\nhatalı');
});

test('the hand-over channel answers whether a desktop program took the address', async () => {
  const answers = await driven.session.executeAsync(`const done = arguments[arguments.length - 1];
    const open = (address) => window.meridexHandoff.open(address).then((answer) => answer.opened);
    Promise.all([
      open('tel:+902120000001'),
      open('zorvtest:payload'),
      open('file:///etc/hostname'),
      // The handler would get "mailto:a@example.com" alone.
      open('mailto:a@example.com\\u0000?body=gizli'),
      // Longer than one program argument may be (128 KiB): no program starts.
      open('mailto:a@example.com?body=' + 'x'.repeat(200 * 1024)),
    ]).then(done, (error) => done(String(error)));`);
  assert.deepEqual(answers, [true, false, false, false, false]);
  await sleep(500);
  assert.deepEqual(handler.handedOver().slice(-1), ['tel:+902120000001']);
  assert.ok(!handler.handedOver().some((address) => address.startsWith('mailto:a@example.com')));
});
