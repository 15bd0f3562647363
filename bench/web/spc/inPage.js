// Runs inside the page (chromium or the host window): drives the SPC view that is on screen and
// times it. Installed as window.spcImportBench; every function resolves to plain data. The timing
// helpers are put in front of this file by the driver (bench/shared/timing.mjs).
/* global frames, waitUntil */
(() => {
  const pageText = () => document.body.textContent;
  const box = () => document.querySelector('main [role="textbox"][aria-multiline="true"]');
  const buttonWithText = (text) => [...document.querySelectorAll('button')].find((b) => b.textContent.includes(text));

  // A million values take long to import into the host window.
  const waitUntilShown = (probe) => waitUntil(probe, { timeoutMs: 120000 });

  /**
   * The longest main-thread block while `action` runs and for two frames after it: the longest
   * gap between animation frames, and where the browser reports them (chromium), the longest
   * long task. Also the time from the start to the end of the action.
   */
  async function longestBlockDuring(action) {
    let longestGapMs = 0;
    let longestTaskMs = 0;
    const observer =
      typeof PerformanceObserver !== 'undefined' && PerformanceObserver.supportedEntryTypes?.includes('longtask')
        ? new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) longestTaskMs = Math.max(longestTaskMs, entry.duration);
          })
        : null;
    observer?.observe({ type: 'longtask' });
    let last = await frames(1);
    let running = true;
    const tick = (now) => {
      longestGapMs = Math.max(longestGapMs, now - last);
      last = now;
      if (running) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    const start = performance.now();
    await action();
    const doneMs = (await frames(2)) - start;
    running = false;
    await frames(1);
    observer?.disconnect();
    return { blockMs: Math.max(longestGapMs, longestTaskMs), longestGapMs, longestTaskMs, doneMs };
  }

  const measurementFile = (lines) => {
    const values = new Array(lines);
    for (let i = 0; i < lines; i++)
      values[i] = (30.0005 + 0.004 * Math.sin(i * 12.9898) * Math.cos(i * 0.731)).toFixed(4);
    return values.join('\n') + '\n';
  };

  let boxValues = 25;

  /**
   * "CSV Yükle" with a file of `lines` values, from the choice until the box and its toast show.
   * Each run takes another count, so that it waits for its own toast.
   */
  async function importFile(lines) {
    const file = new File([measurementFile(lines)], `olcum-${lines}.csv`, { type: 'text/csv' });
    const picker = document.querySelector('input[type="file"][accept=".csv,.txt"]');
    const expected = `${lines} adet veri CSV dosyasından yüklendi.`;
    await frames(2);
    const figures = await longestBlockDuring(async () => {
      const chosen = new DataTransfer();
      chosen.items.add(file);
      picker.files = chosen.files;
      picker.dispatchEvent(new Event('change', { bubbles: true }));
      await waitUntilShown(() => pageText().includes(expected));
    });
    boxValues = lines;
    return figures;
  }

  /** A value pasted at the start of the box (one edit, as a typed value and Enter), to the second frame. */
  async function typeValue() {
    const editor = box();
    editor.focus();
    document.getSelection().collapse(editor.querySelector('.cm-line') ?? editor, 0);
    await frames(2);
    const figures = await longestBlockDuring(async () => {
      const clipboardData = new DataTransfer();
      clipboardData.setData('text/plain', '30.0010\n');
      editor.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }));
    });
    boxValues += 1;
    return figures;
  }

  /** "Analizi Başlat & Hesapla" until the sample size of the box's values shows. */
  async function analyse() {
    const expected = `Örneklem N: ${boxValues}`;
    await frames(2);
    return longestBlockDuring(async () => {
      buttonWithText('Analizi Başlat').click();
      await waitUntilShown(() => pageText().includes(expected));
    });
  }

  window.spcImportBench = { importFile, typeValue, analyse };
})();
