// Metric coarse, metric fine and BSP (G, ISO 228-1) thread sizes, in size-button order.
import { frozenTable } from './runtime';

/** Metric: [pitch mm, tap drill mm]; BSP: [major diameter mm, pitch mm, tap drill mm]. */
export type ThreadRow = readonly number[];

type ThreadTable = Readonly<Record<string, ThreadRow>>;

export const metricCoarseThreads = frozenTable<ThreadTable>('metricCoarseThreads');
export const metricFineThreads = frozenTable<ThreadTable>('metricFineThreads');
export const bspThreads = frozenTable<ThreadTable>('bspThreads');
