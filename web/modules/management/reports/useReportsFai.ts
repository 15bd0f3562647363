import { useCallback, useState } from 'react';
import { exportFaiProtocolPdf } from '../../../documents';
import { announceDownload } from '../../../shell/announceDownload';
import type { DownloadOutcome } from '../../../shell/download';
import { reasonSentence } from '../../../shell/persistence/storageRefusal';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { useOneAtATime } from '../../../shell/ui/useOneAtATime';
import { defaultFaiChecklist, type FaiChecklistItem } from './faiChecklist';
import { headerFromMetadata, type ReportHeader } from './reportHeader';

const pdfFailedMessage = 'FAI PDF oluşturulurken hata meydana geldi.';
const downloadedMessage = 'Resmi FAI İlk Parça Onay Protokolü PDF olarak indirildi!';
const savedAndDownloadedMessage = 'Bilgiler kaydedildi ve FAI Raporu PDF olarak indirildi!';

/** The header texts (from the store at creation, not refreshed) and the checklist (never stored). */
export function useReportsFai() {
  const setReportMetadata = useAppStore((state) => state.setReportMetadata);
  const [header, setHeader] = useState(() => headerFromMetadata(useAppStore.getState().reportMetadata));
  const [checklist, setChecklist] = useState<readonly FaiChecklistItem[]>(defaultFaiChecklist);

  const updateHeader = useCallback(
    (changes: Partial<ReportHeader>) => setHeader((old) => ({ ...old, ...changes })),
    [],
  );
  const toggleFaiItem = useCallback(
    (id: number) =>
      setChecklist((items) => items.map((item) => (item.id === id ? { ...item, done: !item.done } : item))),
    [],
  );
  const setAllDone = useCallback(
    (done: boolean) => setChecklist((items) => items.map((item) => ({ ...item, done }))),
    [],
  );

  /** Stores the four texts exactly as typed; false when they will not be kept (they hold for this page only). */
  const saveReportHeader = useCallback(async (): Promise<boolean> => {
    const verdict = await setReportMetadata({ ...header });
    if (verdict.keeps) toast.success('Kurumsal rapor üst bilgileri başarıyla kaydedildi!');
    else
      toast.error(
        `Rapor üst bilgileri kaydedilemedi (yalnızca bu oturumda geçerli): ${reasonSentence(verdict.reason)}`,
      );
    return verdict.keeps;
  }, [header, setReportMetadata]);

  const exportProtocol = useCallback(async (): Promise<DownloadOutcome | null> => {
    try {
      return await exportFaiProtocolPdf(header, checklist);
    } catch {
      toast.error(pdfFailedMessage);
      return null;
    }
  }, [checklist, header]);

  const saveAndDownload = useCallback(async () => {
    const headerStored = await saveReportHeader();
    const outcome = await exportProtocol();
    // Say "saved" only of a header that was.
    if (outcome) announceDownload(outcome, headerStored ? savedAndDownloadedMessage : downloadedMessage);
  }, [exportProtocol, saveReportHeader]);
  const saveAndDownloadOnce = useOneAtATime(saveAndDownload);

  const downloadOnly = useCallback(async () => {
    const outcome = await exportProtocol();
    if (outcome) announceDownload(outcome, downloadedMessage);
  }, [exportProtocol]);

  return {
    header,
    updateHeader,
    checklist,
    toggleFaiItem,
    setAllDone,
    saveAndDownload: saveAndDownloadOnce.run,
    saving: saveAndDownloadOnce.running,
    downloadOnly,
  };
}
