const utcDay = (now: Date) => now.toISOString().slice(0, 10);

/** "hlv_arsiv_yedek_YYYY-MM-DD.json" with the date in UTC, not local time. */
export function archiveBackupFileName(now: Date): string {
  return `hlv_arsiv_yedek_${utcDay(now)}.json`;
}

/** "hlv_arsiv_kurtarma_YYYY-MM-DD.json": the unreadable stored text, kept before it is replaced. */
export function archiveRescueFileName(now: Date): string {
  return `hlv_arsiv_kurtarma_${utcDay(now)}.json`;
}
