// The toast that follows a download: success only once the file landed.
import type { DownloadOutcome } from './download';
import { toast } from './toast';

export function downloadFailedMessage(reason: string): string {
  return `Dosya kaydedilemedi: ${reason}`;
}

/** Shows `successMessage` when the file was saved, else why it was not; true when saved. */
export function toastDownloadOutcome(outcome: DownloadOutcome, successMessage: string): boolean {
  if (outcome.saved) toast.success(successMessage);
  else toast.error(downloadFailedMessage(outcome.reason));
  return outcome.saved;
}
