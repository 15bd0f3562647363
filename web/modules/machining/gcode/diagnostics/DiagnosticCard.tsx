import { AlertCircleIcon, LightningIcon } from '../../../../shell/icons';
import type { GcodeDiagnostic } from './buildDiagnostics';
import type { FixId } from './diagnosticTexts';

interface Props {
  diagnostic: GcodeDiagnostic;
  onApplyFix: (fixId: FixId) => void;
}

export function DiagnosticCard({ diagnostic, onApplyFix }: Props) {
  const { fixId, fixLabel } = diagnostic;
  const tone = diagnostic.type === 'error' ? 'text-accent-red' : 'text-accent-yellow';
  return (
    <li className="rounded-xl border border-border-card p-2.5 text-xs">
      <div className="flex items-start justify-between gap-2 mb-1.5">
        <span className={`flex items-center gap-1.5 font-bold ${tone}`}>
          <AlertCircleIcon className="w-3.5 h-3.5 shrink-0" />
          {diagnostic.title}
        </span>
        {fixId && (
          <button
            type="button"
            title="Bu hatayı koda otomatik uygula"
            className="shrink-0 flex items-center gap-1 px-2 py-1 rounded-lg bg-accent text-white font-bold text-[10px]"
            onClick={() => onApplyFix(fixId)}
          >
            <LightningIcon className="w-3 h-3" />
            {fixLabel}
          </button>
        )}
      </div>
      <p className="mb-1.5">
        <strong className="text-text-primary">Neden Oldu? </strong>
        <span className="text-text-secondary">{diagnostic.why}</span>
      </p>
      <p className="rounded-lg border border-border-card p-2">
        <strong className="text-accent-cyan">Nasıl Düzeltilir? </strong>
        <span className="text-text-primary">{diagnostic.howToFix}</span>
      </p>
    </li>
  );
}
