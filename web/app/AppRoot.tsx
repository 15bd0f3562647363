import { AppFrame } from '../shell/frame/AppFrame';
import { renderActiveView } from './renderActiveView';

/** The frame with every view plugged in. */
export function AppRoot() {
  return <AppFrame renderView={renderActiveView} />;
}
