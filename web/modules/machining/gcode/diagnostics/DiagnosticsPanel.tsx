import { memo, useMemo } from 'react';
import { AlertCircleIcon, CheckIcon, ShieldIcon } from '../../../../shell/icons';
import { buildDiagnostics } from './buildDiagnostics';
import type { FixId } from './diagnosticTexts';
import { DiagnosticRows } from './DiagnosticRows';
import type { AnalysisFindings } from './findingLists';

interface Props {
  findings: AnalysisFindings;
  /** The program the findings are of. */
  programText: string;
  onApplyFix: (fixId: FixId) => void;
  /** The fold state belongs to the workbench, so it outlives an emptied editor. */
  unfolded: boolean;
  onToggleFold: () => void;
}

/** The findings of the analysis as cards with their causes, remedies and one-click fixes. */
export const DiagnosticsPanel = memo(function DiagnosticsPanel({
  findings,
  programText,
  onApplyFix,
  unfolded,
  onToggleFold,
}: Props) {
  // Cards are listed only while the list is open: a program can give a message per line.
  const diagnostics = useMemo(
    () => (unfolded ? buildDiagnostics(findings, programText) : null),
    [unfolded, findings, programText],
  );
  const errorCount = findings.errors.length;
  const warningCount = findings.warnings.length;
  const clean = errorCount === 0 && warningCount === 0;

  return (
    <section aria-label="Tezgâh Teşhis & Hata Çözümü">
      <div className="flex items-center justify-between mb-1.5 text-[11px]">
        <span className="flex items-center gap-1.5 font-semibold text-text-primary">
          <ShieldIcon className="w-3.5 h-3.5 text-accent" />
          Tezgâh Teşhis & Hata Çözümü
        </span>
        <span className="font-mono text-text-secondary">
          {clean ? 'Temiz' : `${errorCount} Hata / ${warningCount} Uyarı`}
        </span>
      </div>
      {clean ? (
        <div className="flex items-center justify-between rounded-xl border border-border-card px-3 py-2 text-xs text-accent-green">
          <span className="flex items-center gap-1.5 font-semibold">
            <CheckIcon className="w-3.5 h-3.5" />
            Kusursuz Kod & Güvenli Strok
          </span>
          <span>0 Hata</span>
        </div>
      ) : (
        <div className="rounded-xl border border-border-card">
          <button
            type="button"
            aria-expanded={unfolded}
            className="w-full flex items-center justify-between px-3 py-2 text-xs"
            onClick={onToggleFold}
          >
            <span className="flex items-center gap-1.5 font-semibold text-text-primary">
              <AlertCircleIcon className={`w-3.5 h-3.5 ${errorCount > 0 ? 'text-accent-red' : 'text-accent-yellow'}`} />
              {errorCount > 0 ? `${errorCount} Kritik Hata Mevcut` : `${warningCount} Uyarı Mevcut`}
            </span>
            <span className="text-[11px] text-text-secondary">{unfolded ? 'Gizle ▲' : 'Çözümleri Gör ▼'}</span>
          </button>
          {diagnostics && <DiagnosticRows diagnostics={diagnostics} onApplyFix={onApplyFix} />}
        </div>
      )}
    </section>
  );
});
