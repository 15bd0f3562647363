import { useEffect } from 'react';
import { rescueUnreadableArchiveAtStart } from '../persistence/archive';
import { checkStorage } from '../persistence/storageHealth';
import { reasonSentence } from '../persistence/storageRefusal';
import { toast } from '../toast';

/**
 * Says at start-up, once the toasts can show, when storage cannot keep a change, and saves a
 * stored archive that cannot be read as a rescue file then, before the user looks for it.
 */
export function useStorageNotice(): void {
  useEffect(() => {
    let shown = true;
    void checkStorage(0).then((verdict) => {
      if (shown && !verdict.keeps) {
        toast.error(`Bu oturumdaki değişiklikler kaydedilemeyecek: ${reasonSentence(verdict.reason)}`);
      }
    });
    void rescueUnreadableArchiveAtStart();
    return () => {
      shown = false;
    };
  }, []);
}
