import { InfoIcon } from '../../../shell/icons';

export function CaliperInfoBox() {
  return (
    <div className="flex gap-3 border border-border-card rounded-2xl p-3.5">
      <InfoIcon className="w-4 h-4 shrink-0 text-accent-cyan" />
      <div>
        <h3 className="font-semibold text-accent-cyan text-xs">
          Gerçek Kumpas Nasıl Çalışır? (Mitutoyo, Mahr, Insize vb.)
        </h3>
        <p className="text-[11px] text-text-secondary">
          USB veya Bluetooth veri kablosu olan dijital kumpaslar bilgisayara <b>Standart USB HID Klavye</b> olarak
          bağlanır. Kumpasın üzerindeki <b>&apos;DATA&apos;</b> tuşuna bastığınızda, ölçüm rakamı otomatik yazılıp{' '}
          <b>Enter</b> tuşuna basılır. Aşağıdaki kutu otomatik odaklıdır; kumpasınız varsa tuşa basmanız yeterlidir.
          Donanımınız yoksa sağdaki simülatör butonlarını kullanabilirsiniz!
        </p>
      </div>
    </div>
  );
}
