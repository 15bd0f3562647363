// Each tool's share of the cycle time, as drawn in the tool magazine.

export interface ToolShareInput {
  toolNumber: string;
  estimatedTimeSeconds: number;
}

/** Percent of the whole cycle; the divisor never goes below 0.1 s. */
export const toolSharePercent = (toolSeconds: number, cycleSeconds: number): number =>
  (toolSeconds / Math.max(0.1, cycleSeconds)) * 100;

/** The bar pieces: tools with a share above 0, in the given order. */
export function magazineBarPieces<T extends ToolShareInput>(tools: readonly T[], cycleSeconds: number) {
  return tools
    .map((tool) => ({ tool, share: toolSharePercent(tool.estimatedTimeSeconds, cycleSeconds) }))
    .filter(({ share }) => share > 0);
}
