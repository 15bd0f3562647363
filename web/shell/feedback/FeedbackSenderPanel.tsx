import { LabelledField } from '../forms';
import { MessageIcon } from '../icons';
import { defaultOperatorName, developerContactAddress } from '../settings';
import { FormPanel } from '../ui/FormPanel';
import type { FeedbackForm } from './feedbackForm';
import { FeedbackTypeSelector } from './FeedbackTypeSelector';

interface Props {
  form: FeedbackForm;
  onChange: (form: FeedbackForm) => void;
}

/** The left panel: type, name and subject, with the developer contact at the bottom. */
export function FeedbackSenderPanel({ form, onChange }: Props) {
  return (
    <FormPanel
      icon={MessageIcon}
      title="Geri Bildirim & İletişim"
      letterSpacedTitle
      spacing="roomy"
      footer={
        <div className="flex flex-col gap-1 rounded-xl border p-3 text-xs text-text-secondary">
          <span className="font-semibold text-text-primary">Geliştirici İletişim:</span>
          <span className="select-all font-mono text-accent">{developerContactAddress}</span>
        </div>
      }
    >
      <FeedbackTypeSelector selected={form.type} onSelect={(type) => onChange({ ...form, type })} />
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
    </FormPanel>
  );
}
