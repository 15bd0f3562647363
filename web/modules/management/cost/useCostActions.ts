import { useCallback } from 'react';
import { exportQuotationPdf } from '../../../documents';
import { announceDownload } from '../../../shell/announceDownload';
import { errorText } from '../../../shell/errorText';
import { addArchiveRecord } from '../../../shell/persistence/archive';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { useOneAtATime } from '../../../shell/ui/useOneAtATime';
import type { PartCostResult } from '../../../engine';
import { buildCostArchiveRecord } from './costArchiveRecord';
import { evaluateCostForm } from './costCalculation';
import type { CostForm } from './costForm';
import { quotationText } from './quotationText';

/**
 * Archive save, quotation PDF and clipboard text. Each prices the form as it stands, so a stored,
 * printed or copied quotation always matches its field texts; a refused form gives none of them.
 */
export function useCostActions(form: CostForm) {
  const reportMetadata = useAppStore((state) => state.reportMetadata);

  const currentResult = useCallback((): PartCostResult | null => {
    const evaluation = evaluateCostForm(form);
    if (!evaluation.ok) {
      toast.error(evaluation.refusal);
      return null;
    }
    return evaluation.result;
  }, [form]);

  const saveCostToArchive = useCallback(async () => {
    const result = currentResult();
    if (!result) return;
    try {
      await addArchiveRecord(buildCostArchiveRecord(form, result));
      toast.success('Maliyet analizi ve teklif başarıyla Arşive kaydedildi!');
    } catch (error) {
      toast.error(`Arşive kaydedilemedi: ${errorText(error)}`);
    }
  }, [currentResult, form]);
  const saveOnce = useOneAtATime(saveCostToArchive);

  const downloadQuotationPdf = useCallback(async () => {
    const result = currentResult();
    if (!result) return;
    try {
      announceDownload(await exportQuotationPdf(result, reportMetadata), 'Resmi Teklif Mektubu PDF olarak indirildi!');
    } catch {
      toast.error('Teklif PDF oluşturulurken hata meydana geldi.');
    }
  }, [currentResult, reportMetadata]);

  const copyQuotationAsText = useCallback(async () => {
    const result = currentResult();
    if (!result) return;
    try {
      await navigator.clipboard.writeText(quotationText(result, reportMetadata));
      toast.success('Teklif özeti panoya kopyalandı!');
    } catch {
      toast.error('Teklif özeti panoya kopyalanamadı.');
    }
  }, [currentResult, reportMetadata]);

  return {
    saveCostToArchive: saveOnce.run,
    saving: saveOnce.running,
    downloadQuotationPdf,
    copyQuotationAsText,
  };
}
