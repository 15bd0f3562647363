// Tells the host the full download name of an anchor: WebKitGTK hands the host only the part after
// the last "/" or "\", so "spc_kalite_raporu_Flanş 50/60.pdf" would arrive as "60.pdf".
(() => {
  const channel = window.webkit?.messageHandlers?.meridexDownloadName;
  if (!channel) return;

  const report = (anchor) => {
    if (anchor.hasAttribute('download') && anchor.href) {
      channel.postMessage({ href: anchor.href, name: anchor.getAttribute('download') });
    }
  };

  // Download helpers click detached anchors, whose events never reach the document.
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    report(this);
    return click.call(this);
  };
  const dispatchEvent = EventTarget.prototype.dispatchEvent;
  HTMLAnchorElement.prototype.dispatchEvent = function (event) {
    if (event.type === 'click') report(this);
    return dispatchEvent.call(this, event);
  };
  document.addEventListener(
    'click',
    (event) => {
      const anchor = event.target instanceof Element ? event.target.closest('a[download]') : null;
      if (anchor) report(anchor);
    },
    true,
  );
})();
