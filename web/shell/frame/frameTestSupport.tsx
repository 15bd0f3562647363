// Shared set-up of the frame tests: a fresh store state and theme class, and a stand-in view so
// the frame is tested without the module views.
import { useAppStore } from '../store';
import { AppFrame } from './AppFrame';

export function resetFrameState(): void {
  document.documentElement.className = 'theme-navy';
  useAppStore.setState({ activeTab: 'HOME', theme: 'theme-navy', sidebarExpanded: true });
}

/** Stand-in for the app's view map: names the tab and holds one form field with local state. */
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

/** The frame showing the stand-in view. */
export function FrameWithStandInView() {
  return <AppFrame renderView={renderStandInView} />;
}
