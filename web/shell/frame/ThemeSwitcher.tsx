import { useRef, useState } from 'react';
import { PaletteIcon } from '../icons';
import { pressable } from '../ui/pressable';
import { useOwnAnimationEnd } from '../ui/useOwnAnimationEnd';
import { refusalOf } from '../persistence/storageRefusal';
import { useAppStore } from '../store';
import type { ThemeId } from '../theme/themeId';
import { toast } from '../toast';
import { ThemeOptionButton } from './ThemeOptionButton';
import { themeOptions } from './themeOptions';

// The pop-over enters and leaves in 0.15 s (`popover-enter`, `popover-exit` in tailwind.config.ts).
const leavingBackstopMs = 150 + 250;

export function ThemeSwitcher() {
  const theme = useAppStore((s) => s.theme);
  const setTheme = useAppStore((s) => s.setTheme);
  const [open, setOpen] = useState(false);
  // The pointer opened the pop-over a moment before the click that was meant to open it: that
  // first click keeps it open instead of closing it under the user's hand.
  const openedByPointer = useRef(false);
  // Kept on screen after closing until its exit has played.
  const [shown, setShown] = useState(false);
  if (open && !shown) setShown(true);
  const leaving = shown && !open;
  const popOverRef = useRef<HTMLDivElement>(null);
  useOwnAnimationEnd(popOverRef, leaving ? 'leave' : null, () => setShown(false), leavingBackstopMs);

  const openUnderPointer = () => {
    if (open) return;
    openedByPointer.current = true;
    setOpen(true);
  };
  const toggleByClick = () => {
    const keepOpen = open && openedByPointer.current;
    openedByPointer.current = false;
    if (!keepOpen) setOpen((isOpen) => !isOpen);
  };

  const choose = (id: ThemeId) => {
    setTheme(id).then(
      () => setOpen(false),
      // The theme stays as it was and the pop-over open, so the user can see nothing changed.
      (error: unknown) => toast.error(`Tema kaydedilemedi: ${refusalOf(error).message}`),
    );
  };

  return (
    <div className="relative flex items-center" onMouseEnter={openUnderPointer} onMouseLeave={() => setOpen(false)}>
      <button
        type="button"
        aria-expanded={open}
        onClick={toggleByClick}
        className={`flex items-center gap-1.5 rounded-full border border-border-card bg-bg-entry px-[14px] py-1.5 text-xs font-semibold text-text-primary shadow-[0_0_15px_rgba(2,132,199,0.25)] transition duration-200 hover:border-accent ${pressable.button}`}
      >
        <PaletteIcon className="h-3.5 w-3.5 text-accent" />
        Tema
      </button>
      {shown && (
        // The transparent top padding bridges the 10 px between the button and the options, so
        // the pointer crossing it stays inside the wrapper and the pop-over stays open.
        <div
          ref={popOverRef}
          className={`absolute right-0 top-full z-50 pt-2.5 ${leaving ? 'animate-popover-exit' : 'animate-popover-enter'}`}
        >
          <div
            role="group"
            aria-label="Tema seçimi"
            className="flex gap-1 rounded-2xl border border-border-card bg-bg-card p-1 shadow-2xl backdrop-blur-md"
          >
            {themeOptions.map((option) => (
              <ThemeOptionButton
                key={option.id}
                option={option}
                current={option.id === theme}
                onChoose={() => choose(option.id)}
              />
            ))}
          </div>
        </div>
      )}
    </div>
  );
}
