// The archive's delete question as the host's own dialog in the real window: titled "Zorv Meridex",
// modal over the main window, Escape answering İptal and Enter the default Tamam. WebDriver answers
// only the web view's built-in dialog (the host keeps that one under automation), so the record is
// made through WebDriver, and then the host runs as a desktop starts it and is driven with xdotool.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickWhenShown, openSession, startDrivenHost } from './drivenHost.mjs';
import { findWindowByTitle, hostEnvironment, sleep, startHostDirectly, waitFor, windowTitle, x11 } from './harness.mjs';

const closeHelper = process.env.MERIDEX_SEND_CLOSE_REQUEST;
const storedArchive = (session) => session.execute('return localStorage.getItem("hlv_archive_projects_v2");');

// Window pixels of the sidebar's archive button and of the record's delete button: the web view
// fills the window at one pixel per CSS pixel, and the layout is the same in every run.
const buttonCentres = `
  const centre = (element) => {
    const box = element.getBoundingClientRect();
    return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
  };
  const archive = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Proje & Ölçüm Arşivi');
  return { archive: centre(archive), trash: centre(document.querySelector('button[aria-label="Bu kaydı arşivden sil"]')) };`;

/** Closes the window as a window manager's close button does, and waits until it is gone. */
async function closeWindow(display) {
  await x11(display, closeHelper, await findWindowByTitle(display, windowTitle));
  await waitFor('the window to close', async () => {
    try {
      await x11(display, 'xdotool', 'search', '--onlyvisible', '--name', `^${windowTitle}$`);
      return false;
    } catch {
      return true; // xdotool finds nothing and fails
    }
  });
}

/** One archived record, saved from the cost view; returns where its buttons are. */
async function archiveOneRecord(session) {
  await clickWhenShown(session, 'Parça Maliyeti & Teklif');
  await waitFor('the cost view', async () => (await session.pageText()).includes('33.508'));
  await clickWhenShown(session, 'Arşive Kaydet');
  await clickWhenShown(session, 'Proje & Ölçüm Arşivi');
  await waitFor('the record', async () => (await session.pageText()).includes('1 kayıtlı çalışma'));
  await sleep(500); // past the view's entry
  return session.execute(buttonCentres);
}

test('the delete question is the host dialog: Escape keeps the record, Enter deletes it', async () => {
  const host = await startDrivenHost();
  const { display } = host.xvfb;
  let direct;
  try {
    const setup = await host.openSession();
    await setup.waitForPage();
    const points = await archiveOneRecord(setup);
    await closeWindow(display);
    await setup.end();

    direct = startHostDirectly({ env: hostEnvironment({ display, profile: host.profile }) });
    const main = await findWindowByTitle(display, windowTitle);
    const click = ([x, y]) =>
      x11(display, 'xdotool', 'mousemove', '--window', main, String(x), String(y), 'click', '1');
    const dialogWindow = async () => {
      const found = await x11(display, 'xdotool', 'search', '--onlyvisible', '--name', `^${windowTitle}$`);
      return found
        .trim()
        .split('\n')
        .find((id) => id !== main);
    };
    // Clicks before the page has started do nothing; the archive button changes nothing once shown.
    const askToDelete = () =>
      waitFor('the delete question', async () => {
        await click(points.archive);
        await sleep(600);
        await click(points.trash);
        await sleep(400);
        return dialogWindow();
      });
    const answerWith = async (dialog, key) => {
      await x11(display, 'xdotool', 'windowfocus', '--sync', dialog);
      await x11(display, 'xdotool', 'key', key);
      await waitFor('the dialog to close', async () => (await dialogWindow()) === undefined);
    };

    const question = await askToDelete();
    assert.equal((await x11(display, 'xdotool', 'getwindowname', question)).trim(), 'Zorv Meridex');
    const transientFor = await x11(display, 'xprop', '-id', question, 'WM_TRANSIENT_FOR');
    assert.equal(Number(/window id # (0x[0-9a-f]+)/.exec(transientFor)?.[1]), Number(main));
    assert.match(await x11(display, 'xprop', '-id', question, '_NET_WM_STATE'), /_NET_WM_STATE_MODAL/);
    await answerWith(question, 'Escape');

    // The record is still there to be asked about again.
    await answerWith(await askToDelete(), 'Return');
    await sleep(1000);
    await closeWindow(display);
    await direct.exited;

    const check = await openSession(host.driver);
    await check.waitForPage();
    assert.deepEqual(JSON.parse(await storedArchive(check)), []);
    await check.end();
  } finally {
    direct?.child.kill();
    await host.close();
  }
});
