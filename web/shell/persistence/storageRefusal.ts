// Why a change could not be kept, in the words the page shows after "Arşive kaydedilemedi: ".

/** The reason as the end of a sentence: "yerel depolama alanı dolu." */
export const reasonSentence = (reason: string) => (/[.!?]$/.test(reason) ? reason : `${reason}.`);

/** A write that storage refused, or would not have kept; the message is the reason as a sentence. */
export class StorageRefusal extends Error {
  constructor(readonly reason: string) {
    super(reasonSentence(reason));
    this.name = 'StorageRefusal';
  }
}

export const storageFullReason = 'yerel depolama alanı dolu';

/** The web engine's refusal of a write (its message is English) as a refusal in Turkish. */
export function refusalOf(error: unknown): StorageRefusal {
  if (error instanceof StorageRefusal) return error;
  const name = (error as { name?: unknown } | null)?.name;
  // Firefox names the quota error differently; WebKit and Chromium use the standard name.
  if (name === 'QuotaExceededError' || name === 'NS_ERROR_DOM_QUOTA_REACHED')
    return new StorageRefusal(storageFullReason);
  if (name === 'SecurityError') return new StorageRefusal('yerel depolama bu sayfaya kapalı');
  return new StorageRefusal('yerel depolama yazmayı reddetti');
}
