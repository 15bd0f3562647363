import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { useOneAtATime } from './useOneAtATime';

/** The guard over an action that counts its runs; `pressAt` clicks at a time in ms with a click count. */
function guardedCounter() {
  const action = vi.fn(async () => {});
  const { result } = renderHook(() => useOneAtATime(action));
  const pressAt = async (ms: number, detail = 1) => {
    await act(() => result.current.run({ detail, timeStamp: ms }));
  };
  return { action, pressAt };
}

describe('useOneAtATime', () => {
  it.each([
    { presses: [[0], [40, 2]], runs: 1, what: 'the second click of a double click' },
    { presses: [[0], [40]], runs: 1, what: 'a second click 40 ms later' },
    { presses: [[0], [250]], runs: 1, what: 'a second click 250 ms later' },
    { presses: [[0], [499]], runs: 1, what: 'a second click just within the double-click time' },
    { presses: [[0], [400], [800], [1200]], runs: 1, what: 'clicks each within the double-click time of the last' },
    { presses: [[0], [900, 2]], runs: 1, what: 'a slower double click the platform counts as one' },
    { presses: [[0], [500]], runs: 2, what: 'a second click after the double-click time' },
    { presses: [[0], [1000, 0]], runs: 2, what: 'a second press a second later from the keyboard' },
    { presses: [[0], [40, 2], [1100]], runs: 2, what: 'a double click and then a deliberate save' },
  ])('runs $runs time(s) for $what', async ({ presses, runs }) => {
    const { action, pressAt } = guardedCounter();
    for (const [ms, detail] of presses) await pressAt(ms, detail);
    expect(action).toHaveBeenCalledTimes(runs);
  });

  it('takes no press while the action is under way, however late, and shows that it waits', async () => {
    let finish = () => {};
    const action = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const { result } = renderHook(() => useOneAtATime(action));
    let first: Promise<void> = Promise.resolve();
    act(() => {
      first = result.current.run({ detail: 1, timeStamp: 0 });
    });
    expect(result.current.running).toBe(true);
    await act(() => result.current.run({ detail: 1, timeStamp: 5000 }));
    await act(async () => {
      finish();
      await first;
    });
    expect(result.current.running).toBe(false);
    expect(action).toHaveBeenCalledTimes(1);
  });
});
