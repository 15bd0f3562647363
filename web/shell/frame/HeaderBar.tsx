import { useAppStore } from '../store';
import { ThemeSwitcher } from './ThemeSwitcher';

export function HeaderBar() {
  const sidebarExpanded = useAppStore((s) => s.sidebarExpanded);
  const toggleSidebar = useAppStore((s) => s.toggleSidebar);
  const menuHint = sidebarExpanded ? 'Menüyü Daralt' : 'Menüyü Genişlet';
  return (
    <header className="flex h-14 shrink-0 items-center justify-between border-b border-border-card bg-bg-sidebar px-4">
      <div className="flex items-center gap-3">
        <button
          type="button"
          title={menuHint}
          aria-label={menuHint}
          onClick={toggleSidebar}
          className="flex h-8 w-8 items-center justify-center rounded-lg text-text-secondary transition-colors duration-150 hover:bg-bg-entry hover:text-text-primary"
        >
          <span className="text-[18px] leading-none">{sidebarExpanded ? '☰' : '▶'}</span>
        </button>
        {/* The space is ignored by the flex layout (gap 8 px) but keeps the heading's text two words. */}
        <h1 className="flex gap-2 text-lg font-black tracking-[0.22em] text-text-primary">
          <span>ZORV</span> <span className="font-bold text-accent">MERIDEX</span>
        </h1>
      </div>
      <div className="flex items-center gap-3">
        <ThemeSwitcher />
      </div>
    </header>
  );
}
