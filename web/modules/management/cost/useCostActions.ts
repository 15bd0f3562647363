import { useCallback } from 'react';
import { exportQuotationPdf } from '../../../documents';
import { announceDownload } from '../../../shell/announceDownload';
import { addArchiveRecord } from '../../../shell/persistence/archive';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { useOneAtATime } from '../../../shell/ui/useOneAtATime';
import type { PartCostResult } from '../../../engine';
import { buildCostArchiveRecord } from './costArchiveRecord';
import { evaluateCostForm } from './costCalculation';
import type { CostForm } from './costForm';
import { quotationText } from './quotationText';

/** A storage refusal is a DOMException, which is not an Error everywhere. */
function errorMessage(error: unknown): string {
  const message = (error as { message?: unknown } | null)?.message;
  return typeof message === 'string' ? message : String(error);
}

/**
 * Archive save, quotation PDF and clipboard text. Save and PDF price the form as it stands, so a
 * stored or printed quotation always matches its field texts; a refused form stores and prints nothing.
 */
export function useCostActions(form: CostForm, shownResult: PartCostResult | null) {
  const reportMetadata = useAppStore((state) => state.reportMetadata);

  const currentResult = useCallback((): PartCostResult | null => {
    const evaluation = evaluateCostForm(form);
    if ('refusal' in evaluation) {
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
      toast.error(`Arşive kaydedilemedi: ${errorMessage(error)}`);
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
    if (!shownResult) {
      toast.error('Kopyalanacak bir teklif hesaplanmadı.');
      return;
    }
    try {
      await navigator.clipboard.writeText(quotationText(shownResult, reportMetadata));
      toast.success('Teklif özeti panoya kopyalandı!');
    } catch {
      toast.error('Teklif özeti panoya kopyalanamadı.');
    }
  }, [reportMetadata, shownResult]);

  return {
    saveCostToArchive: saveOnce.run,
    saving: saveOnce.running,
    downloadQuotationPdf,
    copyQuotationAsText,
  };
}
