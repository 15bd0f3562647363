// The one place that knows the toast library; views raise toasts only through this facade.
import { toast as sonnerToast } from 'sonner';

/** Each toast is one Turkish sentence, with no description or action. */
export const toast = {
  success(message: string): void {
    sonnerToast.success(message);
  },
  info(message: string): void {
    sonnerToast.info(message);
  },
  error(message: string): void {
    sonnerToast.error(message);
  },
};
