import { useCallback } from 'react';
import { toast } from '../../../shell/toast';
import { decodeMeasurementFile, parseMeasurementFileInSlices } from './measurementFile';

// A measurement list of 800,000 values fits in 8 MB; larger files would block the page for seconds.
const maxFileBytes = 8 * 1024 * 1024;

/** Reads a chosen measurement file into the measurement box; no analysis follows. */
export function useMeasurementFileImport(setMeasurementsText: (text: string) => void) {
  return useCallback(
    async (file: File) => {
      if (file.size > maxFileBytes) {
        toast.error('Ölçüm dosyası çok büyük (en fazla 8 MB).');
        return;
      }
      let text: string;
      try {
        text = decodeMeasurementFile(new Uint8Array(await file.arrayBuffer()));
      } catch {
        toast.error('Ölçüm dosyası okunamadı.');
        return;
      }
      if (text === '') return;
      const values = await parseMeasurementFileInSlices(text);
      if (values.length === 0) {
        toast.error('CSV dosyasında sayısal veri bulunamadı.');
        return;
      }
      setMeasurementsText(values.join('\n'));
      toast.success(`${values.length} adet veri CSV dosyasından yüklendi.`);
    },
    [setMeasurementsText],
  );
}
