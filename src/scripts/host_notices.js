// What the host has to tell the page as it starts (a damaged local storage it rescued, a restart
// after the page's web process died): `meridexHostNotices.take()` answers with the notices not yet
// taken, each { kind, ...texts }, and the host forgets them, so a page loaded again says each once.
(() => {
  const channel = window.webkit?.messageHandlers?.meridexNotices;
  if (!channel) return;

  const take = async () => {
    try {
      const notices = await channel.postMessage({});
      return Array.isArray(notices) ? notices : [];
    } catch {
      return [];
    }
  };
  Object.defineProperty(window, 'meridexHostNotices', { value: Object.freeze({ take }) });
})();
