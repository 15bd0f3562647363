/*
 * Turns each of the host's page scripts into a WebKit user script run at document start, in all
 * frames or only the top frame as the script asks, and adds them to the content manager in a fixed
 * order.
 */
#include "platform/gtk/page_script_installer.hpp"

#include <string>

#include "host/host_services.hpp"
#include "host/page_scripts.hpp"

namespace meridex::gtk {
namespace {

void installPageScript(WebKitUserContentManager* pageContent, const PageScript& script) {
  const std::string source(script.source);
  WebKitUserScript* userScript = webkit_user_script_new(
      source.c_str(), script.allFrames ? WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES : WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(pageContent, userScript);
  // The content manager holds its own reference, so this one is released.
  webkit_user_script_unref(userScript);
}

}  // namespace

void installPageScripts(WebKitUserContentManager* pageContent) {
  // The bridge and the service scripts come first: later scripts may build on them.
  for (const PageScript& script : bridgeAndServicePageScripts()) installPageScript(pageContent, script);
  for (const PageScript& script : pageScripts()) installPageScript(pageContent, script);
}

}  // namespace meridex::gtk
