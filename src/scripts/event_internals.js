// Host-event listeners by event name and listener id, and the function that removes one.
(() => {
  const internals = window.__MERIDEX_INTERNALS__;
  const listeners = new Map();
  const unregisterListener = (event, eventId) => {
    const ofEvent = listeners.get(event);
    if (!ofEvent) return;
    const callbackId = ofEvent.get(eventId);
    ofEvent.delete(eventId);
    if (callbackId !== undefined) internals.unregisterCallback(callbackId);
  };
  Object.defineProperty(internals, 'eventListeners', { value: listeners, enumerable: true });
  Object.defineProperty(internals, 'unregisterListener', { value: unregisterListener, enumerable: true });
})();
