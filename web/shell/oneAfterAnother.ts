/**
 * A queue of asynchronous steps: each starts once the one before has ended, whether it succeeded
 * or not, and its own promise gives its result or its failure.
 */
export function oneAfterAnother(): <T>(step: () => Promise<T>) => Promise<T> {
  let last: Promise<unknown> = Promise.resolve();
  return (step) => {
    const run = last.then(step);
    last = run.catch(() => undefined);
    return run;
  };
}
