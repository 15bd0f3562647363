import { useEffect } from 'react';
import { checkStorage } from '../persistence/storageHealth';
import { reasonSentence } from '../persistence/storageRefusal';
import { toast } from '../toast';

/** Says at start-up, once the toasts can show, when the storage folder cannot keep a change. */
export function useStorageNotice(): void {
  useEffect(() => {
    let shown = true;
    void checkStorage(0).then((verdict) => {
      if (shown && !verdict.keeps) {
        toast.error(`Bu oturumdaki değişiklikler kaydedilemeyecek: ${reasonSentence(verdict.reason)}`);
      }
    });
    return () => {
      shown = false;
    };
  }, []);
}
