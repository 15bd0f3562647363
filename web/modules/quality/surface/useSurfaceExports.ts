// The safe feed handed to cutting data, and the profile chart saved as a PNG.
import { useCallback, type RefObject } from 'react';
import { exportElementPng, surfaceProfilePngName } from '../../../documents';
import { announceDownload } from '../../../shell/announceDownload';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { safeFeedAtThreeDecimals } from './surfaceCalculation';

export function useSurfaceExports(chartRef: RefObject<HTMLDivElement | null>) {
  const setMachiningFeedPayload = useAppStore((state) => state.setMachiningFeedPayload);
  const setActiveTab = useAppStore((state) => state.setActiveTab);

  const sendFeedToMachining = useCallback(
    (maxFeedForTargetRa: number) => {
      const feed = safeFeedAtThreeDecimals(maxFeedForTargetRa);
      setMachiningFeedPayload(feed);
      toast.success(`Güvenli ilerleme (f=${feed.toFixed(3)}) Kesme sekmesine aktarıldı!`);
      setActiveTab('MACHINING');
    },
    [setMachiningFeedPayload, setActiveTab],
  );

  const exportProfilePng = useCallback(
    async (raUm: number | null) => {
      const chart = chartRef.current;
      if (!chart) return;
      try {
        announceDownload(
          await exportElementPng(chart, surfaceProfilePngName(raUm)),
          'Yüzey profili grafiği PNG olarak indirildi!',
        );
      } catch {
        toast.error('Görsel kaydedilemedi.');
      }
    },
    [chartRef],
  );

  return { sendFeedToMachining, exportProfilePng };
}
