/** The three kinds of feedback, in selector order; the value is the visible text. */
export const feedbackTypes = ['Yeni Özellik', 'Hata Bildirimi', 'Genel Görüş'] as const;

export type FeedbackType = (typeof feedbackTypes)[number];

/** The form's texts exactly as typed: nothing is trimmed when they are used. */
export interface FeedbackForm {
  type: FeedbackType;
  name: string;
  subject: string;
  description: string;
}

export const emptyFeedbackForm: FeedbackForm = { type: 'Yeni Özellik', name: '', subject: '', description: '' };

/** Both actions need a description with something in it besides blanks. */
export function hasDescription(form: FeedbackForm): boolean {
  return form.description.trim() !== '';
}
