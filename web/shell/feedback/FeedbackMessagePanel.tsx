import { CopyIcon, MailIcon } from '../icons';
import type { FeedbackForm } from './feedbackForm';

interface Props {
  form: FeedbackForm;
  onDescriptionChange: (description: string) => void;
  onCopy: () => void;
  onSend: () => void;
}

/** The right panel: the description and the two ways of passing it on. */
export function FeedbackMessagePanel({ form, onDescriptionChange, onCopy, onSend }: Props) {
  return (
    <section className="flex min-w-0 flex-1 flex-col rounded-2xl border bg-bg-card p-5 shadow-hairline">
      <div className="mb-3 flex items-center justify-between gap-3 border-b pb-3">
        <div className="min-w-0">
          <h2 className="text-base font-bold tracking-wide text-text-primary">Görüş, İstek veya Hata Bildirimi</h2>
          <p className="text-xs text-text-secondary">
            Uygulama deneyiminizi geliştirmek için doğrudan geliştirici ekibe iletiniz
          </p>
        </div>
        <span className="shrink-0 whitespace-nowrap rounded-full px-3 py-1 text-xs font-bold text-accent">
          {form.type}
        </span>
      </div>
      <textarea
        aria-label="Açıklama"
        rows={12}
        value={form.description}
        onChange={(event) => onDescriptionChange(event.target.value)}
        placeholder="Karşılaştığınız sorunu veya görmek istediğiniz yeni özelliği detaylarıyla buraya yazınız..."
        className="w-full flex-1 resize-none rounded-2xl border bg-bg-entry p-4 text-xs leading-relaxed text-text-primary outline-none focus:border-accent"
      />
      <div className="mt-3 flex flex-wrap justify-end gap-3 border-t pt-4">
        <button
          type="button"
          onClick={onCopy}
          className="flex items-center gap-2 whitespace-nowrap rounded-xl border bg-bg-entry px-4 py-2.5 text-xs font-semibold text-text-primary hover:border-accent"
        >
          <CopyIcon className="h-3.5 w-3.5 text-text-secondary" />
          Panoya Kopyala
        </button>
        <button
          type="button"
          onClick={onSend}
          className="flex items-center gap-2 whitespace-nowrap rounded-xl bg-accent px-5 py-2.5 text-xs font-bold text-white shadow-md hover:bg-accent-hover"
        >
          <MailIcon className="h-3.5 w-3.5 text-white" />
          E-posta Uygulamasıyla Gönder
        </button>
      </div>
    </section>
  );
}
