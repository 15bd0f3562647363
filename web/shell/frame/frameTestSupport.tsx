// Shared set-up of the frame tests: a fresh store state, empty storage, instant animations, and a
// stand-in view switch so the frame is tested without the module views.
import { MotionGlobalConfig } from 'framer-motion';
import { useAppStore } from '../store';

MotionGlobalConfig.skipAnimations = true;

export function resetFrameState(): void {
  localStorage.clear();
  document.documentElement.className = 'theme-navy';
  useAppStore.setState({ activeTab: 'HOME', theme: 'theme-navy', sidebarExpanded: true });
}

/** Stand-in for renderActiveView: names the tab and holds one form field with local state. */
export function renderStandInView(tab: string) {
  return (
    <section>
      <h2>Görünüm {tab}</h2>
      <label>
        Form alanı
        <input />
      </label>
    </section>
  );
}
