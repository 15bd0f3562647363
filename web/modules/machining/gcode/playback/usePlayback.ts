// Step-by-step playback over the segments: one tick is one segment, whatever its length.
import { useCallback, useEffect, useRef, useState } from 'react';

export const playbackSpeeds = [1, 2, 5, 10] as const;
export type PlaybackSpeed = (typeof playbackSpeeds)[number];

/** 100, 50, 20 and 15 ms: never faster than 15 ms. */
export const tickIntervalMs = (speed: number): number => Math.max(15, Math.floor(100 / speed));

/**
 * `restartKey` changes with every new analysis: a running timer starts over then. The index is
 * kept within the segments of the current analysis at once, so a shorter program never leaves
 * it past the end.
 */
export function usePlayback(segmentCount: number, restartKey: unknown) {
  const [rawIndex, setIndex] = useState(0);
  const [playing, setPlaying] = useState(false);
  const [speed, setSpeed] = useState<PlaybackSpeed>(1);
  const last = Math.max(0, segmentCount - 1);
  const index = Math.min(rawIndex, last);

  const indexRef = useRef(index);
  const countRef = useRef(segmentCount);
  indexRef.current = index;
  countRef.current = segmentCount;

  useEffect(() => {
    if (rawIndex !== index) setIndex(index);
  }, [rawIndex, index]);

  useEffect(() => {
    if (!playing) return;
    const timer = setInterval(() => {
      const next = indexRef.current + 1;
      if (next >= countRef.current) {
        setPlaying(false);
        return;
      }
      indexRef.current = next;
      setIndex(next);
    }, tickIntervalMs(speed));
    return () => clearInterval(timer);
  }, [playing, speed, restartKey]);

  const atEnd = segmentCount > 0 ? index >= segmentCount - 1 : true;

  const togglePlayback = useCallback(() => {
    if (countRef.current === 0) return;
    if (playing) {
      setPlaying(false);
    } else {
      if (indexRef.current >= countRef.current - 1) setIndex(0);
      setPlaying(true);
    }
  }, [playing]);

  const goTo = useCallback((next: number) => {
    setPlaying(false);
    setIndex(Math.max(0, Math.min(next, Math.max(0, countRef.current - 1))));
  }, []);

  const rewind = useCallback(() => {
    setPlaying(false);
    setIndex(0);
  }, []);

  return {
    index,
    playing,
    speed,
    atEnd,
    setSpeed,
    togglePlayback,
    rewind,
    stepBack: () => goTo(indexRef.current - 1),
    stepForward: () => goTo(indexRef.current + 1),
    goTo,
  };
}
