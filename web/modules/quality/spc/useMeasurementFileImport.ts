import { useCallback, useEffect, useRef } from 'react';
import { toast } from '../../../shell/toast';
import { documentFromLines, type TextDocument } from '../../../shell/ui/textEditor/textDocument';
import { decodeMeasurementFile, parseMeasurementFile } from './measurementFile';

// A measurement list of 800,000 values fits in 8 MB; the box holds more, but a file beyond that is
// rather a wrong file than a list.
const maxFileBytes = 8 * 1024 * 1024;

/**
 * Reads a chosen measurement file into the measurement box; no analysis follows. The file is read
 * in slices while the page goes on; a later choice replaces an import still running, and leaving
 * the view drops it.
 */
export function useMeasurementFileImport(setMeasurements: (doc: TextDocument) => void) {
  const latestImport = useRef(0);
  useEffect(
    () => () => {
      latestImport.current += 1;
    },
    [],
  );

  return useCallback(
    async (file: File) => {
      const thisImport = ++latestImport.current;
      const superseded = () => thisImport !== latestImport.current;
      if (file.size > maxFileBytes) {
        toast.error('Ölçüm dosyası çok büyük (en fazla 8 MB).');
        return;
      }
      let text: string;
      try {
        text = decodeMeasurementFile(new Uint8Array(await file.arrayBuffer()));
      } catch {
        if (!superseded()) toast.error('Ölçüm dosyası okunamadı.');
        return;
      }
      if (text === '' || superseded()) return;
      const values = await parseMeasurementFile(text);
      if (superseded()) return;
      if (values.length === 0) {
        toast.error('CSV dosyasında sayısal veri bulunamadı.');
        return;
      }
      setMeasurements(documentFromLines(values));
      toast.success(`${values.length} adet veri CSV dosyasından yüklendi.`);
    },
    [setMeasurements],
  );
}
