// Whether a change written to local storage now will be kept: `meridexStorage.check(characters)`
// answers { keeps: true }, or { keeps: false, reason } in Turkish, once the host has tried the
// folder where the web engine keeps local storage. The engine itself drops a failed write silently.
(() => {
  const channel = window.webkit?.messageHandlers?.meridexStorage;
  if (!channel) return;

  const check = async (characters) => {
    try {
      return await channel.postMessage({ characters: Number(characters) || 0 });
    } catch {
      // A host that cannot be asked cannot vouch for the write either.
      return { keeps: false, reason: 'depolama klasörü denetlenemedi' };
    }
  };
  Object.defineProperty(window, 'meridexStorage', { value: Object.freeze({ check }) });
})();
