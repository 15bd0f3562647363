// Runs inside the page (chromium or the host window): drives the archive view from the home view
// and times it. Installed as window.archiveViewBench; every function resolves to plain data.
// "Painted" is the second animation frame after a change, as in the other view benchmarks.
// The timing helpers are put in front of this file by the driver (bench/shared/timing.mjs).
/* global frames, sleep, median, waitUntil */
(() => {
  const archiveKey = 'hlv_archive_projects_v2';
  // Asked after every task: the view's time is taken right after it shows.
  const waitUntilShown = (probe) => waitUntil(probe, { intervalMs: 0 });
  const sidebar = (label) =>
    [...document.querySelectorAll('nav button')].find((button) => button.textContent.trim() === label);
  const searchBox = () => document.querySelector('input[aria-label="Arşivde ara"]');
  const cardList = () => document.querySelector('[data-testid="archive-cards"]');
  const archiveShown = () =>
    !!searchBox() &&
    (!!cardList()?.querySelector('article') ||
      document.body.textContent.includes('Arşiviniz Henüz Boş') ||
      document.body.textContent.includes('Aramaya Uygun Kayıt Bulunamadı'));
  /** What the list shows: the titles of the drawn cards, or the empty state's heading. */
  const drawnCards = () => [...document.querySelectorAll('main h3')].map((title) => title.textContent).join('\n');

  async function showHome() {
    sidebar('Ana Sayfa').click();
    await waitUntilShown(() => !searchBox());
    await frames(2);
  }

  /** The archive the next opening reads (the view reads storage when it is created). */
  async function storeArchive(text) {
    await showHome();
    localStorage.setItem(archiveKey, text);
    return text.length;
  }

  /** The floor under every figure: a plain text area taking one key, to the second frame after it. */
  async function plainTextAreaKey(keys = 15) {
    const area = document.createElement('textarea');
    area.style.cssText = 'position:fixed;left:8px;top:8px;width:224px;height:28px;font:12px sans-serif;z-index:99';
    document.body.append(area);
    area.focus();
    await frames(2);
    const times = [];
    for (let key = 0; key < keys; key += 1) {
      const start = performance.now();
      document.execCommand('insertText', false, 'x');
      times.push((await frames(2)) - start);
      await sleep(20);
    }
    area.remove();
    await frames(2);
    return median(times);
  }

  /** From the sidebar click on the home view to the painted archive view, median of five. */
  async function open(runs = 6) {
    const times = [];
    for (let run = 0; run < runs; run += 1) {
      await showHome();
      const start = performance.now();
      sidebar('Proje & Ölçüm Arşivi').click();
      await waitUntilShown(archiveShown);
      times.push((await frames(2)) - start);
    }
    // The first opening also compiles what the others reuse.
    times.shift();
    return median(times);
  }

  /**
   * The search text typed key by key into the search box, then taken back key by key, three
   * times: each key from its input to the second frame after it, the script part of it (React
   * renders a controlled input's change before the input event returns), and which keys changed
   * the drawn cards.
   */
  async function typing(text, rounds = 3) {
    const box = searchBox();
    box.focus();
    await frames(2);
    const keys = [];
    const key = async (edit) => {
      const before = drawnCards();
      const start = performance.now();
      edit();
      const scriptMs = performance.now() - start;
      const ms = (await frames(2)) - start;
      keys.push({ ms, scriptMs, changed: drawnCards() !== before });
      await sleep(20);
    };
    for (let round = 0; round < rounds; round += 1) {
      for (const letter of text) await key(() => document.execCommand('insertText', false, letter));
      for (let left = text.length; left > 0; left -= 1) await key(() => document.execCommand('delete'));
    }
    if (box.value !== '') throw new Error(`search box left with "${box.value}"`);
    const changing = keys.filter((one) => one.changed);
    return {
      medianMs: median(keys.map((one) => one.ms)),
      maxMs: Math.max(...keys.map((one) => one.ms)),
      scriptMs: median(keys.map((one) => one.scriptMs)),
      changingMedianMs: median(changing.map((one) => one.ms)),
      changingKeys: changing.length,
      keys: keys.length,
    };
  }

  /** A click on a type filter button to the second frame after it, median over the three buttons. */
  async function filters() {
    const button = (label) =>
      [...document.querySelectorAll('main button')].find((candidate) => candidate.textContent.trim().startsWith(label));
    const times = [];
    const order = ['SPC Kalite', 'Maliyet & Teklif', 'Tümü', 'SPC Kalite', 'Tümü', 'Maliyet & Teklif', 'Tümü'];
    for (const label of order) {
      const start = performance.now();
      button(label).click();
      times.push((await frames(2)) - start);
      await sleep(20);
    }
    return median(times);
  }

  /** The list scrolled to its end to the second frame after it; which card is then drawn last. */
  async function scrollToEnd() {
    const list = cardList();
    if (!list) return { ms: null, lastTitle: null, drawnCards: 0 };
    const start = performance.now();
    list.scrollTop = list.scrollHeight;
    const ms = (await frames(2)) - start;
    await frames(2);
    const titles = [...list.querySelectorAll('article h3')];
    const result = { ms, lastTitle: titles.at(-1)?.textContent ?? null, drawnCards: titles.length };
    list.scrollTop = 0;
    await frames(2);
    return result;
  }

  window.archiveViewBench = { storeArchive, plainTextAreaKey, open, typing, filters, scrollToEnd };
})();
