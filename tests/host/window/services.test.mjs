// What the host's page scripts and command bridge do in the real window: alert, confirm, links
// that open a new window, window.open of outside addresses, and requests the host refuses.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  applicationName, command, createUserProfile, hostBinary, hostEnvironment, sleep, startWebDriver, startXvfb, waitFor,
} from './harness.mjs';
import { installRecordingHandler } from './desktopHandlers.mjs';

const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
// Schemes the host must hand over, and ones it must never hand over even when a handler exists.
const handedSchemes = ['mailto', 'http', 'https', 'tel'];
const refusedSchemes = ['smb', 'javascript', 'zorvtest'];

let xvfb;
let profile;
let driver;
let handler;
let session;

async function openDrivenSession() {
  const call = (method, path, body) => command(driver.base, method, path, body);
  const { sessionId } = await call('POST', '/session', {
    capabilities: {
      alwaysMatch: { browserName: applicationName, 'webkitgtk:browserOptions': { binary: hostBinary, args: [] } },
    },
  });
  const path = `/session/${sessionId}`;
  const find = async (using, value) => (await call('POST', `${path}/element`, { using, value }))[elementKey];
  return {
    execute: (script, args = []) => call('POST', `${path}/execute/sync`, { script, args }),
    executeAsync: (script, args = []) => call('POST', `${path}/execute/async`, { script, args }),
    url: () => call('GET', `${path}/url`),
    windowHandles: () => call('GET', `${path}/window/handles`),
    alertText: () => call('GET', `${path}/alert/text`),
    acceptAlert: () => call('POST', `${path}/alert/accept`, {}),
    dismissAlert: () => call('POST', `${path}/alert/dismiss`, {}),
    // Clicks through the element endpoint: a real pointer click, so a user gesture for window.open.
    click: async (css) => call('POST', `${path}/element/${await find('css selector', css)}/click`, {}),
    clickButton: async (label) =>
      call('POST', `${path}/element/${await find('xpath', `//button[normalize-space()='${label}']`)}/click`, {}),
    typeInto: async (css, text) => call('POST', `${path}/element/${await find('css selector', css)}/value`, { text }),
    end: () => call('DELETE', path).catch(() => undefined),
  };
}

before(async () => {
  xvfb = await startXvfb();
  profile = createUserProfile();
  handler = installRecordingHandler(profile, [
    ...[...handedSchemes, ...refusedSchemes].map((scheme) => `x-scheme-handler/${scheme}`),
    'text/plain',
  ]);
  driver = await startWebDriver({ env: hostEnvironment({ display: xvfb.display, profile }) });
  session = await openDrivenSession();
  await waitFor('the page to render', () => session.execute('return document.getElementById("root")?.childElementCount > 0;'));
});
after(async () => {
  await session?.end();
  await driver?.stop();
  await xvfb?.stop();
  await profile?.remove();
});

/** Puts a fixed test element on top of the page and records whether its clicks were cancelled. */
async function placeTestElement(html) {
  await session.execute(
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

const clicksCancelled = () => session.execute('return window.__clicks;');
const pageIsAlive = () => session.execute('return document.getElementById("root").childElementCount > 0;');

test('alert returns at once and shows no dialog', async () => {
  const result = await session.execute(
    'const start = performance.now(); const value = window.alert("Merhaba"); return [value === undefined, performance.now() - start];',
  );
  assert.equal(result[0], true);
  assert.ok(result[1] < 2000, `alert took ${result[1]} ms`);
  await assert.rejects(session.alertText(), /no such alert/);
});

test('confirm shows the web view dialog and returns the answer', async () => {
  for (const [answer, expected] of [[session.acceptAlert, true], [session.dismissAlert, false]]) {
    await session.execute('setTimeout(() => { window.__answer = window.confirm("Kayıt silinsin mi?"); }, 0);');
    assert.equal(await waitFor('the confirm dialog', () => session.alertText()), 'Kayıt silinsin mi?');
    await answer();
    assert.equal(await session.execute('return window.__answer;'), expected);
  }
});

test('a target "_blank" https link does nothing; without the target its navigation is left to the web view', async () => {
  await placeTestElement(
    '<a id="new-window" href="https://example.com/a" target="_blank">yeni</a> <a id="same" href="https://example.com/b">aynı</a>',
  );
  await session.click('#new-window');
  await session.click('#same');
  await sleep(1000);
  // The first click is cancelled by the host's script; the second is not, and the host's origin
  // rule then refuses the navigation, so the page stays.
  assert.deepEqual(await clicksCancelled(), [true, false]);
  assert.match(await session.url(), /^meridex:\/\/app\//);
  assert.equal((await session.windowHandles()).length, 1);
  assert.deepEqual(handler.handedOver(), []);
});

test('a click on an icon inside such a link is handled like a click on the link', async () => {
  await placeTestElement(
    '<a href="mailto:destek@example.com" target="_blank"><svg id="icon" width="24" height="24"><path d="M0 0h24v24H0z"/></svg></a>',
  );
  await session.click('#icon');
  await sleep(500);
  assert.deepEqual(await clicksCancelled(), [true]);
  assert.deepEqual(handler.handedOver(), []);
});

test('a command through the bridge is refused by the permission check', async () => {
  const reason = await session.executeAsync(`const done = arguments[arguments.length - 1];
    window.__MERIDEX_INTERNALS__.invoke('plugin:shell|open', { path: 'https://example.com' }).then(() => done('resolved'), done);`);
  assert.equal(reason, 'Command plugin:shell|open not allowed by ACL');
});

test('malformed, unknown, huge and forged requests are refused and launch nothing', async () => {
  const answers = await session.executeAsync(`const done = arguments[arguments.length - 1];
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
  await session.execute(`document.getElementById('open').onclick = () => { window.__opened = window.open(window.__next, '_blank'); };`);
  const handed = ['https://example.com/a?b=1', 'http://example.com/', 'tel:+902120000000'];
  const refused = ['file:///etc/hostname', 'smb://server/share', 'javascript:alert(1)', 'zorvtest:payload', 'meridex://app/x'];
  for (const address of [...refused, ...handed]) {
    await session.execute('window.__next = arguments[0];', [address]);
    await session.click('#open');
    assert.equal(await session.execute('return window.__opened;'), null, address);
  }
  await waitFor('the three addresses', () => handler.handedOver().length === handed.length);
  await sleep(500);
  assert.deepEqual(handler.handedOver(), handed);
  assert.equal((await session.windowHandles()).length, 1);
  assert.match(await session.url(), /^meridex:\/\/app\//);
});

test('the feedback form mail action reaches the desktop mail handler and opens no window', async () => {
  await session.execute('document.getElementById("host-test")?.remove();');
  await session.clickButton('Geri Bildirim & İstek');
  await waitFor('the feedback form', () => session.execute('return !!document.querySelector("textarea");'));
  await session.typeInto('input[placeholder="Örn: CNC freze tork hesabı önerisi"]', 'Tork & güç');
  await session.typeInto('textarea', 'Kesme hızı\uE007hatalı');
  const before = handler.handedOver().length;
  await session.clickButton('E-posta Uygulamasıyla Gönder');
  await waitFor('the mail address', () => handler.handedOver().length > before);
  assert.equal(
    handler.handedOver().at(-1),
    'mailto:destek@zorv-meridex.com.tr?subject=%5BZORV%5D%20Yeni%20%C3%96zellik%20-%20Tork%20%26%20g%C3%BC%C3%A7' +
      '&body=G%C3%B6nderen%3A%20%0A%0AKesme%20h%C4%B1z%C4%B1%0Ahatal%C4%B1',
  );
  assert.equal((await session.windowHandles()).length, 1);
  assert.equal(await session.execute('return document.querySelector("textarea").value;'), 'Kesme hızı\nhatalı');
});
