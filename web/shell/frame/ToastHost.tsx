import { Toaster } from 'sonner';
import { useAppStore } from '../store';
import { useAnyModalOpen } from '../ui/modalPresence';

/**
 * Placed once; position, width (356 px), offset (32 px), three visible and 4 s are the library
 * defaults. While a modal dialog is open the toasts move to the bottom right, clear of its header.
 */
export function ToastHost() {
  const theme = useAppStore((state) => state.theme);
  const modalOpen = useAnyModalOpen();
  return (
    <Toaster
      position={modalOpen ? 'bottom-right' : 'top-right'}
      richColors
      closeButton
      theme={theme === 'theme-light' ? 'light' : 'dark'}
      containerAriaLabel="Bildirimler"
    />
  );
}
