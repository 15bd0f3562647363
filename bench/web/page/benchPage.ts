// Timings of the archive helpers and the SPC certificate inside one browser page.
import '../../../web/styles/index.css';
import { exportSpcCertificatePdf } from '../../../web/documents';
import {
  addArchiveRecord,
  archiveStorageKey,
  importArchiveBackup,
  loadArchive,
} from '../../../web/shell/persistence/archive';
import { median } from '../../shared/timing.mjs';
import { benchArchiveText, benchCapability } from './benchArchive';

async function timeRuns(runs: number, prepare: () => void, run: () => unknown | Promise<unknown>): Promise<number> {
  prepare();
  await run(); // warm-up
  const times: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    prepare();
    const start = performance.now();
    await run();
    times.push(performance.now() - start);
  }
  return median(times);
}

function chartElement(): HTMLElement {
  const chart = document.createElement('div');
  chart.style.cssText = 'width:720px;height:300px;';
  const bars = Array.from(
    { length: 60 },
    (_, i) =>
      `<rect x="${i * 12}" y="${300 - 250 * Math.exp(-((i - 30) ** 2) / 80)}" width="10" height="300" fill="var(--accent)" />`,
  );
  chart.innerHTML = `<svg width="720" height="300">${bars.join('')}<path d="M0 300 Q360 -100 720 300" stroke="var(--accent-cyan)" fill="none" /></svg>`;
  document.getElementById('root')!.appendChild(chart);
  return chart;
}

async function runArchiveAndDocumentBenchmarks() {
  const archiveText = benchArchiveText();
  const fill = () => localStorage.setItem(archiveStorageKey, archiveText);
  const empty = () => localStorage.removeItem(archiveStorageKey);
  const record = {
    type: 'SPC' as const,
    title: 'Yeni Parça',
    badge: 'Cpk 1.10',
    summary: 'N=25 ölçüm | Ort=30.005 mm | PPM=484',
    data: {
      partName: 'Yeni Parça',
      nominal: '30.000',
      usl: '30.021',
      lsl: '29.980',
      measurementsText: '30.001',
      result: benchCapability,
    },
  };
  const chart = chartElement();
  const results = {
    archiveChars: archiveText.length,
    loadArchiveMs: await timeRuns(9, fill, () => loadArchive()),
    homeCountMs: await timeRuns(9, fill, () => loadArchive().length),
    addArchiveRecordMs: await timeRuns(9, fill, () => addArchiveRecord(record)),
    importBackupMs: await timeRuns(5, empty, () => importArchiveBackup(archiveText)),
    spcCertificateMs: await timeRuns(
      5,
      () => {},
      () =>
        exportSpcCertificatePdf(
          benchCapability,
          { company: 'Duvrek', operator: 'Ayşe Kaya', machine: 'CNC-MILL-01', lot: 'bench' },
          chart,
        ),
    ),
  };
  empty();
  return results;
}

declare global {
  interface Window {
    runArchiveAndDocumentBenchmarks: typeof runArchiveAndDocumentBenchmarks;
  }
}
window.runArchiveAndDocumentBenchmarks = runArchiveAndDocumentBenchmarks;
