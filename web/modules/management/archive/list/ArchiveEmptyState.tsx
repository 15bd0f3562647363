import { FolderIcon } from '../../../../shell/icons';

interface ArchiveEmptyStateProps {
  searching: boolean;
  /** The stored archive could not be read: it is not empty, only not shown. */
  unreadable: boolean;
  /** The rescue file that holds the unreadable archive, once it landed. */
  rescueFile?: string;
  onClearSearch: () => void;
}

const newArchiveText = 'yeni bir kayıt ya da yedek yükleme onun yerine yeni bir arşiv başlatır.';

function emptyText({ searching, unreadable, rescueFile }: Omit<ArchiveEmptyStateProps, 'onClearSearch'>) {
  if (searching) {
    return {
      title: 'Aramaya Uygun Kayıt Bulunamadı',
      text: 'Lütfen farklı bir arama terimi deneyiniz veya filtreleri temizleyiniz.',
    };
  }
  if (unreadable) {
    return {
      title: 'Kayıtlı Arşiv Okunamıyor',
      text:
        rescueFile === undefined
          ? `Yerel depolamadaki arşiv okunamadığı için kayıtları gösterilemiyor. Okunamayan arşiv, üzerine yazılmadan önce indirme klasörüne kurtarma dosyası (hlv_arsiv_kurtarma_….json) olarak kaydedilir; ${newArchiveText}`
          : `Yerel depolamadaki arşiv okunamadığı için kayıtları gösterilemiyor. Okunamayan arşiv indirme klasörüne ${rescueFile} adıyla kaydedildi; ${newArchiveText}`,
    };
  }
  return {
    title: 'Arşiviniz Henüz Boş',
    text: 'SPC Analizi ve Maliyet sekmelerinde yer alan "Arşive Kaydet" butonlarına basarak tüm hesaplamalarınızı, toleransları ve müşteri tekliflerinizi buraya arşivleyebilirsiniz.',
  };
}

/** What the list says when no record is shown: a search without a match, an unreadable archive, or none yet. */
export function ArchiveEmptyState({ searching, unreadable, rescueFile, onClearSearch }: ArchiveEmptyStateProps) {
  const { title, text } = emptyText({ searching, unreadable, rescueFile });
  return (
    <div className="h-full flex flex-col items-center justify-center text-center p-8 rounded-2xl bg-bg-card border border-border-card">
      <span className="w-16 h-16 mb-3 rounded-2xl bg-bg-entry border border-border-card shadow-inner flex items-center justify-center">
        <FolderIcon className="w-8 h-8 text-accent opacity-40" />
      </span>
      <h3 className="mb-1 text-sm font-bold text-text-primary">{title}</h3>
      <p className="mb-4 max-w-md text-xs text-text-secondary">{text}</p>
      {searching ? (
        <button
          type="button"
          onClick={onClearSearch}
          className="px-3 py-1.5 rounded-xl bg-accent text-white text-xs font-bold"
        >
          Filtreyi Temizle
        </button>
      ) : null}
    </div>
  );
}
