// Loaded into the web process: once its resident memory has grown above its low point since the
// last release (by a large step while the page works, by a small one once it has settled), a full
// JavaScript collection runs and the allocators give their free pages back. JavaScriptCore on its
// own collects rarely while the page makes and drops whole views, and what a collection frees
// stays resident until then.
#include <JavaScriptCore/JavaScript.h>
#include <dlfcn.h>
#include <malloc.h>
#include <webkit2/webkit-web-extension.h>

#include "platform/gtk/web_process/release_trigger.hpp"
#include "platform/linux/own_process.hpp"

// Exported by JavaScriptCore beside JSGarbageCollect, which only hints that a collection is due.
extern "C" JS_EXPORT void JSSynchronousGarbageCollectForDebugging(JSContextRef context);

namespace {

using meridex::platform_linux::ownResidentBytes;

constexpr long long mb = 1024 * 1024;
constexpr unsigned checkIntervalSeconds = 1;
constexpr meridex::web_process::ReleaseSteps releaseSteps{
    .grownBytes = 48 * mb, .settledBytes = 8 * mb, .stillBytes = 1 * mb, .stillReadings = 2};

WebKitWebPage* mainPage = nullptr;
meridex::web_process::ReleaseTrigger trigger(releaseSteps);

// WebKit's own allocator (DOM, layout, the JavaScript heap's blocks) hands free pages back on a
// timer of its own; this asks it to do so at once. Looked up at run time: it is not in WebKit's
// public interface, and without it the pages still come back, only later.
using ReleaseAllocatorPages = void (*)();
ReleaseAllocatorPages releaseWebKitAllocatorPages = nullptr;

void release(meridex::web_process::Release kind) {
  // Any context of the page's VM will do: a collection covers the whole VM.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  JSGlobalContextRef context = webkit_frame_get_javascript_global_context(webkit_web_page_get_main_frame(mainPage));
  G_GNUC_END_IGNORE_DEPRECATIONS
  if (context) JSSynchronousGarbageCollectForDebugging(context);
  // Tens of milliseconds on the main thread: only while the page is at rest.
  if (kind == meridex::web_process::Release::settled && releaseWebKitAllocatorPages) releaseWebKitAllocatorPages();
  malloc_trim(0);
}

gboolean releaseWhenDue(gpointer) {
  if (!mainPage) return G_SOURCE_CONTINUE;
  const long long resident = ownResidentBytes();
  if (resident == 0) return G_SOURCE_CONTINUE;
  const meridex::web_process::Release due = trigger.next(resident);
  if (due == meridex::web_process::Release::none) return G_SOURCE_CONTINUE;
  release(due);
  trigger.restart(ownResidentBytes());
  return G_SOURCE_CONTINUE;
}

void forgetPage(gpointer, GObject* page) {
  if (reinterpret_cast<GObject*>(mainPage) == page) mainPage = nullptr;
}

void rememberPage(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
  // The application has one page; a later one (none is made today) takes its place.
  if (mainPage) g_object_weak_unref(G_OBJECT(mainPage), forgetPage, nullptr);
  mainPage = page;
  g_object_weak_ref(G_OBJECT(page), forgetPage, nullptr);
  trigger.restart(ownResidentBytes());
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
  // WTF::releaseFastMallocFreeMemory()
  releaseWebKitAllocatorPages =
      reinterpret_cast<ReleaseAllocatorPages>(dlsym(RTLD_DEFAULT, "_ZN3WTF27releaseFastMallocFreeMemoryEv"));
  g_signal_connect(extension, "page-created", G_CALLBACK(rememberPage), nullptr);
  g_timeout_add_seconds(checkIntervalSeconds, releaseWhenDue, nullptr);
}
