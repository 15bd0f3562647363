// The form kit every view builds its fields from: one number rule, one field look, owned timers.
export { readLeadingNumber, readLeadingWholeNumber, readWholeNumber } from './numberEntry';
export { fieldClassName, LabelledField } from './LabelledField';
export { useOwnedTimeouts } from './useOwnedTimeouts';
