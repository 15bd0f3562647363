import { developerContactAddress } from '../settings';

/** Not a link: the address is only shown, and selected whole by a click for copying. */
export function DeveloperContact({ expanded }: { expanded: boolean }) {
  return (
    <div title={`İletişim: ${developerContactAddress}`} className="flex items-center gap-2.5 rounded-xl px-3 py-2.5">
      <span className="h-2 w-2 shrink-0 rounded-full bg-accent-green" />
      {expanded && (
        <span className="select-all truncate font-mono text-[11px] text-text-secondary">{developerContactAddress}</span>
      )}
    </div>
  );
}
