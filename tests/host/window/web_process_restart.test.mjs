// The page's web process killed (as a crash or the out-of-memory killer would): the host loads the
// page again in a new process, which says so, keeps what was stored and still takes a second start's
// hand-over; a page that keeps dying ends on an error page instead of a loop.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { startAttachedHost } from './attachedHost.mjs';
import { clickWhenShown } from './drivenHost.mjs';
import {
  createUserProfile,
  hostEnvironment,
  startHostDirectly,
  startXvfb,
  waitFor,
  webEngineChildren,
} from './harness.mjs';
import { recordToasts, toastAfterClicking } from './toastRecorder.mjs';

const restartNotice =
  'Sayfa beklenmedik biçimde kapandı ve yeniden başlatıldı; son anda yapılan bir değişiklik kaybolmuş olabilir.';

let xvfb;
let profile;
let host;
before(async () => {
  xvfb = await startXvfb();
  profile = createUserProfile();
  host = await startAttachedHost({ display: xvfb.display, profile });
});
after(async () => {
  await host?.stop();
  await xvfb?.stop();
  await profile?.remove();
});

const webProcess = () => webEngineChildren(host.child.pid).find(({ program }) => program === 'WebKitWebProcess');

const errorPageTitle = 'Sayfa art arda çöktü';
const somePageShown = (session) =>
  session.execute(
    `return document.getElementById('root')?.childElementCount > 0 || document.body.innerText.includes(${JSON.stringify(errorPageTitle)});`,
  );

// Only a process that has started its page: the web engine ends the whole host when a process it
// launches dies before it has told its id.
async function killWebProcessOnceShown() {
  const session = await host.attach();
  await waitFor('a page', () => somePageShown(session));
  process.kill(webProcess().pid, 'SIGKILL');
}

const archiveLength = (session) =>
  session.execute('return JSON.parse(localStorage.getItem("hlv_archive_projects_v2") ?? "[]").length;');
const shownToastTexts = (session) =>
  session.execute('return [...document.querySelectorAll("[data-sonner-toast]")].map((toast) => toast.textContent);');

test('a killed web process: the page comes back, says so and keeps the archive; repeated deaths end on an error page', async () => {
  let session = await host.attach();
  await session.waitForPage();
  await clickWhenShown(session, 'SPC Kalite Analizi');
  await waitFor('the SPC analysis', async () => (await session.pageText()).includes('Sınırda / Dikkat Gerektirir'));
  await recordToasts(session);
  await toastAfterClicking(session, 'Arşive Kaydet', 'SPC Analizi başarıyla Arşive kaydedildi!');

  await killWebProcessOnceShown();
  session = await host.attach();
  await session.waitForPage();
  await waitFor('the restart notice', async () => (await shownToastTexts(session)).includes(restartNotice));
  assert.equal(await archiveLength(session), 1, 'the saved record is still stored');
  assert.ok((await session.pageText()).includes('Ana Sayfa'), 'the page starts again on its home view');
  await clickWhenShown(session, 'SPC Kalite Analizi');
  await waitFor('the new page to answer', async () => (await session.pageText()).includes('Sınırda / Dikkat'));

  const second = startHostDirectly({ env: hostEnvironment({ display: xvfb.display, profile }) });
  const { code, stderr } = await second.exited;
  assert.equal(code, 0);
  assert.match(stderr, /already running on this profile; its window was brought to the front/);
  assert.equal(host.child.exitCode, null, 'the restarted host runs on');

  // Three deaths in quick succession, each as soon as the new process shows its page.
  for (let death = 0; death < 3; death++) await killWebProcessOnceShown();
  session = await host.attach();
  await waitFor('the error page', async () => (await session.pageText()).includes(errorPageTitle));
  const { stderr: hostErrors } = await host.stop();
  assert.match(hostErrors, /the page's web process crashed; the page is loaded again/);
  assert.match(hostErrors, /the page's web process crashed 3 times within 30 s; the page is not loaded again/);
});
