import { useEffect } from 'react';
import { useAppStore } from '../store';
import { applyThemeClass } from '../theme/applyThemeClass';
import { HeaderBar } from './HeaderBar';
import { Sidebar } from './Sidebar';
import { ToastHost } from './ToastHost';
import { ViewBox } from './ViewBox';

export function AppRoot() {
  const { activeTab, theme } = useAppStore();

  // After the first commit, then on every change: a stored non-navy theme applies just after frame one.
  useEffect(() => {
    applyThemeClass(theme);
  }, [theme]);

  return (
    <div className="flex h-screen w-screen flex-col overflow-hidden bg-bg-app text-text-primary">
      <HeaderBar />
      <div className="flex flex-1 overflow-hidden">
        <Sidebar />
        <main className="relative flex-1 overflow-hidden bg-bg-app">
          <ViewBox activeTab={activeTab} />
        </main>
      </div>
      <ToastHost />
    </div>
  );
}
