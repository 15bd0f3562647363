// An element marked data-meridex-drag-region moves the window when pressed with the left button and
// maximises or restores it on a double click. The page marks none, and both requests are refused.
(() => {
  const { invoke } = window.__MERIDEX_INTERNALS__;
  document.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !(event.target instanceof Element)) return;
    if (!event.target.hasAttribute('data-meridex-drag-region')) return;
    event.preventDefault();
    invoke(event.detail === 2 ? 'plugin:window|internal_toggle_maximize' : 'plugin:window|start_dragging');
  });
})();
