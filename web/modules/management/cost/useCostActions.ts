import { useCallback } from 'react';
import { exportQuotationPdf } from '../../../documents';
import { announceDownload } from '../../../shell/announceDownload';
import { errorText } from '../../../shell/errorText';
import { addArchiveRecord } from '../../../shell/persistence/archive';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { useOneAtATime } from '../../../shell/ui/useOneAtATime';
import { buildCostArchiveRecord } from './costArchiveRecord';
import { evaluateCostForm, type CostQuotation } from './costCalculation';
import type { CostForm } from './costForm';
import { quotationText } from './quotationText';

/**
 * Archive save, quotation PDF and clipboard text. Each prices the form as it stands, so a stored,
 * printed or copied quotation always matches its field texts; a refused form gives none of them.
 */
export function useCostActions(form: CostForm) {
  const reportMetadata = useAppStore((state) => state.reportMetadata);

  const currentQuotation = useCallback((): CostQuotation | null => {
    const evaluation = evaluateCostForm(form);
    if (!evaluation.ok) {
      toast.error(evaluation.refusal);
      return null;
    }
    return evaluation.result;
  }, [form]);

  const saveCostToArchive = useCallback(async () => {
    const quotation = currentQuotation();
    if (!quotation) return;
    try {
      await addArchiveRecord(buildCostArchiveRecord(quotation));
      toast.success('Maliyet analizi ve teklif başarıyla Arşive kaydedildi!');
    } catch (error) {
      toast.error(`Arşive kaydedilemedi: ${errorText(error)}`);
    }
  }, [currentQuotation]);
  const saveOnce = useOneAtATime(saveCostToArchive);

  const downloadQuotationPdf = useCallback(async () => {
    const quotation = currentQuotation();
    if (!quotation) return;
    try {
      announceDownload(
        await exportQuotationPdf(quotation.result, reportMetadata),
        'Resmi Teklif Mektubu PDF olarak indirildi!',
      );
    } catch {
      toast.error('Teklif PDF oluşturulurken hata meydana geldi.');
    }
  }, [currentQuotation, reportMetadata]);

  const copyQuotationAsText = useCallback(async () => {
    const quotation = currentQuotation();
    if (!quotation) return;
    try {
      await navigator.clipboard.writeText(quotationText(quotation.result, reportMetadata));
      toast.success('Teklif özeti panoya kopyalandı!');
    } catch {
      toast.error('Teklif özeti panoya kopyalanamadı.');
    }
  }, [currentQuotation, reportMetadata]);

  return {
    saveCostToArchive: saveOnce.run,
    saving: saveOnce.running,
    downloadQuotationPdf,
    copyQuotationAsText,
  };
}
