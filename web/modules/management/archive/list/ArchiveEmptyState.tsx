import { FolderIcon } from '../../../../shell/icons';

/** What the list says when no record is shown; the choice depends on the search text alone. */
export function ArchiveEmptyState({ searching, onClearSearch }: { searching: boolean; onClearSearch: () => void }) {
  return (
    <div className="h-full flex flex-col items-center justify-center text-center p-8 rounded-2xl bg-bg-card border border-border-card">
      <span className="w-16 h-16 mb-3 rounded-2xl bg-bg-entry border border-border-card shadow-inner flex items-center justify-center">
        <FolderIcon className="w-8 h-8 text-accent opacity-40" />
      </span>
      <h3 className="mb-1 text-sm font-bold text-text-primary">
        {searching ? 'Aramaya Uygun Kayıt Bulunamadı' : 'Arşiviniz Henüz Boş'}
      </h3>
      <p className="mb-4 max-w-md text-xs text-text-secondary">
        {searching
          ? 'Lütfen farklı bir arama terimi deneyiniz veya filtreleri temizleyiniz.'
          : 'SPC Analizi ve Maliyet sekmelerinde yer alan "Arşive Kaydet" butonlarına basarak tüm hesaplamalarınızı, toleransları ve müşteri tekliflerinizi buraya arşivleyebilirsiniz.'}
      </p>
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
