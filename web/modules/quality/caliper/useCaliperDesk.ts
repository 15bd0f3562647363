import { useCallback, useEffect, useRef, useState } from 'react';
import { toast } from '../../../shell/toast';
import {
  isShowableReading,
  makeReading,
  nextReadingId,
  readingTooLargeMessage,
  readingsFromMeasurements,
  readingTimestamp,
  roundToCaliperResolution,
  type CaliperReading,
  type ToleranceLimits,
} from './caliperReading';
import { simulatedReading, type SimulatorMode } from './simulatedReading';
import { StatusTonePlayer } from './statusTone';
import { classifyReading } from './readingVerdict';

const seriesIntervalMs = 450;
const seriesLength = 5;

interface Options {
  isOpen: boolean;
  limits: ToleranceLimits;
  initialMeasurements: readonly number[];
}

/** Desk state: kept while the SPC view exists, whether the dialog is shown or not. */
export function useCaliperDesk({ isOpen, limits, initialMeasurements }: Options) {
  const [readings, setReadings] = useState<CaliperReading[]>([]);
  const [current, setCurrent] = useState<number | null>(null);
  const [soundOn, setSoundOn] = useState(true);
  const [seriesRunning, setSeriesRunning] = useState(false);

  // Timer callbacks read these, so a series follows the sound switch and limits of the moment.
  const limitsRef = useRef(limits);
  limitsRef.current = limits;
  const soundRef = useRef(soundOn);
  soundRef.current = soundOn;
  const initialRef = useRef(initialMeasurements);
  initialRef.current = initialMeasurements;
  const tones = useRef(new StatusTonePlayer());
  const series = useRef<ReturnType<typeof setInterval> | null>(null);

  // The series timer and the audio device die with the SPC view that owns the desk.
  useEffect(() => {
    const player = tones.current;
    return () => {
      if (series.current !== null) clearInterval(series.current);
      series.current = null;
      player.close();
    };
  }, []);

  const { nominal, usl, lsl } = limits;
  useEffect(() => {
    if (!isOpen) return;
    const openLimits = { nominal, usl, lsl };
    // The box may hold values the desk cannot show (1e25 mm); they are left out, and said so.
    const values = initialRef.current.filter((value) => isShowableReading(value, openLimits));
    const leftOut = initialRef.current.length - values.length;
    if (leftOut > 0) toast.error(`${leftOut} ölçüm değeri çok büyük olduğu için masaya alınmadı.`);
    setReadings(readingsFromMeasurements(values, openLimits, readingTimestamp(new Date())));
    setCurrent(values.length > 0 ? values[values.length - 1] : nominal);
  }, [isOpen, nominal, usl, lsl]);

  /** Takes a reading; one whose figures cannot be shown is refused with a toast (false). */
  const addReading = useCallback((rawMm: number): boolean => {
    const value = roundToCaliperResolution(rawMm);
    const deskLimits = limitsRef.current;
    if (!isShowableReading(value, deskLimits)) {
      toast.error(readingTooLargeMessage);
      return false;
    }
    setCurrent(value);
    if (soundRef.current) tones.current.play(classifyReading(value, deskLimits.usl, deskLimits.lsl).status);
    const timestamp = readingTimestamp(new Date());
    setReadings((list) => [...list, makeReading(nextReadingId(list), value, deskLimits, timestamp)]);
    return true;
  }, []);

  const simulate = useCallback(
    (mode: SimulatorMode) => {
      addReading(simulatedReading(mode, limitsRef.current.usl, limitsRef.current.lsl, Math.random));
    },
    [addReading],
  );

  const runSeries = useCallback(() => {
    if (series.current !== null) return;
    setSeriesRunning(true);
    let taken = 0;
    series.current = setInterval(() => {
      simulate('normal');
      taken++;
      if (taken < seriesLength) return;
      if (series.current !== null) clearInterval(series.current);
      series.current = null;
      setSeriesRunning(false);
      toast.success('5 adet seri ölçüm başarıyla tamamlandı!');
    }, seriesIntervalMs);
  }, [simulate]);

  const deleteReading = useCallback((id: number) => setReadings((list) => list.filter((r) => r.id !== id)), []);

  const clearReadings = useCallback(() => {
    setReadings([]);
    setCurrent(null);
    toast.info('Ölçüm listesi sıfırlandı.');
  }, []);

  return {
    readings,
    current,
    soundOn,
    toggleSound: () => setSoundOn((on) => !on),
    seriesRunning,
    addReading,
    simulate,
    runSeries,
    deleteReading,
    clearReadings,
  };
}
