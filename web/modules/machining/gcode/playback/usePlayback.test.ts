import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { usePlayback } from './usePlayback';

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

const playbackOf = (segmentCount: number, restartKey: unknown = 'a') =>
  renderHook(({ count, key }) => usePlayback(count, key), { initialProps: { count: segmentCount, key: restartKey } });

describe('usePlayback', () => {
  it.each([
    [1, 100],
    [2, 50],
    [5, 20],
    [10, 15],
  ] as const)('advances one segment every tick at %sx (%s ms)', (speed, ms) => {
    const { result } = playbackOf(50);
    act(() => result.current.setSpeed(speed));
    act(() => result.current.togglePlayback());
    act(() => vi.advanceTimersByTime(ms - 1));
    expect(result.current.index).toBe(0);
    act(() => vi.advanceTimersByTime(1));
    expect(result.current.index).toBe(1);
    act(() => vi.advanceTimersByTime(3 * ms));
    expect(result.current.index).toBe(4);
  });

  it('changes speed without stopping', () => {
    const { result } = playbackOf(50);
    act(() => result.current.togglePlayback());
    act(() => vi.advanceTimersByTime(200));
    act(() => result.current.setSpeed(10));
    expect(result.current.playing).toBe(true);
    act(() => vi.advanceTimersByTime(150));
    expect(result.current.index).toBe(12);
  });

  it('keeps the steps within the segments and stops playing on a step', () => {
    const { result } = playbackOf(3);
    act(() => result.current.stepBack());
    expect(result.current.index).toBe(0);
    act(() => result.current.togglePlayback());
    act(() => result.current.stepForward());
    expect([result.current.index, result.current.playing]).toEqual([1, false]);
    act(() => result.current.stepForward());
    act(() => result.current.stepForward());
    expect([result.current.index, result.current.atEnd]).toEqual([2, true]);
    act(() => result.current.goTo(-5));
    expect(result.current.index).toBe(0);
  });

  it('clamps the index at once to a shorter program, and a running playback then stops on its last segment', () => {
    const { result, rerender } = playbackOf(20);
    act(() => result.current.goTo(15));
    act(() => result.current.togglePlayback());
    rerender({ count: 8, key: 'b' });
    expect(result.current.index).toBe(7);
    act(() => vi.advanceTimersByTime(100));
    expect([result.current.index, result.current.playing]).toEqual([7, false]);
    // Play from the last segment starts over from the first.
    act(() => result.current.togglePlayback());
    expect([result.current.index, result.current.playing]).toEqual([0, true]);
  });
});
