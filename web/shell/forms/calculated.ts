/** What every calculation of a form gives: its result, or the Turkish reason the input gives none. */
export type Calculated<Result> = { ok: true; result: Result } | { ok: false; refusal: string };

export const accepted = <Result>(result: Result): Calculated<Result> => ({ ok: true, result });

export const refused = (refusal: string): { ok: false; refusal: string } => ({ ok: false, refusal });
