import { useEffect } from 'react';
import { toast } from '../toast';
import { hostNoticeText, type HostNotice } from './hostNoticeText';

/** Placed into the page by the desktop host before the page starts. */
interface HostNotices {
  take(): Promise<unknown>;
}

const hostNotices = () => (window as { meridexHostNotices?: HostNotices }).meridexHostNotices;

const isNotice = (value: unknown): value is HostNotice =>
  typeof value === 'object' && value !== null && typeof (value as { kind?: unknown }).kind === 'string';

/** Says at start-up, once the toasts can show, what the host found or did before the page ran. */
export function useHostNotices(): void {
  useEffect(() => {
    const host = hostNotices();
    if (!host) return;
    // The host gives each notice once: a notice taken while the frame went away is still shown.
    void host.take().then((notices) => {
      for (const notice of Array.isArray(notices) ? notices.filter(isNotice) : []) {
        const text = hostNoticeText(notice);
        if (text !== undefined) toast.error(text);
      }
    });
  }, []);
}
