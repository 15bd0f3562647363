// The form kit every view builds its fields from: one number rule, one field look, owned timers.
export { readLeadingNumber, readLeadingWholeNumber, readWholeNumber } from './numberEntry';
export { fieldClassName, fieldClassNames, fieldLabelClassNames, LabelledField, type FieldLook } from './LabelledField';
export { useOwnedTimeouts } from './useOwnedTimeouts';
