// The form kit every view builds its fields from: one number rule and its refusals, the figures a
// result may show, one field look, owned timers.
export { readLeadingNumber, readLeadingWholeNumber, readWholeNumber, startsWithNumber } from './numberEntry';
export { accepted, refused, type Calculated } from './calculated';
export { numberOrFallback } from './fieldFallback';
export { noNumberMessage } from './fieldRefusal';
export { fieldClassName, fieldClassNames, fieldLabelClassNames, LabelledField, type FieldLook } from './LabelledField';
export { useOwnedTimeouts } from './useOwnedTimeouts';
export { useLatestState } from './useLatestState';
export {
  allShowable,
  exponentFormFrom,
  isShowableFigure,
  shortestDecimal,
  tooLargeToShowMessage,
} from './showableFigures';
