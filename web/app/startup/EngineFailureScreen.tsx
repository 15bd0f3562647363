import { developerContactAddress } from '../../shell/settings';

/** Shown instead of the frame when the calculation engine cannot be loaded: nothing would work. */
export function EngineFailureScreen({ reason }: { reason: string }) {
  return (
    <div role="alert" className="flex h-screen w-screen items-center justify-center bg-bg-app p-6 text-text-primary">
      <div className="max-w-lg rounded-2xl border border-border-card bg-bg-card p-6 shadow-2xl">
        <h1 className="mb-3 text-lg font-bold text-accent-red">Hesap motoru yüklenemedi</h1>
        <p className="mb-3 text-sm">
          Zorv Meridex başlatılamadı. Programı kapatıp yeniden açın; sorun sürerse {developerContactAddress} adresine
          bildirin.
        </p>
        <p className="select-all break-words font-mono text-xs text-text-secondary">{reason}</p>
      </div>
    </div>
  );
}
