// The panels under the results receive the whole field record but show only a few of its fields;
// they are drawn again only when one of those (or another property) changed.
import type { CuttingFields } from '../form/cuttingFields';

export function shownFieldsEqual<Props extends { fields: CuttingFields }>(shown: ReadonlyArray<keyof CuttingFields>) {
  return (before: Props, after: Props): boolean =>
    (Object.keys(after) as Array<keyof Props>).every((key) =>
      key === 'fields' ? shown.every((name) => before.fields[name] === after.fields[name]) : before[key] === after[key],
    );
}
