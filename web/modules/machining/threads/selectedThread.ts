// The selected thread as one record, built from the three thread tables.
import { bspThreads, metricCoarseThreads, metricFineThreads, type ThreadRow } from '../../../engine';

export type ThreadSeries = 'coarse' | 'fine' | 'bsp';

export interface ThreadSpec {
  designation: string;
  /** mm, major diameter */
  nominalDiaMm: number;
  pitchMm: number;
  /** mm, tap drill */
  drillDiaMm: number;
  threadType: string;
  /** mm, thread profile depth, 3 decimals */
  depthMm: number;
}

interface SeriesOption {
  series: ThreadSeries;
  label: string;
  table: Readonly<Record<string, ThreadRow>>;
  /** The size a click on the series button selects (not the first of its table). */
  startSize: string;
  threadType: string;
  /** Profile depth over pitch: the ISO metric external thread, the Whitworth form of BSP. */
  depthFactor: number;
}

export const threadSeriesOptions: readonly SeriesOption[] = [
  {
    series: 'coarse',
    label: 'Metrik',
    table: metricCoarseThreads,
    startSize: 'M8',
    threadType: 'Metrik Standart (Kaba)',
    depthFactor: 0.6134,
  },
  {
    series: 'fine',
    label: 'İnce',
    table: metricFineThreads,
    startSize: 'M8x1.0',
    threadType: 'Metrik İnce Diş',
    depthFactor: 0.6134,
  },
  {
    series: 'bsp',
    label: 'Gaz (BSP)',
    table: bspThreads,
    startSize: 'G 1/4',
    threadType: 'Gaz / Boru Dişi (BSP/G)',
    depthFactor: 0.6403,
  },
];

export function seriesOption(series: ThreadSeries): SeriesOption {
  return threadSeriesOptions.find((option) => option.series === series) ?? threadSeriesOptions[0];
}

const fallbackThread: ThreadSpec = {
  designation: 'M8',
  nominalDiaMm: 8,
  pitchMm: 1.25,
  drillDiaMm: 6.8,
  threadType: 'Metrik Standart (Kaba)',
  depthMm: 0.767,
};

/** "M8" gives 8, "M10x1.25" gives 10. */
const metricDiameter = (designation: string) => Number(/^M(\d+(?:\.\d+)?)/.exec(designation)?.[1]);

export function buildThreadSpec(series: ThreadSeries, designation: string): ThreadSpec {
  const option = seriesOption(series);
  const row = Object.hasOwn(option.table, designation) ? option.table[designation] : undefined;
  if (!row) return fallbackThread;
  const [nominalDiaMm, pitchMm, drillDiaMm] = series === 'bsp' ? row : [metricDiameter(designation), row[0], row[1]];
  return {
    designation,
    nominalDiaMm,
    pitchMm,
    drillDiaMm,
    threadType: option.threadType,
    depthMm: Number((option.depthFactor * pitchMm).toFixed(3)),
  };
}
