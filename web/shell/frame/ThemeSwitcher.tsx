import { AnimatePresence, motion } from 'framer-motion';
import { useState } from 'react';
import { PaletteIcon } from '../icons';
import { useAppStore } from '../store';
import type { ThemeId } from '../theme/themeId';
import { toast } from '../toast';
import { ThemeOptionButton } from './ThemeOptionButton';
import { themeOptions } from './themeOptions';

const popOverMotion = { opacity: 0, y: -6, scale: 0.95 };

export function ThemeSwitcher() {
  const { theme, setTheme } = useAppStore();
  const [open, setOpen] = useState(false);

  const choose = (id: ThemeId) => {
    try {
      setTheme(id);
      setOpen(false);
    } catch {
      // The theme stays as it was and the pop-over open, so the user can see nothing changed.
      toast.error('Tema kaydedilemedi; depolama alanına yazılamıyor.');
    }
  };

  return (
    <div className="relative flex items-center" onMouseEnter={() => setOpen(true)} onMouseLeave={() => setOpen(false)}>
      <motion.button
        type="button"
        aria-expanded={open}
        onClick={() => setOpen((isOpen) => !isOpen)}
        whileHover={{ scale: 1.05 }}
        whileTap={{ scale: 0.95 }}
        className="flex items-center gap-1.5 rounded-full border border-border-card bg-bg-entry px-[14px] py-1.5 text-xs font-semibold text-text-primary shadow-[0_0_15px_rgba(2,132,199,0.25)] transition-colors duration-200 hover:border-accent"
      >
        <PaletteIcon className="h-3.5 w-3.5 text-accent" />
        Tema
      </motion.button>
      <AnimatePresence>
        {open && (
          <motion.div
            role="group"
            aria-label="Tema seçimi"
            initial={popOverMotion}
            animate={{ opacity: 1, y: 0, scale: 1 }}
            exit={popOverMotion}
            transition={{ duration: 0.15, ease: 'easeOut' }}
            className="absolute right-0 top-10 z-50 flex gap-1 rounded-2xl border border-border-card bg-bg-card p-1 shadow-2xl backdrop-blur-md"
          >
            {themeOptions.map((option) => (
              <ThemeOptionButton
                key={option.id}
                option={option}
                current={option.id === theme}
                onChoose={() => choose(option.id)}
              />
            ))}
          </motion.div>
        )}
      </AnimatePresence>
    </div>
  );
}
