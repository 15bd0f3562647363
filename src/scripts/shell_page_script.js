// A click on a link that opens a web, mail or telephone address in a new window asks the host to
// open the address with the desktop's default handler instead.
(() => {
  const { invoke } = window.__MERIDEX_INTERNALS__;
  const handedOver = ['http://', 'https://', 'mailto:', 'tel:'];

  // SVG links carry their address as an animated string; the attribute covers both kinds.
  const addressOf = (anchor) => (typeof anchor.href === 'string' ? anchor.href : (anchor.getAttribute('href') ?? ''));

  const onClick = (event) => {
    let element = event.target instanceof Element ? event.target : event.target?.parentElement;
    while (element && !element.matches('a')) element = element.parentElement;
    if (!element) return;
    const address = addressOf(element);
    if (!address || element.getAttribute('target') !== '_blank') return;
    if (!handedOver.some((start) => address.startsWith(start))) return;
    invoke('plugin:shell|open', { path: address });
    event.preventDefault();
  };

  const install = () => document.body?.addEventListener('click', onClick);
  if (document.readyState === 'interactive' || document.readyState === 'complete') install();
  else window.addEventListener('DOMContentLoaded', install, true);
})();
