import { useRef } from 'react';
import { Toaster } from 'sonner';
import { useAppStore } from '../store';
import { useAnyModalOpen } from '../ui/modalPresence';
import { useToastCloseLabel } from './toastCloseLabel';

/**
 * Placed once; position, width (356 px), offset (32 px), three visible and 4 s are the library
 * defaults. While a modal dialog is open the toasts move to the bottom right, clear of its header.
 * The close buttons are named in Turkish.
 */
export function ToastHost() {
  const theme = useAppStore((state) => state.theme);
  const modalOpen = useAnyModalOpen();
  const toaster = useRef<HTMLElement>(null);
  useToastCloseLabel(toaster);
  return (
    <Toaster
      ref={toaster}
      position={modalOpen ? 'bottom-right' : 'top-right'}
      richColors
      closeButton
      theme={theme === 'theme-light' ? 'light' : 'dark'}
      containerAriaLabel="Bildirimler"
    />
  );
}
