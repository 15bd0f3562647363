import { useEffect } from 'react';
import { useAppStore } from '../store';
import { applyThemeClass } from '../theme/applyThemeClass';
import { HeaderBar } from './HeaderBar';
import { Sidebar } from './Sidebar';
import { ToastHost } from './ToastHost';
import { useHostNotices } from './useHostNotices';
import { useStorageNotice } from './useStorageNotice';
import { ViewBox, type ViewRenderer } from './ViewBox';

/** Header, sidebar, the active view and the toasts; the views come from the caller, which knows them. */
export function AppFrame({ renderView }: { renderView: ViewRenderer }) {
  const activeTab = useAppStore((s) => s.activeTab);
  const theme = useAppStore((s) => s.theme);
  useStorageNotice();
  useHostNotices();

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
          <ViewBox activeTab={activeTab} renderView={renderView} />
        </main>
      </div>
      <ToastHost />
    </div>
  );
}
