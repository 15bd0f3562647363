/** "hlv_arsiv_yedek_YYYY-MM-DD.json" with the date in UTC, not local time. */
export function archiveBackupFileName(now: Date): string {
  return `hlv_arsiv_yedek_${now.toISOString().slice(0, 10)}.json`;
}
