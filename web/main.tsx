import './styles/index.css';
import { engineReady } from './engine';
import { startPage } from './app/startup/startPage';

// Importing the app creates the store (reading theme and metadata); the first render waits for the engine.
void startPage(document.getElementById('root')!, engineReady);
