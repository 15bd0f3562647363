// The packaged page in the real window, served by the host's in-process origin.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useDrivenHost } from './drivenHost.mjs';

const driven = useDrivenHost();

test('the window shows the packaged index page from the application origin', async () => {
  const { session } = driven;
  assert.equal(await session.title(), 'Zorv Meridex — Fabrilux');
  assert.match(await session.url(), /^meridex:\/\/app\/index\.html$/);
  const rootHasContent = await session.execute('return document.getElementById("root").innerHTML.length > 0;');
  assert.equal(rootHasContent, true);
});

test('requests answer with packaged files, their types and no content-security policy', async () => {
  const answers = await driven.session.executeAsync(`
    const done = arguments[arguments.length - 1];
    const stylesheet = document.querySelector('link[rel="stylesheet"]').getAttribute('href');
    const escaped = stylesheet.replace(/a/, '%61');
    const ask = async (path) => {
      const response = await fetch(path);
      return { type: response.headers.get('Content-Type'), csp: response.headers.get('Content-Security-Policy'),
               allowOrigin: response.headers.get('Access-Control-Allow-Origin'), body: await response.text() };
    };
    Promise.all(['/', '/index.html?x=1#y', escaped, stylesheet, '/no/such/file', '/no/such/picture.svg',
                 '/../../../../etc/passwd', '/%2e%2e/%2e%2e/etc/hostname'].map(ask))
      .then(done, (error) => done(String(error)));`);
  assert.ok(Array.isArray(answers), String(answers));
  const [root, page, escapedCss, css, unknown, unknownSvg, dotDot, encodedDotDot] = answers;
  assert.equal(root.type, 'text/html');
  assert.equal(page.body, root.body);
  assert.equal(css.type, 'text/css');
  assert.equal(escapedCss.body, css.body);
  assert.equal(unknown.type, 'text/html');
  assert.equal(unknown.body, root.body);
  assert.equal(unknownSvg.type, 'image/svg+xml');
  assert.equal(unknownSvg.body, root.body);
  assert.equal(dotDot.body, root.body);
  assert.equal(encodedDotDot.body, root.body);
  for (const answer of answers) {
    assert.equal(answer.csp, null);
    assert.equal(answer.allowOrigin, 'meridex://app');
  }
});

test('navigations away from the application origin are refused', async () => {
  const { session } = driven;
  await session.execute('location.href = "file:///etc/hostname";');
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.match(await session.url(), /^meridex:\/\/app\//);
});
