import { AnimatePresence, motion } from 'framer-motion';
import type { ReactElement } from 'react';

/** The view for a tab. */
export type ViewRenderer = (activeTab: string) => ReactElement;

// Seconds; the old view leaves completely before the new one is created (mode "wait").
const switchTransition = { duration: 0.18, ease: [0, 0, 0.58, 1] as const };

/** Keyed by the tab, so a new tab replaces the view and a click on the shown one changes nothing. */
export function ViewBox({ activeTab, renderView }: { activeTab: string; renderView: ViewRenderer }) {
  return (
    // initial={false}: the first frame already shows the home view, not a fade-in from nothing.
    <AnimatePresence mode="wait" initial={false}>
      <motion.div
        key={activeTab}
        className="h-full w-full overflow-hidden"
        initial={{ opacity: 0, y: 6 }}
        animate={{ opacity: 1, y: 0 }}
        exit={{ opacity: 0, y: -6 }}
        transition={switchTransition}
      >
        {renderView(activeTab)}
      </motion.div>
    </AnimatePresence>
  );
}
