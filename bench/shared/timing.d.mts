export function sleep(ms: number): Promise<void>;
export function frames(count: number): Promise<number>;
export function median(values: readonly number[]): number;
export function waitUntil(
  probe: () => unknown,
  options?: { timeoutMs?: number; intervalMs?: number; what?: string },
): Promise<void>;
