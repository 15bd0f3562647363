// The one download path of the page: every file the workbench saves leaves through here.
import { safeDownloadName } from './downloadName';

/**
 * How long a blob address stays valid after the click (ms). WebKit reads the blob only after
 * click() has returned and cancels the download when the address is already released.
 */
export const BLOB_URL_LIFETIME_MS = 60_000;

/** What became of a download: the file landed under `fileName`, or it did not and `reason` says why. */
export type DownloadOutcome = { saved: true; fileName: string } | { saved: false; reason: string };

/** The desktop host's download channel, placed into the page by the host before the page starts. */
interface HostDownloads {
  save(source: Blob | string, fileName: string): Promise<DownloadOutcome>;
}

function hostDownloads(): HostDownloads | undefined {
  return (window as { meridexDownloads?: HostDownloads }).meridexDownloads;
}

// In a plain browser the outcome is not known: the link is clicked and the download counted as saved.
function clickDetachedLink(href: string, fileName: string): Promise<DownloadOutcome> {
  // The link is never attached to the page; Chromium and WebKit both follow a detached click.
  const link = document.createElement('a');
  link.href = href;
  link.download = fileName;
  link.click();
  return Promise.resolve({ saved: true, fileName });
}

/** Saves what a blob or data address holds under the suggested name; in the host, once it is on disk. */
export function downloadHref(href: string, fileName: string): Promise<DownloadOutcome> {
  const name = safeDownloadName(fileName);
  const host = hostDownloads();
  return host ? host.save(href, name) : clickDetachedLink(href, name);
}

/** Saves a generated file; in a plain browser its temporary address is released after a delay. */
export function downloadBlob(blob: Blob, fileName: string): Promise<DownloadOutcome> {
  const name = safeDownloadName(fileName);
  const host = hostDownloads();
  if (host) return host.save(blob, name);
  const url = URL.createObjectURL(blob);
  try {
    return clickDetachedLink(url, name);
  } finally {
    setTimeout(() => URL.revokeObjectURL(url), BLOB_URL_LIFETIME_MS);
  }
}
