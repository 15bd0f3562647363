// Prints a record's document again from its stored result, with the report header of today.
import { exportQuotationPdf, exportSpcCertificatePdf, InvalidDocumentDataError } from '../../../documents';
import type { CapabilityResult, PartCostResult } from '../../../engine';
import { announceDownload } from '../../../shell/announceDownload';
import { errorText } from '../../../shell/errorText';
import type { ArchiveRecord } from '../../../shell/persistence/archive';
import type { ReportMetadata } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { textOf } from './archiveSearch';
import { storedData } from './restorePayloads';

function storedResult(record: ArchiveRecord): object | null {
  const result = storedData(record)?.result;
  return typeof result === 'object' && result !== null && !Array.isArray(result) ? result : null;
}

function failureMessage(error: unknown): string {
  // A stored result with a value that is not a number names the engine's fields; the user gets words.
  if (error instanceof InvalidDocumentDataError)
    return 'PDF oluşturma hatası: kaydın hesaplama sonucu eksik veya bozuk.';
  return `PDF oluşturma hatası: ${errorText(error)}`;
}

/** The certificate carries the record's title as lot and no chart; the quotation the stored part name. */
export async function reprintArchivePdf(record: ArchiveRecord, metadata: ReportMetadata): Promise<void> {
  const result = storedResult(record);
  if (!result || (record.type !== 'SPC' && record.type !== 'COST')) {
    toast.error('Bu kayıt için PDF verisi bulunamadı.');
    return;
  }
  try {
    if (record.type === 'SPC') {
      toast.info('Arşivlenmiş SPC raporu hazırlanıyor...');
      const lot = textOf(record.title);
      const outcome = await exportSpcCertificatePdf(result as CapabilityResult, { ...metadata, lot }, null);
      announceDownload(outcome, 'Resmi PDF Kalite Raporu indirildi!');
    } else {
      toast.info('Arşivlenmiş Teklif Formu hazırlanıyor...');
      announceDownload(
        await exportQuotationPdf(result as PartCostResult, metadata),
        'Resmi Teklif Mektubu PDF olarak indirildi!',
      );
    }
  } catch (error) {
    toast.error(failureMessage(error));
  }
}
