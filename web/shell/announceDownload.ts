import type { DownloadOutcome } from './download';
import { toast } from './toast';

/** The success toast once the file has landed; otherwise the reason it did not. */
export function announceDownload(outcome: DownloadOutcome, successMessage: string): void {
  if (outcome.saved) toast.success(successMessage);
  else toast.error(`Dosya kaydedilemedi: ${outcome.reason}`);
}
