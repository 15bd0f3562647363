import { createRoot } from 'react-dom/client';
import './styles/index.css';
import { AppRoot } from './shell/frame/AppRoot';

createRoot(document.getElementById('root')!).render(<AppRoot />);
