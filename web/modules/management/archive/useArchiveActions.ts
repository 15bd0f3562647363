import { useCallback, type ChangeEvent } from 'react';
import {
  deleteArchiveRecord,
  exportArchiveBackup,
  hasUsableId,
  importArchiveBackup,
  type ArchiveRecord,
} from '../../../shell/persistence/archive';
import { errorText } from '../../../shell/errorText';
import { StorageRefusal } from '../../../shell/persistence/storageRefusal';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { reprintArchivePdf } from './archiveReprint';
import { textOf } from './archiveSearch';
import { costRestorePayloadOf, spcRestorePayloadOf, storedData } from './restorePayloads';

/** Far beyond what local storage holds (about 5 million characters); a larger file is not read at all. */
const maxBackupBytes = 64 * 1024 * 1024;
const refusedBackupMessage = 'Geçersiz veya bozuk arşiv JSON dosyası.';

/** Reopen, re-print, delete, and the backup's import and export; `records` is the list as loaded. */
export function useArchiveActions(records: readonly ArchiveRecord[], reloadArchive: () => void) {
  const setActiveTab = useAppStore((state) => state.setActiveTab);
  const setSpcRestorePayload = useAppStore((state) => state.setSpcRestorePayload);
  const setCostRestorePayload = useAppStore((state) => state.setCostRestorePayload);

  const restoreArchiveRecord = useCallback(
    (record: ArchiveRecord) => {
      const data = storedData(record);
      const title = `"${textOf(record.title)}"`;
      // The payload goes first, so the receiving view finds it when it is created.
      if (record.type === 'SPC' && data) {
        setSpcRestorePayload(spcRestorePayloadOf(record, data));
        toast.success(`${title} SPC sekmesine geri yüklendi!`);
        setActiveTab('SPC');
      } else if (record.type === 'COST' && data) {
        setCostRestorePayload(costRestorePayloadOf(record, data));
        toast.success(`${title} Maliyet sekmesine geri yüklendi!`);
        setActiveTab('COST');
      } else {
        toast.error('Bu kayıt doğrudan geri yüklenemiyor.');
      }
    },
    [setActiveTab, setCostRestorePayload, setSpcRestorePayload],
  );

  const reprint = useCallback(
    (record: ArchiveRecord) => reprintArchivePdf(record, useAppStore.getState().reportMetadata),
    [],
  );

  const confirmDeleteArchiveRecord = useCallback(
    async (record: ArchiveRecord) => {
      const title = textOf(record.title);
      if (!window.confirm(`"${title}" kaydını arşivden silmek istediğinize emin misiniz?`)) return;
      // A record stored without a usable id goes by its place in the list the user saw.
      const target = hasUsableId(record) ? { id: record.id } : { place: records.indexOf(record), record };
      try {
        const { removed } = await deleteArchiveRecord(target);
        reloadArchive();
        if (removed > 0) toast.success('Kayıt arşivden silindi.');
        else toast.error('Kayıt silinemedi: kayıt arşivde bulunamadı.');
      } catch (error) {
        // The stored archive is unchanged.
        toast.error(`Kayıt silinemedi: ${errorText(error)}`);
      }
    },
    [records, reloadArchive],
  );

  const importBackupFromFile = useCallback(
    async (event: ChangeEvent<HTMLInputElement>) => {
      const input = event.currentTarget;
      const file = input.files?.[0];
      if (!file) return;
      try {
        if (file.size > maxBackupBytes) {
          toast.error(refusedBackupMessage);
          return;
        }
        const count = await importArchiveBackup(await file.text());
        reloadArchive();
        toast.success(`${count} adet kayıt başarıyla içe aktarıldı!`);
      } catch (error) {
        // The archive is unchanged. A sound file that storage cannot keep is not called broken.
        const cause = (error as { cause?: unknown } | null)?.cause;
        toast.error(cause instanceof StorageRefusal ? `Arşive kaydedilemedi: ${cause.message}` : refusedBackupMessage);
      } finally {
        // The same file can be chosen again.
        input.value = '';
      }
    },
    [reloadArchive],
  );

  const exportBackup = useCallback(async () => {
    try {
      const outcome = await exportArchiveBackup();
      if (!outcome.saved) toast.error(`Dosya kaydedilemedi: ${outcome.reason}`);
    } catch (error) {
      toast.error(`Dosya kaydedilemedi: ${errorText(error)}`);
    }
  }, []);

  return { restoreArchiveRecord, reprint, confirmDeleteArchiveRecord, importBackupFromFile, exportBackup };
}
