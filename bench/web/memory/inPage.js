// Runs inside the page (chromium or the host window): switches views the way a user's clicks do
// and resolves once each view is on screen. Installed as window.memoryBench; `generateProgram`
// (bench/engine/generate-program.mjs) and the timing helpers (bench/shared/timing.mjs) are put
// in front of this file by the driver.
/* global generateProgram, frames, waitUntil */
(() => {
  const pageText = () => document.body.textContent;
  const gcodeLines = 100_000;
  let program = null;

  const waitUntilShown = (what, probe) => waitUntil(probe, { timeoutMs: 120000, intervalMs: 10, what });

  // A sidebar entry by its text, or by its tooltip when the sidebar is collapsed.
  function clickSidebar(label) {
    const button = [...document.querySelectorAll('aside button, nav button')].find((candidate) =>
      [candidate.textContent.trim(), candidate.getAttribute('title')].includes(label),
    );
    if (!button) throw new Error(`no sidebar entry "${label}"`);
    button.click();
  }

  const views = {
    home: { label: 'Ana Sayfa', shown: () => !!document.getElementById('complementary-modules') },
    spc: {
      label: 'SPC Kalite Analizi',
      // The default sample's capability on its card and its chart drawn.
      shown: () =>
        !!document.querySelector('main') &&
        document.querySelector('main').textContent.includes('30.0049') &&
        document.querySelectorAll('main .recharts-surface').length > 0,
    },
    gcode: { label: 'CNC G-Kod & Strok', shown: () => !!document.getElementById('gcode-program') },
  };

  async function open(name) {
    clickSidebar(views[name].label);
    await waitUntilShown(name, views[name].shown);
    await frames(2);
  }

  /** The generated program pasted into the empty editor, until its analysis is on screen. */
  async function pasteProgram() {
    program ??= generateProgram(gcodeLines);
    const editor = document.getElementById('gcode-program');
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', program);
    editor.focus();
    editor.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
    await waitUntilShown('the analysis', () => pageText().includes(`${gcodeLines} NC Bloğu`));
    await frames(2);
  }

  /** `count` view switches alternating home and SPC, starting from home. */
  async function homeSpc(count) {
    for (let i = 0; i < count; i += 1) await open(i % 2 === 0 ? 'spc' : 'home');
    return count;
  }

  /** `count` view switches in the cycle home → G-code (program pasted) → SPC, going on where the last call stopped. */
  const cycle = ['home', 'gcode', 'spc'];
  let cycleAt = 0;
  async function gcodeCycle(count) {
    for (let i = 0; i < count; i += 1) {
      cycleAt = (cycleAt + 1) % cycle.length;
      await open(cycle[cycleAt]);
      if (cycle[cycleAt] === 'gcode') await pasteProgram();
    }
    return count;
  }

  /**
   * The floor: the SPC view's markup, copied once, put into the page and taken out again `count`
   * times with no script framework, so what the web engine itself keeps shows alone.
   */
  let spcMarkup = null;
  async function markupOnly(count) {
    if (spcMarkup === null) {
      await open('spc');
      spcMarkup = document.querySelector('main').innerHTML;
      await open('home');
    }
    const box = document.createElement('div');
    box.style.cssText = 'position:fixed;inset:0;overflow:hidden;background:inherit';
    for (let i = 0; i < count; i += 1) {
      if (i % 2 === 0) {
        box.innerHTML = spcMarkup;
        document.body.append(box);
      } else {
        box.remove();
        box.innerHTML = '';
      }
      await frames(2);
    }
    box.remove();
    box.innerHTML = '';
    return count;
  }

  window.memoryBench = { homeSpc, gcodeCycle, markupOnly };
})();
