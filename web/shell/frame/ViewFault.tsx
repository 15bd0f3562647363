import { errorText } from '../errorText';
import { AlertCircleIcon, HomeIcon } from '../icons';
import { developerContactAddress } from '../settings';

/** What a view shows in place of itself after a program fault. */
export function ViewFault({ fault, onBackHome }: { fault: unknown; onBackHome: () => void }) {
  return (
    <div className="flex h-full w-full items-center justify-center overflow-y-auto bg-bg-app p-6 text-text-primary">
      <div role="alert" className="max-w-lg rounded-2xl border border-border-card bg-bg-card p-6 shadow-2xl">
        <h2 className="mb-3 flex items-center gap-2 text-base font-bold text-accent-red">
          <AlertCircleIcon className="h-5 w-5 shrink-0" />
          Bu görünümde bir program hatası oluştu
        </h2>
        <p className="mb-3 text-sm">
          Görünüm durduruldu; diğer modüller çalışmaya devam ediyor. Kenar çubuğundan başka bir modül seçebilir ya da
          ana sayfaya dönebilirsiniz. Sorun sürerse {developerContactAddress} adresine bildirin.
        </p>
        <p className="mb-4 select-all break-words font-mono text-xs text-text-secondary">{errorText(fault)}</p>
        <button
          type="button"
          onClick={onBackHome}
          className="flex items-center gap-1.5 rounded-xl bg-accent px-4 py-2 text-xs font-bold text-white shadow-md hover:bg-accent-hover"
        >
          <HomeIcon className="h-3.5 w-3.5" />
          Ana Sayfaya Dön
        </button>
      </div>
    </div>
  );
}
