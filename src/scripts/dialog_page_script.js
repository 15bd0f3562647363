// alert() asks the host for its message dialog and returns at once; confirm() stays the web view's own.
(() => {
  const { invoke } = window.__MERIDEX_INTERNALS__;
  window.alert = function alert(message) {
    invoke('plugin:dialog|message', { message: String(message) });
  };
})();
