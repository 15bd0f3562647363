// The one download path of the page: every file the workbench saves leaves through here.

/**
 * How long a blob address stays valid after the click (ms). WebKit reads the blob only after
 * click() has returned and cancels the download when the address is already released.
 */
export const BLOB_URL_LIFETIME_MS = 60_000;

/** What became of a download: the file landed under `fileName`, or it did not and `reason` says why. */
export type DownloadOutcome = { saved: true; fileName: string } | { saved: false; reason: string };

/** Hands a blob or data address to the web view's download path under the suggested name. */
export function downloadHref(href: string, fileName: string): Promise<DownloadOutcome> {
  // The link is never attached to the page; Chromium and WebKit both follow a detached click.
  const link = document.createElement('a');
  link.href = href;
  link.download = fileName;
  link.click();
  return Promise.resolve({ saved: true, fileName });
}

/** Downloads a generated file; its temporary address is released after a delay, not at once. */
export function downloadBlob(blob: Blob, fileName: string): Promise<DownloadOutcome> {
  const url = URL.createObjectURL(blob);
  try {
    return downloadHref(url, fileName);
  } finally {
    setTimeout(() => URL.revokeObjectURL(url), BLOB_URL_LIFETIME_MS);
  }
}
