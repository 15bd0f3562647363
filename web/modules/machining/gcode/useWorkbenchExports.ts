// The view's outputs: the program file, the plot image and the cycle time for costing.
import { useCallback, type RefObject } from 'react';
import { exportElementPng } from '../../../documents';
import { downloadBlob } from '../../../shell/download';
import { announceDownload } from '../../../shell/announceDownload';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { cycleTimeMinutes, cycleTimeShowable, minutesText } from './gcodeFormat';

export const cycleTimeNotFiniteToast =
  'İşleme süresi hesaplanamadı: programdaki çok büyük bir değer süreyi belirsiz kılıyor.';

export function useWorkbenchExports(plotRef: RefObject<HTMLDivElement | null>) {
  const setGcodeCycleTimeMinutes = useAppStore((s) => s.setGcodeCycleTimeMinutes);
  const setActiveTab = useAppStore((s) => s.setActiveTab);

  const downloadProgramFile = useCallback(async (text: string) => {
    // The editor's text exactly as typed, also when empty.
    const outcome = await downloadBlob(new Blob([text], { type: 'text/plain;charset=utf-8' }), 'program.nc');
    announceDownload(outcome, 'G-Kod dosyası (.nc) başarıyla indirildi!');
  }, []);

  const exportToolpathPng = useCallback(async () => {
    const plot = plotRef.current;
    if (!plot) return;
    try {
      const outcome = await exportElementPng(plot, 'cnc_takim_yolu');
      announceDownload(outcome, 'Takım yolu grafiği PNG olarak indirildi!');
    } catch {
      toast.error('Görsel kaydedilemedi.');
    }
  }, [plotRef]);

  const sendCycleTimeToCost = useCallback(
    (estimatedTimeSeconds: number) => {
      // A coordinate beyond the float range leaves no time to hand over (costing must not get NaN),
      // and minutes of 1e21 and above would land in the cost form as "1e+21".
      if (!cycleTimeShowable(estimatedTimeSeconds)) {
        toast.error(cycleTimeNotFiniteToast);
        return;
      }
      setGcodeCycleTimeMinutes(cycleTimeMinutes(estimatedTimeSeconds));
      toast.success(`İşleme süresi (${minutesText(estimatedTimeSeconds)} dk) Maliyet sekmesine aktarıldı!`);
      setActiveTab('COST');
    },
    [setGcodeCycleTimeMinutes, setActiveTab],
  );

  return { downloadProgramFile, exportToolpathPng, sendCycleTimeToCost };
}
