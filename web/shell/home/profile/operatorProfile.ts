// The operator and station part of the report metadata as the home view shows and edits it.
import { defaultReportMetadata, type ReportMetadata } from '../../store';

export const shiftOptions = [
  '1. Vardiya (08:00 - 16:00)',
  '2. Vardiya (16:00 - 24:00)',
  '3. Vardiya (24:00 - 08:00)',
] as const;

const firstCharacter = (text: string) => Array.from(text)[0] ?? '';

/**
 * Two letters for the avatar: first and last word's first letters, else the first two letters,
 * else "OP". Upper-cased with the language-independent mapping (i gives I, not İ).
 */
export function operatorInitials(name: string | undefined): string {
  const trimmed = (name ?? '').trim();
  const parts = trimmed.split(' ');
  if (parts.length >= 2) return (firstCharacter(parts[0]) + firstCharacter(parts[parts.length - 1])).toUpperCase();
  return Array.from(trimmed).slice(0, 2).join('').toUpperCase() || 'OP';
}

/** "2. Vardiya (16:00 - 24:00)" shows as "2. Vardiya". */
export function shiftLabel(shift: string | undefined): string {
  return (shift ?? '').split('(')[0].trim() || '1. Vardiya';
}

export interface ProfileForm {
  operator: string;
  title: string;
  machine: string;
  company: string;
  shift: string;
}

/** The dialog's values for the stored metadata; empty or absent fields take their fallbacks. */
export function profileFormFrom(metadata: Partial<ReportMetadata>): ProfileForm {
  const shift = metadata.shift ?? '';
  return {
    operator: metadata.operator || defaultReportMetadata.operator,
    title: metadata.operatorTitle || defaultReportMetadata.operatorTitle,
    machine: metadata.machine || defaultReportMetadata.machine,
    company: metadata.company || defaultReportMetadata.company,
    shift: (shiftOptions as readonly string[]).includes(shift) ? shift : shiftOptions[0],
  };
}

/** The metadata members a save writes, each trimmed; `lot` is left alone. */
export function profileChanges(form: ProfileForm): Partial<ReportMetadata> {
  return {
    operator: form.operator.trim(),
    operatorTitle: form.title.trim(),
    machine: form.machine.trim(),
    company: form.company.trim(),
    shift: form.shift.trim(),
  };
}
