// Addresses for the desktop's own programs (a new mail message) go to the host through
// `meridexHandoff.open(address)`, which answers once the desktop has taken the address or refused
// it: { opened: true } or { opened: false, reason }. window.open gives the page no such answer.
(() => {
  const channel = window.webkit?.messageHandlers?.meridexHandoff;
  if (!channel) return;

  const open = async (address) => {
    try {
      return await channel.postMessage({ address: String(address) });
    } catch (error) {
      return { opened: false, reason: error instanceof Error ? error.message : String(error) };
    }
  };
  Object.defineProperty(window, 'meridexHandoff', { value: Object.freeze({ open }) });
})();
