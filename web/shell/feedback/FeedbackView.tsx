import { useState } from 'react';
import { copyFeedbackToClipboard, sendFeedbackEmail } from './feedbackActions';
import { emptyFeedbackForm, type FeedbackForm } from './feedbackForm';
import { FeedbackMessagePanel } from './FeedbackMessagePanel';
import { FeedbackSenderPanel } from './FeedbackSenderPanel';

/** Feedback to the developers, by clipboard or mail; the form starts empty on every visit. */
export function FeedbackView() {
  const [form, setForm] = useState<FeedbackForm>(emptyFeedbackForm);
  return (
    <div className="flex h-full w-full gap-4 overflow-hidden p-4">
      <FeedbackSenderPanel form={form} onChange={setForm} />
      <FeedbackMessagePanel
        form={form}
        onDescriptionChange={(description) => setForm({ ...form, description })}
        onCopy={() => void copyFeedbackToClipboard(form)}
        onSend={() => void sendFeedbackEmail(form)}
      />
    </div>
  );
}
