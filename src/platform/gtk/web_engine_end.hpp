#pragma once
// The end of the program waits for the web engine's helper processes: the network process writes
// the page's pending local storage only as it ends, and a session that ends right after the host
// (a logout, a power cut soon after closing) would otherwise lose the last change.

namespace meridex::gtk {

inline constexpr int webEngineEndLimitMs = 5000;

// Keeps the main loop turning until no web engine helper this process started is running, at most
// `webEngineEndLimitMs`; says so on the error output when they outlast it. Call it once the web
// views and the web context are released, which asks the engine to end its helpers.
void waitForWebEngineToEnd();

}  // namespace meridex::gtk
