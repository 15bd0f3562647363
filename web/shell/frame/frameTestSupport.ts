// Shared set-up of the frame tests: a fresh store state, empty storage, instant animations.
import { MotionGlobalConfig } from 'framer-motion';
import { useAppStore } from '../store';

MotionGlobalConfig.skipAnimations = true;

export function resetFrameState(): void {
  localStorage.clear();
  document.documentElement.className = 'theme-navy';
  useAppStore.setState({ activeTab: 'HOME', theme: 'theme-navy', sidebarExpanded: true });
}
