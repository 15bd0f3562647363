// The host's command bridge: invoke(command, args, options) sends one request to the host and
// returns a promise that the host's answer settles. Later host scripts add their parts to the same
// internal object; the page itself never uses it.
(() => {
  const channel = window.webkit?.messageHandlers?.meridexCommand;
  const callbacks = new Map();

  const randomId = () => crypto.getRandomValues(new Uint32Array(1))[0];

  // One-shot unless `once` is false; the id is random so that a page cannot guess another's.
  const registerCallback = (callback, once = true) => {
    let id = randomId();
    while (callbacks.has(id)) id = randomId();
    callbacks.set(id, { callback, once });
    return id;
  };

  // An id that was never registered (or already ran) does nothing.
  const runCallback = (id, value) => {
    const entry = callbacks.get(id);
    if (!entry) return;
    if (entry.once) callbacks.delete(id);
    entry.callback(value);
  };

  const unregisterCallback = (id) => callbacks.delete(id);

  const reasonText = (reason) => (reason instanceof Error ? reason.message : String(reason));

  // Runs one of the request's two callbacks and drops the other.
  const settle = (request, succeeded, value) => {
    unregisterCallback(succeeded ? request.error : request.callback);
    runCallback(succeeded ? request.callback : request.error, value);
  };

  const transport = (request) => {
    if (!channel) {
      settle(request, false, 'The host bridge is not available');
      return;
    }
    let message;
    try {
      message = JSON.stringify(request);
    } catch (error) {
      settle(request, false, reasonText(error));
      return;
    }
    channel.postMessage(message).then(
      (value) => settle(request, true, value),
      (reason) => settle(request, false, reasonText(reason)),
    );
  };

  const invoke = (cmd, args = {}, options) =>
    new Promise((resolve, reject) => {
      const callback = registerCallback(resolve);
      const error = registerCallback(reject);
      transport({ cmd, callback, error, payload: args, options });
    });

  const internals = {};
  const parts = { invoke, registerCallback, runCallback, unregisterCallback, transport, pattern: 'plain' };
  for (const [name, value] of Object.entries(parts)) {
    Object.defineProperty(internals, name, { value, enumerable: true });
  }
  // Hidden (not enumerable) and read-only on the window.
  Object.defineProperty(window, '__MERIDEX_INTERNALS__', { value: internals });
  Object.defineProperty(window, '__MERIDEX_HOSTED__', { value: true });
})();
