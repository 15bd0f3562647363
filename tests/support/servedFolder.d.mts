import type { BrowserContext } from 'playwright-core';

export interface ServedFolder {
  files: Map<string, Buffer>;
  pagePath: string;
  fallbackToPage: boolean;
}

export interface ServedFolderOptions {
  /** The page whose referenced files must all be there; default index.html. */
  page?: string;
  /** URL path the folder is served under, starting and ending with "/"; default "/". */
  prefix?: string;
  /** Unknown paths answer with the page (as the host does) instead of 404. */
  fallbackToPage?: boolean;
}

export function readServedFolder(folder: string, options?: ServedFolderOptions): Promise<ServedFolder>;

export function answer(served: ServedFolder, pathname: string): { status: number; body: Buffer; contentType: string };

export function routeServedFolder(context: BrowserContext, origin: string, served: ServedFolder): Promise<void>;

export function serveOverHttp(
  served: ServedFolder,
): Promise<{ origin: string; pageUrl: string; close: () => Promise<void> }>;
