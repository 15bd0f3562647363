import { type ReactElement, useRef, useState } from 'react';
import { useAppStore } from '../store';
import { useOwnAnimationEnd } from '../ui/useOwnAnimationEnd';
import { ViewErrorBoundary } from './ViewErrorBoundary';

/** The view for a tab. */
export type ViewRenderer = (activeTab: string) => ReactElement;

// The exit and the entrance take 0.18 s each (`view-exit`, `view-enter` in tailwind.config.ts).
const phaseBackstopMs = 180 + 250;

/**
 * Keyed by the tab, so a new tab replaces the view and a click on the shown one changes nothing.
 * The old view plays its exit to the end before the new one is created; the first view shows at
 * once. CSS animations, not script ones: WebKit keeps every Web Animations object that has run,
 * with what it animated, for the document's lifetime, which was a whole view left behind per switch.
 * A view that fails shows its fault in the box; the next view starts clean.
 */
export function ViewBox({ activeTab, renderView }: { activeTab: string; renderView: ViewRenderer }) {
  const [shownTab, setShownTab] = useState(activeTab);
  const [entering, setEntering] = useState(false);
  const [homeBuilds, setHomeBuilds] = useState(0);
  const setActiveTab = useAppStore((s) => s.setActiveTab);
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

  // From a failed home view the way home is a fresh home view: the tab alone would not change.
  const backHome = () => {
    setActiveTab('HOME');
    if (shownTab === 'HOME') setHomeBuilds((builds) => builds + 1);
  };

  return (
    <div
      key={shownTab}
      ref={boxRef}
      className={`h-full w-full overflow-hidden ${leaving ? 'animate-view-exit' : entering ? 'animate-view-enter' : ''}`}
    >
      <ViewErrorBoundary key={homeBuilds} onBackHome={backHome}>
        {renderView(shownTab)}
      </ViewErrorBoundary>
    </div>
  );
}
