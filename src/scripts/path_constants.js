// The platform's path separator and path-list delimiter.
Object.defineProperty(window.__MERIDEX_INTERNALS__, 'path', {
  value: Object.freeze({ sep: '/', delimiter: ':' }),
  enumerable: true,
});
