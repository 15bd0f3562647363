// jsdom lays nothing out; the editor measures text ranges, which there have no boxes. Imported
// for its effect by the tests of views that hold an editor.
Range.prototype.getClientRects = () =>
  ({ length: 0, item: () => null, [Symbol.iterator]: [][Symbol.iterator] }) as unknown as DOMRectList;
Range.prototype.getBoundingClientRect = () => new DOMRect();
