import { CloseIcon } from '../../../../shell/icons';

interface Props {
  search: string;
  onChange: (search: string) => void;
}

/** The search text as typed (not trimmed), with a clear button while it is not empty. */
export function SearchBox({ search, onChange }: Props) {
  return (
    <div className="relative w-56">
      <input
        type="text"
        aria-label="Arşivde ara"
        placeholder="Parça adı veya tarih ara..."
        autoComplete="off"
        spellCheck={false}
        value={search}
        onChange={(event) => onChange(event.target.value)}
        className="w-full bg-bg-entry border border-border-card rounded-xl px-3 py-1.5 pr-8 text-xs text-text-primary outline-none focus:border-accent"
      />
      {search !== '' ? (
        <button
          type="button"
          aria-label="Aramayı temizle"
          onClick={() => onChange('')}
          className="absolute right-2.5 top-2 text-text-secondary hover:text-text-primary"
        >
          <CloseIcon className="w-3.5 h-3.5" />
        </button>
      ) : null}
    </div>
  );
}
