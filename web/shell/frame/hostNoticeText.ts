// The sentences of what the desktop host has to tell the page as it starts (src/scripts/host_notices.js).

export interface HostNotice {
  kind: string;
  [text: string]: string;
}

const damaged = 'Yerel depolama dosyası hasarlı bulundu; arşiv ve ayarlar boş başladı.';

/** The toast for a notice of the host; nothing for a kind this page does not know. */
export function hostNoticeText(notice: HostNotice): string | undefined {
  switch (notice.kind) {
    case 'storageRescued':
      return `${damaged} Hasarlı dosya kurtarma kopyası olarak indirme klasörüne kaydedildi: ${notice.fileName}`;
    case 'storageKept':
      return `${damaged} Kurtarma kopyası indirme klasörüne yazılamadı (${notice.reason}); hasarlı dosya şurada saklandı: ${notice.keptAs}`;
    case 'storageAtRisk':
      return `${damaged} Kurtarma kopyası indirme klasörüne yazılamadı (${notice.reason}) ve hasarlı dosya yerinden alınamadı: ${notice.database}`;
    case 'pageRestarted':
      return 'Sayfa beklenmedik biçimde kapandı ve yeniden başlatıldı; son anda yapılan bir değişiklik kaybolmuş olabilir.';
    default:
      return undefined;
  }
}
