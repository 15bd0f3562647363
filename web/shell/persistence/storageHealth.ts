// Whether local storage can keep a change. In the desktop host the web engine writes storage a
// moment later in another process and drops a failed write without a word (a read-only or full
// folder), so the page asks the host, which tries the folder itself, before it says a change is
// saved. In a plain browser there is no one to ask and the engine's own refusal is all there is.
import { refusalOf, StorageRefusal } from './storageRefusal';

export type StorageVerdict = { keeps: true } | { keeps: false; reason: string };

/** Placed into the page by the desktop host before the page starts. */
interface HostStorage {
  check(characters: number): Promise<unknown>;
}

const hostStorage = () => (window as { meridexStorage?: HostStorage }).meridexStorage;

// The host's last word when it was "no", for the writes that cannot wait for an answer (the theme).
const lastProblems = new WeakMap<HostStorage, string>();

function verdictOf(answer: unknown): StorageVerdict {
  const { keeps, reason } = (answer ?? {}) as { keeps?: unknown; reason?: unknown };
  if (keeps === true) return { keeps: true };
  return {
    keeps: false,
    reason: typeof reason === 'string' && reason !== '' ? reason : 'depolama klasörü denetlenemedi',
  };
}

/** Asks the host whether a text of this many characters written now will be kept on disk. */
export async function checkStorage(characters: number): Promise<StorageVerdict> {
  const host = hostStorage();
  if (!host) return { keeps: true };
  const verdict = verdictOf(await host.check(characters).catch(() => undefined));
  if (verdict.keeps) lastProblems.delete(host);
  else lastProblems.set(host, verdict.reason);
  return verdict;
}

/** Resolves when the host says the write can be kept; otherwise rejects with its reason. */
export async function assureStorageKeeps(characters: number): Promise<void> {
  const verdict = await checkStorage(characters);
  if (!verdict.keeps) throw new StorageRefusal(verdict.reason);
}

/**
 * Writes at once, or throws a StorageRefusal: while the host's last word was that storage cannot
 * keep a change, or when the engine refuses (the quota). A refusal of the first kind asks the host
 * again, so the next write sees a folder that became usable.
 */
export function writeStoredText(key: string, text: string): void {
  const host = hostStorage();
  const problem = host && lastProblems.get(host);
  if (problem !== undefined) {
    void checkStorage(text.length);
    throw new StorageRefusal(problem);
  }
  try {
    localStorage.setItem(key, text);
  } catch (error) {
    throw refusalOf(error);
  }
}
