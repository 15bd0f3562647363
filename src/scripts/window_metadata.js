// Labels of the window and web view the page runs in: the host has one of each, "main".
Object.defineProperty(window.__MERIDEX_INTERNALS__, 'metadata', {
  value: Object.freeze({
    currentWindow: Object.freeze({ label: 'main' }),
    currentWebview: Object.freeze({ windowLabel: 'main', label: 'main' }),
  }),
  enumerable: true,
});
