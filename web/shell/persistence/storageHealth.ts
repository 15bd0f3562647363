// Whether local storage keeps a change. In the desktop host the web engine writes storage a moment
// later in another process and drops a failed write without a word (a read-only or full folder, a
// database file it may not write or lock), and the page's own copy shows the new value until the
// engine's refusal comes back. So the page asks the host, which tries the folder and the files
// itself, and reads the value back once the engine has answered, before it says a change is saved.
// In a plain browser there is no host to ask and the engine's own refusal is all there is.
import { refusalOf, StorageRefusal } from './storageRefusal';

export type StorageVerdict = { keeps: true } | { keeps: false; reason: string };

/** Placed into the page by the desktop host before the page starts. */
interface HostStorage {
  check(characters: number): Promise<unknown>;
}

const hostStorage = () => (window as { meridexStorage?: HostStorage }).meridexStorage;

const uncheckedStorageReason = 'depolama klasörü denetlenemedi';
const notKeptReason = 'yerel depolama yazılanı tutmadı';

function verdictOf(answer: unknown): StorageVerdict {
  const { keeps, reason } = (answer ?? {}) as { keeps?: unknown; reason?: unknown };
  if (keeps === true) return { keeps: true };
  return { keeps: false, reason: typeof reason === 'string' && reason !== '' ? reason : uncheckedStorageReason };
}

/** Asks the host whether a text of this many characters written now will be kept on disk. */
export async function checkStorage(characters: number): Promise<StorageVerdict> {
  const host = hostStorage();
  if (!host) return { keeps: true };
  return verdictOf(await host.check(characters).catch(() => undefined));
}

/** Resolves when the host says the write can be kept; otherwise rejects with its reason. */
export async function assureStorageKeeps(characters: number): Promise<void> {
  const verdict = await checkStorage(characters);
  if (!verdict.keeps) throw new StorageRefusal(verdict.reason);
}

/** Writes at once, or throws a StorageRefusal when the engine refuses (the quota). */
export function writeStoredText(key: string, text: string): void {
  try {
    localStorage.setItem(key, text);
  } catch (error) {
    throw refusalOf(error);
  }
}

// The web engine answers the page's storage requests in order, and a refused write comes back a
// few milliseconds after it was made (up to tens under load), taking the page's copy back. Once the
// engine has listed the page's databases it has answered every write made before.
async function engineAnswered(): Promise<void> {
  try {
    await indexedDB.databases();
  } catch {
    // A browser without the list (or without IndexedDB): a task later is the most there is.
    await new Promise((resolve) => setTimeout(resolve, 0));
  }
}

/** Whether the value written under `key` is still there once the engine has answered the write. */
export async function readsBack(key: string, text: string): Promise<boolean> {
  await engineAnswered();
  try {
    return localStorage.getItem(key) === text;
  } catch {
    return false;
  }
}

/**
 * Writes the text and resolves with whether it is kept: the host's check of this change and the
 * value read back must both say yes. Never throws; the engine's own refusal is a "no" too.
 */
export async function keepStoredText(key: string, text: string): Promise<StorageVerdict> {
  try {
    writeStoredText(key, text);
  } catch (error) {
    return { keeps: false, reason: refusalOf(error).reason };
  }
  const [verdict, readBack] = await Promise.all([checkStorage(text.length), readsBack(key, text)]);
  if (!verdict.keeps) return verdict;
  return readBack ? verdict : { keeps: false, reason: notKeptReason };
}

/** Writes, then reads the value back; rejects with a StorageRefusal when it was not kept. */
export async function writeAndReadBack(key: string, text: string): Promise<void> {
  writeStoredText(key, text);
  if (!(await readsBack(key, text))) throw new StorageRefusal(notKeptReason);
}
