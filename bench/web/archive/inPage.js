// Runs inside the page (installed through WebDriver): times archive view actions up to the frame
// after they show. "Painted" is two animation frames after the change, as in the other view benchmarks.
window.runArchiveViewBenchmark = async function (searchText) {
  const twoFrames = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  const until = (ready) =>
    new Promise((resolve) => {
      if (ready()) return resolve();
      const watcher = new MutationObserver(() => {
        if (ready()) {
          watcher.disconnect();
          resolve();
        }
      });
      watcher.observe(document.body, { childList: true, subtree: true, characterData: true });
    });
  const sidebar = (label) =>
    [...document.querySelectorAll('nav button')].find((button) => button.textContent.trim() === label);
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const archiveShown = () =>
    !!document.querySelector('main article') || document.body.innerText.includes('Arşiviniz Henüz Boş');

  async function openArchive() {
    sidebar('Ana Sayfa').click();
    await until(() => !document.querySelector('input[aria-label="Arşivde ara"]'));
    await twoFrames();
    const start = performance.now();
    sidebar('Proje & Ölçüm Arşivi').click();
    await until(() => !!document.querySelector('input[aria-label="Arşivde ara"]') && archiveShown());
    await twoFrames();
    return performance.now() - start;
  }

  const opens = [];
  for (let run = 0; run < 6; run += 1) opens.push(await openArchive());
  opens.shift();

  const input = document.querySelector('input[aria-label="Arşivde ara"]');
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  const keys = [];
  const scripts = [];
  const typeText = async (text) => {
    setValue.call(input, text);
    const start = performance.now();
    input.dispatchEvent(new Event('input', { bubbles: true }));
    // React renders and commits a key's update before the dispatch returns.
    scripts.push(performance.now() - start);
    await twoFrames();
    keys.push(performance.now() - start);
  };
  for (let round = 0; round < 3; round += 1) {
    for (let length = 1; length <= searchText.length; length += 1) await typeText(searchText.slice(0, length));
    for (let length = searchText.length - 1; length >= 0; length -= 1) await typeText(searchText.slice(0, length));
  }

  const filters = [];
  const filterButton = (label) =>
    [...document.querySelectorAll('main button')].find((button) => button.textContent.trim().startsWith(label));
  for (const label of ['SPC Kalite', 'Maliyet & Teklif', 'Tümü', 'SPC Kalite', 'Tümü', 'Maliyet & Teklif', 'Tümü']) {
    const start = performance.now();
    filterButton(label).click();
    await twoFrames();
    filters.push(performance.now() - start);
  }
  filters.shift();

  let scrollToEnd = 0;
  let lastTitle = null;
  const list = document.querySelector('[data-testid="archive-cards"]');
  if (list) {
    const start = performance.now();
    list.scrollTop = list.scrollHeight;
    await twoFrames();
    scrollToEnd = performance.now() - start;
    lastTitle = [...list.querySelectorAll('article h3')].at(-1)?.textContent;
  }

  return {
    openMs: median(opens),
    keystrokeMs: median(keys),
    keystrokeWorstMs: Math.max(...keys),
    keystrokeScriptMs: median(scripts),
    filterMs: median(filters),
    scrollToEndMs: scrollToEnd,
    drawnCards: list?.querySelectorAll('article').length ?? 0,
    lastTitle,
  };
};
