// How browser tests and benchmarks start Debian's chromium and where they serve the page: headless,
// and with nothing of its own reaching for the network (the machine refuses such connections).
export const chromiumExecutable = '/usr/bin/chromium';
export const chromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];
/** The origin the built page is routed under; no request for it leaves the browser. */
export const appOrigin = 'http://meridex.test';
