export interface CutText {
  /** The element's text, at most 80 characters. */
  text: string;
  fault: string;
}

export function findCutTexts(rootSelector: string): CutText[];
