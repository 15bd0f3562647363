#include "platform/gtk/page_script_installer.hpp"

#include <string>

#include "host/page_scripts.hpp"

namespace meridex::gtk {

void installPageScripts(WebKitUserContentManager* pageContent) {
  for (const PageScript& script : pageScripts()) {
    const std::string source(script.source);
    WebKitUserScript* userScript = webkit_user_script_new(
        source.c_str(), script.allFrames ? WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES : WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(pageContent, userScript);
    webkit_user_script_unref(userScript);
  }
}

}  // namespace meridex::gtk
