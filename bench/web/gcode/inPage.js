// Runs inside the page (chromium or the host window): drives the G-code workbench that is on
// screen and times it. Installed as window.gcodeViewBench; every function resolves to plain data.
// `generateProgram` (bench/engine/generate-program.mjs) and the timing helpers
// (bench/shared/timing.mjs) are put in front of this file by the driver.
/* global generateProgram, frames, sleep, median, waitUntil */
(() => {
  const editor = () => document.getElementById('gcode-program');
  const buttonWithText = (text) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === text);
  const pageText = () => document.body.textContent;
  // Lines the editor holds, followed here: its text is not one element's value.
  let editorLines = 1;
  const programs = new Map();
  const program = (lines) => {
    if (!programs.has(lines)) programs.set(lines, generateProgram(lines));
    return programs.get(lines);
  };

  async function setMode(mode) {
    buttonWithText(mode).click();
    if (mode === '3D') await waitUntil(() => document.querySelector('[data-testid="toolpath-canvas-host"] canvas'));
    await frames(2);
  }

  async function clear() {
    buttonWithText('Temizle')?.click();
    editorLines = 1;
    await frames(2);
  }

  /**
   * A paste into the empty editor as the browser makes it (the editor takes the paste event's
   * text) until the second frame after the analysis is on screen ("{lines} NC Bloğu"), or until
   * the editor's refusal toast.
   */
  async function paste(lines) {
    const text = program(lines);
    await clear();
    const start = performance.now();
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', text);
    editor().focus();
    editor().dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
    await waitUntil(() => pageText().includes(`${lines} NC Bloğu`) || pageText().includes('Program çok büyük'));
    const accepted = !pageText().includes('Program çok büyük');
    if (accepted) editorLines = lines;
    const shownMs = (await frames(2)) - start;
    return { accepted, shownMs };
  }

  /**
   * Ten Enter keys at ten a second at the end of the pasted program: from each keydown to the
   * second frame after it, and from the last key to the painted analysis of the final text (its
   * block count), which a long program makes only after a typing pause.
   */
  async function typing(keys = 10) {
    editor().focus();
    const times = [];
    let lastKey = 0;
    for (let i = 0; i < keys; i += 1) {
      lastKey = performance.now();
      // The editor's keymap breaks the line on the keydown itself.
      editor().dispatchEvent(
        new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', keyCode: 13, bubbles: true, cancelable: true }),
      );
      editorLines += 1;
      times.push((await frames(2)) - lastKey);
      if (i < keys - 1) await sleep(Math.max(0, 100 - (performance.now() - lastKey)));
    }
    const expected = `${editorLines} NC Bloğu`;
    await waitUntil(() => pageText().includes(expected));
    const analysisAfterLastKeyMs = (await frames(2)) - lastKey;
    return { medianMs: median(times), maxMs: Math.max(...times), analysisAfterLastKeyMs };
  }

  /**
   * Ten digits typed at ten a second, each at the end of the X word of another line in the middle
   * of the program (X12.345 becomes X12.3457): a key that moves two segments a little. From each
   * key to the second frame after it; then the longest frame gap in the second after the last key,
   * where a long program's analysis and paint follow the typing pause.
   */
  async function coordinateKeys(keys = 10) {
    const view = editor().cmTile.root.view;
    const times = [];
    let line = Math.floor(view.state.doc.lines / 2);
    for (let i = 0; i < keys; i += 1) {
      let at = -1;
      while (at < 0) {
        const { text, from } = view.state.doc.line(line);
        line += 7;
        const word = /^X-?[\d.]+/.exec(text);
        if (word) at = from + word[0].length;
      }
      view.dispatch({ selection: { anchor: at } });
      view.focus();
      await frames(2);
      const start = performance.now();
      document.execCommand('insertText', false, '7');
      times.push((await frames(2)) - start);
      if (view.state.doc.sliceString(at, at + 1) !== '7') throw new Error('the key did not reach the editor');
      await sleep(Math.max(0, 100 - (performance.now() - start)));
    }
    const afterLastKeyMs = await longestGapDuring(() => sleep(1000));
    return { medianMs: median(times), maxMs: Math.max(...times), afterLastKeyMs };
  }

  /** Script time of one playback step (the step-forward button runs what a timer tick runs). */
  async function playbackTicks(ticks = 60) {
    buttonWithText('Başa Al').click();
    await frames(2);
    const forward = document.querySelector('[title="Bir Sonraki Harekete Git (Adım İleri)"]');
    const scriptTimes = [];
    for (let i = 0; i < ticks; i += 1) {
      // The 3D scene draws in the next frame, in a callback queued by the step: the time between
      // a callback queued before the step and one queued after it is that drawing's script.
      let frameStart = 0;
      requestAnimationFrame(() => (frameStart = performance.now()));
      const start = performance.now();
      forward.click();
      const updated = performance.now();
      const frameEnd = await new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
      scriptTimes.push(updated - start + (frameEnd - frameStart));
    }
    return { medianMs: median(scriptTimes) };
  }

  /** A 5 s drag across the 3D view, two pixels a frame: frames per second and the median frame time. */
  async function orbit(durationMs = 5000) {
    const viewer = document.querySelector('[data-testid="toolpath-canvas-host"]').parentElement;
    const box = viewer.getBoundingClientRect();
    let x = box.left + box.width / 2;
    const y = box.top + box.height / 2;
    viewer.dispatchEvent(new MouseEvent('mousedown', { clientX: x, clientY: y, bubbles: true }));
    const stamps = [];
    const start = performance.now();
    await new Promise((resolve) => {
      const step = (now) => {
        stamps.push(now);
        if (now - start >= durationMs) return resolve();
        x += 2;
        viewer.dispatchEvent(
          new MouseEvent('mousemove', { clientX: x, clientY: y + Math.sin(now / 300) * 2, bubbles: true }),
        );
        requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    });
    viewer.dispatchEvent(new MouseEvent('mouseup', { clientX: x, clientY: y, bubbles: true }));
    const gaps = stamps.slice(1).map((stamp, i) => stamp - stamps[i]);
    return { fps: (gaps.length * 1000) / (stamps.at(-1) - stamps[0]), medianFrameMs: median(gaps) };
  }

  /** The text area alone, as the floor under every figure: a text of `lines` lines in and painted. */
  async function plainTextArea(lines) {
    const area = document.createElement('textarea');
    area.rows = 8;
    area.style.cssText = 'position:fixed;left:0;top:0;width:350px;font:12px monospace';
    document.body.append(area);
    await frames(2);
    const start = performance.now();
    area.value = program(lines);
    const shownMs = (await frames(2)) - start;
    area.focus();
    const keys = [];
    for (let i = 0; i < 5; i += 1) {
      const at = Math.floor(area.value.length / 2);
      area.setSelectionRange(at, at);
      const keyStart = performance.now();
      document.execCommand('insertText', false, ' ');
      keys.push((await frames(2)) - keyStart);
    }
    area.remove();
    return { shownMs, keyMs: median(keys) };
  }

  /** Longest gap between animation frames while `action` runs and for two frames after it (ms). */
  async function longestGapDuring(action) {
    let longest = 0;
    let last = performance.now();
    let watching = true;
    const watch = (now) => {
      longest = Math.max(longest, now - last);
      last = now;
      if (watching) requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
    await action();
    await frames(2);
    watching = false;
    return Math.max(longest, performance.now() - last);
  }

  /**
   * The switch to 3D and back to 2D with the single-tool sample, then with a program whose
   * coordinates overflow the float range: the longest main-thread block of each.
   */
  async function badCoordinateSwitch() {
    const switchBothWays = () =>
      longestGapDuring(async () => {
        await setMode('3D');
        await setMode('2D');
      });
    await clear();
    buttonWithText('T01 Örnek').click();
    await waitUntil(() => pageText().includes('15 NC Bloğu'));
    const sampleMs = await switchBothWays();
    const huge = '9'.repeat(400);
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', `G00 X${huge}\nG00 X-${huge}\nG01 X5 Y5\nM30`);
    await clear();
    editor().focus();
    editor().dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
    await waitUntil(() => pageText().includes('4 NC Bloğu'));
    const badMs = await switchBothWays();
    await clear();
    return { sampleMs, badMs };
  }

  /** Longest frame gap in the next `ms` (a second full redraw after a paste shows here). */
  const longestGapFor = (ms) => longestGapDuring(() => sleep(ms));

  window.gcodeViewBench = {
    longestGapFor,
    setMode,
    clear,
    paste,
    typing,
    coordinateKeys,
    playbackTicks,
    orbit,
    plainTextArea,
    badCoordinateSwitch,
  };
})();
