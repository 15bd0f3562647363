// The host started as a desktop would (with its automation switch), and a WebKitWebDriver that
// attaches to it. The web engine ends the automation session when the page's web process dies, so
// a test that kills that process attaches again to the same host and its new page.
import { applicationName, hostEnvironment, startHostDirectly, waitFor } from './harness.mjs';
import { freePort, openSession, startWebDriver } from './drivenHost.mjs';

export async function startAttachedHost({ display, profile }) {
  const inspector = `127.0.0.1:${await freePort()}`;
  // hostEnvironment keeps the caller's inspector address out; this one is the host's own.
  const env = { ...hostEnvironment({ display, profile }), WEBKIT_INSPECTOR_SERVER: inspector };
  const host = startHostDirectly({ env, args: ['--automation'] });
  const driver = await startWebDriver({ env: hostEnvironment({ display, profile }), target: inspector });
  let stopped;
  return {
    ...host,
    env,
    /** A new session on the host's window, once the host listens for one. */
    attach: () => waitFor('a session on the running host', () => openSession(driver, { name: applicationName })),
    /** Ends host and driver (once, however often it is called); resolves like `exited`. */
    stop() {
      stopped ??= (async () => {
        host.child.kill();
        await driver.stop();
        return host.exited;
      })();
      return stopped;
    },
  };
}
