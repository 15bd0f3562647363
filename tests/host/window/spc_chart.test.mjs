// The SPC chart box in the real host window, at its smallest and default sizes with the sidebar
// expanded: the trend footer stays inside the box (and so in the PNG made of it), the trend axis
// labels sit at the heights they name, and the labels of lines on one place stay apart. Around
// it, the result panel shows its five capability cards and the diagnosis line without scrolling.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { clickWhenShown, resizeHostWindow, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';
import { findCutTexts } from '../../support/cutTexts.mjs';
import { animationsSettled, windowSizes } from '../../support/layoutWalk.mjs';

const driven = useDrivenHost({
  async open(session) {
    await clickWhenShown(session, 'SPC Kalite Analizi');
    await waitFor('the default analysis', async () => (await session.pageText()).includes('TOPLAM HURDA'));
  },
});

// A tool wearing by about 1.5 µm a part: the run rule, the slope and the forecast badge all show.
const wearing = {
  limits: { lsl: '29.980', usl: '30.021', nominal: '30.000' },
  values: ['30.000', '30.002', '30.003', '30.005', '30.006', '30.008', '30.009', '30.011'],
};
// Ø25 g6, whose limits the chart library's own axis labelled half a micrometre off.
const g6Shaft = {
  limits: { lsl: '24.980', usl: '24.993', nominal: '25.000' },
  values: Array.from({ length: 35 }, (_, i) => (24.9865 + 0.0016 * Math.sin(i * 1.7)).toFixed(4)),
};
// Ø25 h7: the nominal is the USL.
const h7Shaft = {
  limits: { lsl: '24.979', usl: '25.000', nominal: '25.000' },
  values: ['24.990', '24.992', '24.988', '24.991', '24.989', '24.993', '24.987', '24.990'],
};

// The view's opening analysis.
const opening = {
  limits: { lsl: '29.980', usl: '30.021', nominal: '30.000' },
  values: [
    ...['30.005', '30.008', '29.998', '30.012', '30.002', '30.006', '30.010', '29.995', '30.003', '30.009'],
    ...['30.004', '30.011', '29.999', '30.007', '30.001', '30.005', '30.008', '30.000', '30.006', '30.014'],
    ...['30.002', '30.009', '29.997', '30.008', '30.004'],
  ],
};

const fieldLabels = { lsl: 'Alt Limit (LSL)', usl: 'Üst Limit (USL)', nominal: 'Nominal Ölçü (mm)' };

async function analyse({ limits, values }) {
  const { session } = driven;
  for (const [field, text] of Object.entries(limits)) {
    await session.execute(
      `const label = [...document.querySelectorAll('label')].find((l) => l.textContent.trim() === arguments[0]);
       const input = document.getElementById(label.htmlFor);
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, arguments[1]);
       input.dispatchEvent(new Event('input', { bubbles: true }));`,
      [fieldLabels[field], text],
    );
  }
  // The box is an editor of its own: the text goes in as typed text would.
  await session.execute(
    `const editor = document.querySelector('.cm-content');
     editor.focus();
     document.execCommand('selectAll');
     document.execCommand('insertText', false, arguments[0]);`,
    [values.join('\n')],
  );
  await waitFor('the readings in the box', () =>
    session.execute(`return document.querySelector('.cm-content').innerText.trim() === arguments[0];`, [
      values.join('\n'),
    ]),
  );
  assert.ok(await session.clickButton('Analizi Başlat & Hesapla'));
  await waitFor('the sample size on the σ card', async () =>
    (await session.pageText()).includes(`Örneklem N: ${values.length}`),
  );
}

async function showMode(label) {
  await driven.session.execute(
    `[...document.querySelectorAll('main button')].find((b) => b.textContent.trim() === arguments[0]).click();`,
    [label],
  );
}

// The chart box is the element the PNG and the certificate capture: the one around the chart's SVG.
const chartBox = `document.querySelector('main .recharts-responsive-container').closest('.rounded-2xl')`;

/** Runs in the page: the box and, for every piece of the footer, whether it lies inside the box. */
const footerFacts = `
  const box = ${chartBox};
  const shown = box.getBoundingClientRect();
  const footer = box.lastElementChild;
  const pieces = [...footer.querySelectorAll('span, div')].filter((element) => element.textContent.trim());
  return {
    height: shown.height,
    width: shown.width,
    text: footer.textContent,
    outside: pieces
      .filter((piece) => {
        const r = piece.getBoundingClientRect();
        return r.top < shown.top - 0.5 || r.bottom > shown.bottom + 0.5 || r.left < shown.left - 0.5 || r.right > shown.right + 0.5;
      })
      .map((piece) => piece.textContent),
  };`;

/** Runs in the page: the measurement axis's labels with their heights, and the height of each limit line. */
const axisFacts = `
  const box = ${chartBox};
  const centre = (element) => { const r = element.getBoundingClientRect(); return (r.top + r.bottom) / 2; };
  const ticks = [...box.querySelectorAll('.recharts-yAxis-tick-labels .recharts-cartesian-axis-tick-value')].map((tick) => ({
    text: tick.textContent,
    y: centre(tick),
  }));
  // The two red dashed lines; the LSL is the lower.
  const [usl, lsl] = [...box.querySelectorAll('line.recharts-reference-line-line[stroke="var(--accent-red)"]')]
    .map(centre)
    .sort((a, b) => a - b);
  const lines = { USL: usl, LSL: lsl };
  return { ticks, lines };`;

/** Runs in the page: pairs of reference-line labels whose painted boxes overlap. */
const overlappingLabels = `
  const names = ['LSL', 'USL', 'Nominal', 'Ortalama', 'CL (X̄)', '+3σ UCL', '-3σ LCL'];
  const labels = [...${chartBox}.querySelectorAll('svg text')].filter((t) => names.includes(t.textContent));
  const overlaps = [];
  labels.forEach((a, i) => labels.slice(i + 1).forEach((b) => {
    const r = a.getBoundingClientRect();
    const s = b.getBoundingClientRect();
    if (Math.min(r.right, s.right) - Math.max(r.left, s.left) > 0.5 && Math.min(r.bottom, s.bottom) - Math.max(r.top, s.top) > 0.5) {
      overlaps.push(a.textContent + ' / ' + b.textContent);
    }
  }));
  return { count: labels.length, overlaps };`;

const cardCaptions = ['CP (POTANSİYEL)', 'CPK (KRİTİK)', 'X̄ (ORTALAMA)', 'σ (STANDART SAPMA)', 'TOPLAM HURDA (PPM)'];

/** Runs in the page: what the result panel shows above its fold, and how its cards set their figures. */
const resultPanelFacts = `
  const box = ${chartBox};
  const panel = box.closest('section');
  const fold = panel.getBoundingClientRect().top + panel.clientTop + panel.clientHeight;
  const cards = arguments[0].map((caption) => {
    const label = [...panel.querySelectorAll('div')].find((d) => d.childElementCount === 0 && d.textContent === caption);
    const card = label.parentElement.getBoundingClientRect();
    const [value, unit] = label.nextElementSibling.children;
    return {
      caption,
      top: Math.round(card.top),
      bottom: card.bottom,
      figurePx: Number.parseFloat(getComputedStyle(value).fontSize),
      figure: value.scrollWidth <= value.clientWidth ? value.textContent : 'cut',
      unitInside: !unit || unit.getBoundingClientRect().right <= card.right,
    };
  });
  const diagnosis = [...panel.querySelectorAll('button')].find((b) => b.textContent.startsWith('Tezgâh Teşhisi:'));
  return {
    scrolls: panel.scrollHeight > panel.clientHeight,
    fold,
    cards,
    diagnosisBottom: diagnosis.getBoundingClientRect().bottom,
    chartHeight: box.getBoundingClientRect().height,
    buttonTexts: [...panel.querySelectorAll('header button')].map((b) => b.textContent.trim()),
  };`;

// The download folder appears with the first download.
const pngs = () =>
  existsSync(driven.host.profile.downloadDir)
    ? readdirSync(driven.host.profile.downloadDir).filter((name) => /^spc_grafigi_.*\.png$/.test(name))
    : [];

async function downloadPng() {
  const before = new Set(pngs());
  assert.ok(await driven.session.clickButton('Grafiği PNG Olarak İndir'));
  const name = await waitFor('the chart PNG', () => pngs().find((candidate) => !before.has(candidate)));
  return waitFor(`${name} complete`, () => {
    const bytes = readFileSync(join(driven.host.profile.downloadDir, name));
    // The IEND chunk closes a whole PNG.
    return bytes.length > 24 && bytes.subarray(-8, -4).toString('latin1') === 'IEND' ? bytes : null;
  });
}

for (const size of windowSizes) {
  test(`at ${size.width} × ${size.height} the trend box holds its whole footer, in the PNG too`, async () => {
    await resizeHostWindow(driven, size);
    await analyse(wearing);
    await showMode('X̄-R & Aşınma');
    const facts = await waitFor('the footer', () => driven.session.execute(footerFacts));
    assert.match(facts.text, /Tolerans Dışına Kalan: ~\d+ Parça/);
    assert.match(facts.text, /6 ardışık ölçüm sürekli büyüyor/);
    assert.deepEqual(facts.outside, []);
    // The image is the box at twice its size: what lies inside the box lies inside the image.
    const png = await downloadPng();
    assert.ok(Math.abs(png.readUInt32BE(16) - 2 * facts.width) <= 2, `PNG width ${png.readUInt32BE(16)}`);
    assert.ok(Math.abs(png.readUInt32BE(20) - 2 * facts.height) <= 2, `PNG height ${png.readUInt32BE(20)}`);
  });

  test(`at ${size.width} × ${size.height} each trend axis label stands at the height it names`, async () => {
    await resizeHostWindow(driven, size);
    await analyse(g6Shaft);
    await showMode('X̄-R & Aşınma');
    const { ticks, lines } = await waitFor('the axis', async () => {
      const found = await driven.session.execute(axisFacts);
      return found.ticks.length > 2 && found.lines.LSL !== undefined && found;
    });
    const values = ticks.map((tick) => Number(tick.text)).sort((a, b) => a - b);
    const step = Number((values[1] - values[0]).toPrecision(6));
    const mantissa = Number((step / 10 ** Math.floor(Math.log10(step) + 1e-9)).toPrecision(6));
    assert.ok([1, 2, 5].includes(mantissa), `step ${step} of ${values.join(' ')}`);
    values.forEach((value, k) => assert.ok(Math.abs(value - values[0] - k * step) < 1e-9, values.join(' ')));
    // The labels' own scale puts each limit line where the line is drawn.
    const [first, last] = [ticks[0], ticks[ticks.length - 1]];
    const heightOf = (value) =>
      first.y + ((value - Number(first.text)) / (Number(last.text) - Number(first.text))) * (last.y - first.y);
    assert.ok(Math.abs(heightOf(24.98) - lines.LSL) < 1, `LSL line at ${lines.LSL}, label scale ${heightOf(24.98)}`);
    assert.ok(Math.abs(heightOf(24.993) - lines.USL) < 1, `USL line at ${lines.USL}, label scale ${heightOf(24.993)}`);
    assert.ok(values[0] <= 24.98 && values.at(-1) >= 24.993, values.join(' '));
  });

  test(`at ${size.width} × ${size.height} the labels of an h7 shaft's lines stay apart`, async () => {
    await resizeHostWindow(driven, size);
    await analyse(h7Shaft);
    for (const [mode, labels] of [
      ['Gauss & Dağılım', 4],
      ['X̄-R & Aşınma', 5],
    ]) {
      await showMode(mode);
      const found = await waitFor(`the ${mode} labels`, async () => {
        const facts = await driven.session.execute(overlappingLabels);
        return facts.count === labels && facts;
      });
      assert.deepEqual(found.overlaps, [], mode);
    }
  });

  // The wearing tool's trend footer, with its forecast badge and run-rule finding, is the taller.
  for (const [name, data, figures] of [
    ['the opening analysis', opening, ['1.40', '1.10', '30.0049', '0.0049', '484']],
    ['a wearing tool', wearing, ['1.83', '1.38', '30.0055', '0.0037', '17']],
  ]) {
    test(`at ${size.width} × ${size.height} the five cards and the diagnosis line of ${name} show without scrolling`, async () => {
      await resizeHostWindow(driven, size);
      await analyse(data);
      for (const mode of ['Gauss & Dağılım', 'X̄-R & Aşınma']) {
        await showMode(mode);
        await waitFor('the cards to settle', () => driven.session.execute(`return (${animationsSettled})();`));
        const facts = await driven.session.execute(resultPanelFacts, [cardCaptions]);
        assert.equal(facts.scrolls, false, mode);
        for (const card of facts.cards) {
          assert.ok(
            card.bottom <= facts.fold + 0.5,
            `${mode}: ${card.caption} ends at ${card.bottom}, fold ${facts.fold}`,
          );
          assert.ok(card.figurePx >= 16, `${mode}: ${card.caption} at ${card.figurePx} px`);
          assert.ok(card.unitInside, `${mode}: the unit of ${card.caption}`);
        }
        assert.deepEqual(
          facts.cards.map((card) => card.figure),
          figures,
          mode,
        );
        assert.ok(facts.diagnosisBottom <= facts.fold + 0.5, `${mode}: diagnosis ends at ${facts.diagnosisBottom}`);
        assert.ok(facts.chartHeight >= 220 - 0.5, `${mode}: chart ${facts.chartHeight} px`);
        const cut = await driven.session.execute(`return (${findCutTexts})(...arguments);`, ['main']);
        assert.deepEqual(cut, [], mode);
        if (size.name === 'default') {
          // Room enough for the regular layout: one row of cards, every action with its text.
          assert.equal(new Set(facts.cards.map((card) => card.top)).size, 1, mode);
          assert.deepEqual(facts.buttonTexts.slice(-3), ['Arşive Kaydet', 'PNG İndir', 'PDF Kalite Raporu İndir']);
        }
      }
    });
  }
}
