import { useRef, type ChangeEvent } from 'react';
import { DownloadIcon, UploadIcon } from '../../../../shell/icons';

interface Props {
  onImport: (event: ChangeEvent<HTMLInputElement>) => void;
  onExport: () => void;
}

const buttonClass =
  'flex items-center gap-1.5 px-3 py-1.5 rounded-xl bg-bg-entry border border-border-card hover:border-accent text-xs font-semibold text-text-primary shadow-sm active:scale-95 transition';

/** "Yedek Yükle" opens the hidden file input; "Dışa Aktar" downloads the whole archive. */
export function BackupButtons({ onImport, onExport }: Props) {
  const fileInput = useRef<HTMLInputElement>(null);
  return (
    <>
      <input
        ref={fileInput}
        type="file"
        accept=".json"
        aria-label="Arşiv yedeği dosyası"
        className="hidden"
        onChange={onImport}
      />
      <button
        type="button"
        title="Daha önce kaydedilmiş JSON arşiv yedeğini içe aktar"
        className={buttonClass}
        onClick={() => fileInput.current?.click()}
      >
        <UploadIcon className="w-3.5 h-3.5 text-accent" />
        Yedek Yükle
      </button>
      <button
        type="button"
        title="Tüm arşivi JSON dosyası olarak bilgisayara indir"
        className={buttonClass}
        onClick={onExport}
      >
        <DownloadIcon className="w-3.5 h-3.5 text-accent" />
        Dışa Aktar
      </button>
    </>
  );
}
