import { createRoot } from 'react-dom/client';
import { errorText } from '../../shell/errorText';
import { useAppStore } from '../../shell/store';
import { applyThemeClass } from '../../shell/theme/applyThemeClass';
import { AppRoot } from '../AppRoot';
import { EngineFailureScreen } from './EngineFailureScreen';

/** Renders the frame once the engine is ready (every view calls it synchronously), or the failure screen. */
export async function startPage(rootElement: HTMLElement, engineReady: Promise<unknown>): Promise<void> {
  const root = createRoot(rootElement);
  try {
    await engineReady;
  } catch (error) {
    console.error('Hesap motoru yüklenemedi:', error);
    // AppRoot, which normally applies the stored theme, is never rendered.
    applyThemeClass(useAppStore.getState().theme);
    root.render(<EngineFailureScreen reason={errorText(error)} />);
    return;
  }
  root.render(<AppRoot />);
}
