export interface WindowSize {
  name: string;
  width: number;
  height: number;
}

export interface ViewVisit {
  /** The sidebar entry. */
  label: string;
  /** A text the view shows once it is ready. */
  shown: string;
  /** Buttons, by a part of their text, pressed once the view is ready. */
  presses?: string[];
  /** A text the presses bring up. */
  then?: string;
}

export const windowSizes: WindowSize[];
export const recordSavingVisits: ViewVisit[];
export const layoutViews: ViewVisit[];
export function animationsSettled(): boolean;
export function hiddenActiveEntry(): string | null;
