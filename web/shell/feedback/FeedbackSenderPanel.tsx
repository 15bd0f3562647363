import { LabelledField } from '../forms';
import { MessageIcon } from '../icons';
import { defaultOperatorName, developerContactAddress } from '../settings';
import type { FeedbackForm } from './feedbackForm';
import { FeedbackTypeSelector } from './FeedbackTypeSelector';

interface Props {
  form: FeedbackForm;
  onChange: (form: FeedbackForm) => void;
}

/** The left panel: type, name and subject, with the developer contact at the bottom. */
export function FeedbackSenderPanel({ form, onChange }: Props) {
  return (
    <section className="flex w-80 shrink-0 flex-col justify-between rounded-2xl border bg-bg-card p-4 shadow-sm">
      <div className="flex flex-col gap-4">
        <div className="flex items-center gap-2 border-b pb-2">
          <span className="flex h-7 w-7 items-center justify-center rounded-lg bg-bg-entry text-accent">
            <MessageIcon className="h-4 w-4" />
          </span>
          <h2 className="text-sm font-bold tracking-wide text-text-primary">Geri Bildirim &amp; İletişim</h2>
        </div>
        <div>
          <span className="mb-1 block text-[11px] font-semibold text-text-secondary">Bildirim Türü</span>
          <FeedbackTypeSelector selected={form.type} onSelect={(type) => onChange({ ...form, type })} />
        </div>
        <LabelledField
          label="Adınız / Firma (İsteğe Bağlı)"
          placeholder={`Örn: ${defaultOperatorName}`}
          value={form.name}
          onChange={(name) => onChange({ ...form, name })}
        />
        <LabelledField
          label="Konu Başlığı"
          placeholder="Örn: CNC freze tork hesabı önerisi"
          value={form.subject}
          onChange={(subject) => onChange({ ...form, subject })}
        />
      </div>
      <div className="flex flex-col gap-1 rounded-xl border p-3 text-xs text-text-secondary">
        <span className="font-semibold text-text-primary">Geliştirici İletişim:</span>
        <span className="select-all font-mono text-accent">{developerContactAddress}</span>
      </div>
    </section>
  );
}
