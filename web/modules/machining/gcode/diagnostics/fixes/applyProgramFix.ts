import type { GcodeFindings } from '../../../../../engine';
import { fixSuccessToast, toolLengthTexts, type FixId } from '../diagnosticTexts';
import { appendFeedToCuts, appendProgramEnd, insertSpindleStart } from './programFixes';
import { insertToolLengthComp } from './toolLengthComp';

/** A fixed program and the success toast that says what was changed. */
export interface AppliedFix {
  text: string;
  toast: string;
}

const withToast = (text: string | null, toast: string): AppliedFix | null => (text === null ? null : { text, toast });

/** The program after one fix, read against the errors of its own analysis; null when nothing changes. */
export function applyProgramFix(fixId: FixId, text: string, errors: GcodeFindings): AppliedFix | null {
  switch (fixId) {
    case 'spindleStart':
      return withToast(insertSpindleStart(text, errors), fixSuccessToast.spindleStart);
    case 'feed':
      return withToast(appendFeedToCuts(text, errors), fixSuccessToast.feed);
    case 'programEnd':
      return withToast(appendProgramEnd(text), fixSuccessToast.programEnd);
    case 'toolLength': {
      const fixed = insertToolLengthComp(text);
      return fixed && { text: fixed.text, toast: toolLengthTexts(fixed.insert).toast };
    }
  }
}
