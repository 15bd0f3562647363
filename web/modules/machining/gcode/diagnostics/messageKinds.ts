// Which finding a message of the analysis reports, read from its text (first match wins).

export type ErrorKind = 'stroke' | 'spindle' | 'feed';
export type WarningKind = 'programEnd' | 'toolLength' | 'rapidDive';
export type DiagnosticKind = ErrorKind | WarningKind;

export function errorKind(message: string): ErrorKind | null {
  if (message.includes('sınırını') && message.includes('AŞTI')) return 'stroke';
  if (message.includes('Fener mili çalıştırılmadan')) return 'spindle';
  if (message.includes('İlerleme hızı (F) tanımlanmadan')) return 'feed';
  return null;
}

export function warningKind(message: string): WarningKind | null {
  if (message.includes('Program sonu komutu')) return 'programEnd';
  if (message.includes('G43')) return 'toolLength';
  if (message.includes('eksi koda dalış')) return 'rapidDive';
  return null;
}

/** The 1-based program line a per-line message names ("Satır 12: ..."), or null. */
export function messageLineNumber(message: string): number | null {
  const match = /^Satır (\d+):/.exec(message);
  return match ? Number(match[1]) : null;
}

/** Lines named by the errors of one kind, ascending and without repeats. */
export function linesNamedBy(errors: readonly string[], kind: ErrorKind): number[] {
  const lines = new Set<number>();
  for (const message of errors) {
    if (errorKind(message) !== kind) continue;
    const line = messageLineNumber(message);
    if (line !== null) lines.add(line);
  }
  return [...lines].sort((a, b) => a - b);
}
