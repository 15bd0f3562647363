// The page reaches nothing but its own origin, stays on it, and the host is driven only when it
// was started for automation.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { connect } from 'node:net';
import { useDrivenHost } from './drivenHost.mjs';
import {
  createUserProfile,
  findWindowByTitle,
  hostEnvironment,
  sleep,
  startHostDirectly,
  startXvfb,
  windowTitle,
} from './harness.mjs';

const driven = useDrivenHost();

test('fetch, beacon, image and WebSocket to a loopback server never arrive; blob: and data: still load', async () => {
  const arrived = [];
  const server = createServer((request, response) => {
    arrived.push(request.url);
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.end('yanıt');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const address = `http://127.0.0.1:${server.address().port}`;
    const results = await driven.session.executeAsync(
      `const [address, done] = arguments;
       const settle = (promise) => promise.then((value) => value, (error) => 'refused: ' + error.message);
       navigator.sendBeacon(address + '/beacon', 'x');
       new Image().src = address + '/image';
       const socket = new WebSocket(address.replace('http', 'ws') + '/socket');
       Promise.all([
         settle(fetch(address + '/fetch').then((response) => response.text())),
         settle(fetch(URL.createObjectURL(new Blob(['blob içeriği']))).then((response) => response.text())),
         settle(fetch('data:text/plain,veri').then((response) => response.text())),
         new Promise((resolve) => { socket.onerror = () => resolve('socket error'); socket.onopen = () => resolve('open'); }),
       ]).then(done);`,
      [address],
    );
    assert.match(results[0], /^refused: /);
    assert.deepEqual(results.slice(1), ['blob içeriği', 'veri', 'socket error']);
    await sleep(1000);
    assert.deepEqual(arrived, []);
  } finally {
    server.close();
  }
});

test('navigating the window to about:blank or a data: page leaves it on the application', async () => {
  await driven.session.execute('window.stillHere = true;');
  for (const target of ['about:blank', 'data:text/html,<p>boş</p>', 'blob:meridex://app/yok']) {
    await driven.session.execute('location = arguments[0];', [target]);
    await sleep(1000);
    assert.match(await driven.session.url(), /^meridex:\/\/app\//, target);
    assert.equal(
      await driven.session.execute(
        'return window.stillHere === true && document.getElementById("root").childElementCount > 0;',
      ),
      true,
      target,
    );
  }
});

test('an inspector variable without the automation switch opens no inspector port', async () => {
  const xvfb = await startXvfb();
  const profile = createUserProfile();
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  const env = hostEnvironment({
    display: xvfb.display,
    profile,
    extra: { WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${port}` },
  });
  const started = startHostDirectly({ env });
  try {
    await findWindowByTitle(xvfb.display, windowTitle);
    await sleep(1000);
    const reached = await new Promise((resolve) => {
      const socket = connect(port, '127.0.0.1', () => resolve(true));
      socket.on('error', () => resolve(false));
    });
    assert.equal(reached, false);
  } finally {
    started.child.kill();
    await started.exited;
    await xvfb.stop();
    await profile.remove();
  }
});
