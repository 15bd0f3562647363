import type { GcodeFindings } from '../../../../../engine';
import type { FixId } from '../diagnosticTexts';
import { appendFeedToCuts, appendProgramEnd, insertSpindleStart, insertToolLengthComp } from './programFixes';

/** The program after one fix, read against the errors of its own analysis; null when nothing changes. */
export function applyProgramFix(fixId: FixId, text: string, errors: GcodeFindings): string | null {
  switch (fixId) {
    case 'spindleStart':
      return insertSpindleStart(text, errors);
    case 'feed':
      return appendFeedToCuts(text, errors);
    case 'programEnd':
      return appendProgramEnd(text);
    case 'toolLength':
      return insertToolLengthComp(text);
  }
}
