// Runs inside the page (chromium or the host window): changes each field of the cutting data,
// surface roughness and thread views the way typing does and times it until the second frame.
// Installed as window.machiningViewsBench; every function resolves to plain data. The timing
// helpers are put in front of this file by the driver (bench/shared/timing.mjs).
/* global frames, sleep, median, waitUntil */
(() => {
  const buttonWithText = (text) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === text);
  const fieldLabelled = (text) => {
    const label = [...document.querySelectorAll('label')].find((l) => l.textContent.trim() === text);
    return label && document.getElementById(label.htmlFor);
  };
  const prototypes = {
    INPUT: HTMLInputElement.prototype,
    SELECT: HTMLSelectElement.prototype,
    TEXTAREA: HTMLTextAreaElement.prototype,
  };

  /** A value set as the browser sets it for a key or a pick, with the event React listens to. */
  function change(element, value) {
    Object.getOwnPropertyDescriptor(prototypes[element.tagName], 'value').set.call(element, value);
    element.dispatchEvent(new Event(element.tagName === 'SELECT' ? 'change' : 'input', { bubbles: true }));
  }

  /**
   * The floor of the measure: a key into a plain text area in the same window, the least a
   * change can cost there (an action right after a frame waits two frames). The text area is
   * there only while the floor is measured.
   */
  const plainTextArea = [
    'plain text area key (floor)',
    (round) => {
      let area = document.getElementById('bench-floor');
      if (!area) {
        area = document.createElement('textarea');
        area.id = 'bench-floor';
        area.style.cssText = 'position:fixed;right:8px;bottom:8px;width:120px;height:40px;z-index:9999';
        document.body.append(area);
      }
      change(area, 'x'.repeat(1 + (round % 2)));
    },
  ];
  const removeFloor = () => document.getElementById('bench-floor')?.remove();

  /** Median frame interval of the idle page, ms: the unit "within two frames" is measured in. */
  async function frameInterval() {
    const times = [await frames(1)];
    for (let i = 0; i < 30; i += 1) times.push(await frames(1));
    return median(times.slice(1).map((time, i) => time - times[i]));
  }

  /** Resolves when the task queue is next served: after the rendering of the frame it starts in. */
  const nextTask = () =>
    new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now());
      channel.port2.postMessage(null);
    });

  /**
   * Each action runs `rounds` times: from the event to the second frame after it, and whether the
   * view's result text had already changed at the first frame (the change was in that frame).
   * Beside it, for finding where the time goes: the script time of the change itself, and the
   * page's own rendering work of the first frame (from its frame callback to the next task).
   */
  async function timeActions(actions, resultText, rounds) {
    const rows = [];
    for (const [name, act] of actions) {
      const toSecondFrame = [];
      const scriptMs = [];
      const renderMs = [];
      let changedByFirstFrame = 0;
      for (let round = 0; round < rounds; round += 1) {
        await frames(1);
        const before = resultText();
        const start = performance.now();
        act(round);
        scriptMs.push(performance.now() - start);
        const firstFrame = await frames(1);
        const rendered = nextTask();
        if (resultText() !== before) changedByFirstFrame += 1;
        const second = frames(1);
        renderMs.push((await rendered) - firstFrame);
        toSecondFrame.push((await second) - start);
      }
      if (act === plainTextArea[1]) removeFloor();
      rows.push({
        name,
        medianMs: median(toSecondFrame),
        maxMs: Math.max(...toSecondFrame),
        scriptMs: median(scriptMs),
        renderMs: median(renderMs),
        changedByFirstFrame,
        rounds,
      });
    }
    return rows;
  }

  const alternate =
    (...values) =>
    (round) =>
      values[round % values.length];
  const typeInto = (label, values) => [label, (round) => change(fieldLabelled(label), values(round))];
  const click = (name, texts) => [name, (round) => buttonWithText(texts(round)).click()];
  const viewText = () => document.querySelector('main').textContent;

  async function open(moduleLabel, heading) {
    buttonWithText(moduleLabel).click();
    await waitUntil(() => [...document.querySelectorAll('h2')].some((h) => h.textContent.trim() === heading), {
      timeoutMs: 20000,
      intervalMs: 10,
      what: heading,
    });
    await sleep(300);
  }

  async function cuttingData(rounds) {
    await open('CNC Kesme & Güç', 'CNC Kesme Parametreleri');
    // Both panels open, so their fields and tiles are measured too.
    for (const toggle of [...document.querySelectorAll('button span')].filter(
      (span) => span.textContent === 'Detay ▼',
    )) {
      toggle.closest('button').click();
    }
    await frames(1);
    return timeActions(
      [
        plainTextArea,
        typeInto('Takım Çapı D (mm)', alternate('40', '50.0')),
        typeInto('Kesme Hızı Vc (m/dak)', alternate('200', '180.0')),
        typeInto('Ağız Sayısı (z)', alternate('3', '4')),
        typeInto('Diş Başı İlerleme fz (mm)', alternate('0.12', '0.15')),
        typeInto('Eksenel Derinlik ap (mm)', alternate('3', '2.0')),
        typeInto('Radyal Genişlik ae (mm)', alternate('20', '35.0')),
        typeInto('Tezgâh Verimi (η)', alternate('0.7', '0.85')),
        typeInto('İş Parçası Malzemesi', alternate('4140', 'C45')),
        typeInto('Kesme Süresi (sn/parça)', alternate('60', '45')),
        typeInto('Uç Fiyatı (₺)', alternate('200', '180')),
        typeInto('Tezgâh Boşta Gücü P_boşta (kW)', alternate('3', '2.5')),
        click('mode', alternate('Tornalama', 'Frezeleme')),
      ],
      viewText,
      rounds,
    );
  }

  async function surfaceRoughness(rounds) {
    await open('Yüzey Pürüzlülüğü (Ra)', 'Yüzey Kinematiği (Ra/Rz)');
    // The chart's path counts as the result: its redraw is what the profile costs.
    const chartAndCards = () => (document.querySelector('.profile-curve')?.getAttribute('d') ?? '') + viewText();
    return timeActions(
      [
        plainTextArea,
        typeInto('İlerleme f (mm/dev)', alternate('0.2', '0.15')),
        typeInto('Hedef Ra Değeri (µm)', alternate('0.8', '1.6')),
        click('nose radius', alternate('0.4', '0.8')),
      ],
      chartAndCards,
      rounds,
    );
  }

  async function threadTable(rounds) {
    await open('Diş & Kılavuz Tablosu', 'Vida & Kılavuz Standartları');
    return timeActions(
      [
        plainTextArea,
        typeInto('Kılavuz Çekme Devri (N, dev/dak)', alternate('800', '400')),
        click('size', alternate('M12', 'M8')),
        click('series', alternate('İnce', 'Metrik')),
      ],
      viewText,
      rounds,
    );
  }

  window.machiningViewsBench = { frameInterval, cuttingData, surfaceRoughness, threadTable };
})();
