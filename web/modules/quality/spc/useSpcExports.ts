import { useCallback, type RefObject } from 'react';
import { exportElementPng, exportSpcCertificatePdf, spcChartPngName } from '../../../documents';
import { announceDownload } from '../../../shell/announceDownload';
import { errorText } from '../../../shell/errorText';
import { addArchiveRecord } from '../../../shell/persistence/archive';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { useOneAtATime } from '../../../shell/ui/useOneAtATime';
import { buildSpcArchiveRecord } from './spcArchiveRecord';
import type { useSpcAnalysis } from './useSpcAnalysis';

/** Archive save, chart PNG and quality certificate of the SPC view. */
export function useSpcExports(spc: ReturnType<typeof useSpcAnalysis>, chartRef: RefObject<HTMLDivElement | null>) {
  const reportMetadata = useAppStore((s) => s.reportMetadata);
  const { formRef, resultsForCurrentForm } = spc;

  const saveToArchive = useCallback(async () => {
    const results = await resultsForCurrentForm();
    if (!results) return;
    try {
      await addArchiveRecord(buildSpcArchiveRecord(formRef.current, results.capability));
      toast.success('SPC Analizi başarıyla Arşive kaydedildi!');
    } catch (error) {
      toast.error(`Arşive kaydedilemedi: ${errorText(error)}`);
    }
  }, [formRef, resultsForCurrentForm]);
  const saveOnce = useOneAtATime(saveToArchive);

  const exportChartPng = useCallback(async () => {
    try {
      if (!chartRef.current) throw new Error('Grafik bulunamadı.');
      const outcome = await exportElementPng(chartRef.current, spcChartPngName(formRef.current.partName));
      announceDownload(outcome, 'SPC Grafiği PNG olarak indirildi!');
    } catch {
      toast.error('Görsel kaydedilemedi.');
    }
  }, [chartRef, formRef]);

  const downloadCertificate = useCallback(async () => {
    const results = await resultsForCurrentForm();
    if (!results) return;
    toast.info('PDF Kalite Raporu hazırlanıyor...');
    try {
      const metadata = { ...reportMetadata, lot: formRef.current.partName };
      const outcome = await exportSpcCertificatePdf(results.capability, metadata, chartRef.current);
      announceDownload(outcome, 'Resmi PDF Kalite Raporu indirildi!');
    } catch {
      toast.error('PDF oluşturulurken bir hata meydana geldi.');
    }
  }, [chartRef, formRef, reportMetadata, resultsForCurrentForm]);

  return { saveToArchive: saveOnce.run, saving: saveOnce.running, exportChartPng, downloadCertificate };
}
