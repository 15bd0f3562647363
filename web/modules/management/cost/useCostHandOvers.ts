import { useEffect } from 'react';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import type { CostForm } from './costForm';

/** Applies a cost record reopened from the archive and the cycle time sent by the G-code workbench. */
export function useCostHandOvers(updateForm: (changes: Partial<CostForm>) => void): void {
  const costRestorePayload = useAppStore((state) => state.costRestorePayload);
  const setCostRestorePayload = useAppStore((state) => state.setCostRestorePayload);
  const cycleTimeMinutes = useAppStore((state) => state.gcodeCycleTimeMinutes);
  const setGcodeCycleTimeMinutes = useAppStore((state) => state.setGcodeCycleTimeMinutes);

  useEffect(() => {
    if (!costRestorePayload) return;
    const { electricityPrice, machinePowerKw } = costRestorePayload;
    updateForm({
      partName: costRestorePayload.partName,
      diameter: costRestorePayload.diameter,
      length: costRestorePayload.length,
      density: costRestorePayload.density,
      materialPrice: costRestorePayload.materialPrice,
      cycleTime: costRestorePayload.cycleTime,
      machineRate: costRestorePayload.machineRate,
      batchSize: costRestorePayload.batchSize,
      markup: costRestorePayload.markup,
      // Records saved before these fields existed keep the view's own values.
      ...(electricityPrice ? { electricityPrice } : {}),
      ...(machinePowerKw ? { machinePowerKw } : {}),
    });
    setCostRestorePayload(null);
    toast.success('Maliyet arşiv kaydı başarıyla yüklendi!');
  }, [costRestorePayload, setCostRestorePayload, updateForm]);

  useEffect(() => {
    if (cycleTimeMinutes === null) return;
    // Shortest decimal form: 0.48, 2.5, 3; a cycle time of 0 is applied like any other.
    const minutes = String(cycleTimeMinutes);
    updateForm({ cycleTime: minutes });
    setGcodeCycleTimeMinutes(null);
    toast.info(`İşleme süresi G-Kod simülasyonundan aktarıldı: ${minutes} dk`);
  }, [cycleTimeMinutes, setGcodeCycleTimeMinutes, updateForm]);
}
