export const fixedDigits: number[];
export function generateValues(): number[];
