#pragma once
// The end of the program waits for the web engine's helper processes: the network process writes
// the page's pending local storage only as it ends. Until then the profile stays held, so a start
// meanwhile cannot read the storage before it is written, and a session that ends right after the
// host (a logout, a power cut soon after closing) does not lose the last change.

namespace meridex::gtk {

// After this long the wait is said on the error output; it goes on regardless.
inline constexpr int webEngineEndReportMs = 5000;

// Keeps the main loop turning (later starts are told to wait) until no web engine helper this
// process started is running, however long that takes. Call it once the web views and the web
// context are released, which asks the engine to end its helpers.
void waitForWebEngineToEnd();

}  // namespace meridex::gtk
