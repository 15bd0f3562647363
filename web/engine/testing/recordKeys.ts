// The field lists of the key-order tests, held to the engine's record types by the type check: a
// list that names a field its type lacks, or lacks one its type has, does not compile. The tests
// then hold the same list to the records the module hands out.

type Unlisted<Type, Listed extends readonly unknown[]> = Exclude<keyof Type, Listed[number]>;

/** `recordKeys<Type>()([...])`: the fields of Type in the order given, each one of them listed. */
export function recordKeys<Type>() {
  return <const Listed extends readonly (keyof Type & string)[]>(
    keys: Listed & ([Unlisted<Type, Listed>] extends [never] ? unknown : { unlisted: Unlisted<Type, Listed> }),
  ): readonly string[] => keys;
}
