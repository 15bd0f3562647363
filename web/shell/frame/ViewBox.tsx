import { type ReactElement, useRef, useState } from 'react';
import { useOwnAnimationEnd } from '../ui/useOwnAnimationEnd';

/** The view for a tab. */
export type ViewRenderer = (activeTab: string) => ReactElement;

// The exit and the entrance take 0.18 s each (`view-exit`, `view-enter` in tailwind.config.ts).
const phaseBackstopMs = 180 + 250;

/**
 * Keyed by the tab, so a new tab replaces the view and a click on the shown one changes nothing.
 * The old view plays its exit to the end before the new one is created; the first view shows at
 * once. CSS animations, not script ones: WebKit keeps every Web Animations object that has run,
 * with what it animated, for the document's lifetime, which was a whole view left behind per switch.
 */
export function ViewBox({ activeTab, renderView }: { activeTab: string; renderView: ViewRenderer }) {
  const [shownTab, setShownTab] = useState(activeTab);
  const [entering, setEntering] = useState(false);
  const boxRef = useRef<HTMLDivElement>(null);
  const leaving = activeTab !== shownTab;

  const endPhase = () => {
    if (leaving) {
      setShownTab(activeTab);
      setEntering(true);
    } else setEntering(false);
  };
  const phase = leaving ? `leave ${shownTab}` : entering ? `enter ${shownTab}` : null;
  useOwnAnimationEnd(boxRef, phase, endPhase, phaseBackstopMs);

  return (
    <div
      key={shownTab}
      ref={boxRef}
      className={`h-full w-full overflow-hidden ${leaving ? 'animate-view-exit' : entering ? 'animate-view-enter' : ''}`}
    >
      {renderView(shownTab)}
    </div>
  );
}
