import { Toaster } from 'sonner';
import { useAppStore } from '../store';

/** Placed once; position, width (356 px), offset (32 px), three visible and 4 s are the library defaults. */
export function ToastHost() {
  const { theme } = useAppStore();
  return (
    <Toaster
      position="top-right"
      richColors
      closeButton
      theme={theme === 'theme-light' ? 'light' : 'dark'}
      containerAriaLabel="Bildirimler"
    />
  );
}
