import type { ThemeOption } from './themeOptions';

interface ThemeOptionButtonProps {
  option: ThemeOption;
  current: boolean;
  onChoose: () => void;
}

export function ThemeOptionButton({ option, current, onChoose }: ThemeOptionButtonProps) {
  const look = current
    ? 'bg-accent text-white shadow-md'
    : 'text-text-secondary hover:bg-bg-entry hover:text-text-primary';
  return (
    <button
      type="button"
      aria-pressed={current}
      onClick={onChoose}
      className={`flex items-center gap-2 whitespace-nowrap rounded-xl px-3 py-1.5 text-xs font-medium transition-all duration-150 ${look}`}
    >
      <span
        className="h-2.5 w-2.5 rounded-full border"
        style={{ backgroundColor: option.swatch.fill, borderColor: option.swatch.border }}
      />
      {option.label}
    </button>
  );
}
