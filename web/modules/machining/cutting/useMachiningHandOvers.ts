// Applies the feed, diameter and cutting speed that the surface and thread views hand over.
import { useLayoutEffect } from 'react';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import type { CuttingFields } from './form/cuttingFields';

export function useMachiningHandOvers(update: (changes: Partial<CuttingFields>) => void): void {
  const feed = useAppStore((state) => state.machiningFeedPayload);
  const diameter = useAppStore((state) => state.machiningDiameterPayload);
  const cuttingSpeed = useAppStore((state) => state.machiningVcPayload);
  const setMachiningFeedPayload = useAppStore((state) => state.setMachiningFeedPayload);
  const setMachiningParameters = useAppStore((state) => state.setMachiningParameters);

  // Before the first paint, so a visit that brings values never shows the defaults' figures.
  useLayoutEffect(() => {
    if (feed === null && diameter === null && cuttingSpeed === null) return;
    // The mode stays: a feed lands in the one feed field whatever the mode.
    const changes: Partial<CuttingFields> = {};
    if (feed !== null) changes.feed = String(feed);
    if (diameter !== null) changes.diameter = String(diameter);
    if (cuttingSpeed !== null) changes.cuttingSpeed = cuttingSpeed.toFixed(1);
    update(changes);
    if (feed !== null) {
      setMachiningFeedPayload(null);
      toast.info(`İlerleme değeri güncellendi: ${feed}`);
    }
    if (diameter !== null || cuttingSpeed !== null) setMachiningParameters({ d: null, vc: null });
  }, [feed, diameter, cuttingSpeed, update, setMachiningFeedPayload, setMachiningParameters]);
}
