/*
 * Counts this process's still-running web engine helpers by walking /proc. Each thread's children
 * file lists child PIDs. A PID is kept only when its stat line reads, its state is not a zombie or
 * dead one, and one of its NUL-separated arguments is a program named WebKit…Process. Reading goes
 * through procText, so a PID whose files come back empty counts as not running.
 */
#include "platform/linux/web_engine_children.hpp"

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/linux/proc_text.hpp"

namespace meridex::platform_linux {
namespace {

bool isWebEngineHelperProgram(std::string_view argument) {
  const std::size_t slash = argument.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? argument : argument.substr(slash + 1);
  constexpr std::string_view prefix = "WebKit";
  constexpr std::string_view suffix = "Process";
  // The strict greater-than rejects a bare "WebKitProcess": at least one character must sit
  // between prefix and suffix, as in "WebKitNetworkProcess".
  return name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix);
}

bool isRunningWebEngineHelper(const std::string& pid) {
  const std::filesystem::path process = std::filesystem::path("/proc") / pid;
  // A process gone between the listing and here reads as empty text: not running.
  const std::string stat = procText(process / "stat");
  return !stat.empty() && !statShowsEnded(stat) && namesWebEngineHelper(procText(process / "cmdline"));
}

}  // namespace

bool namesWebEngineHelper(std::string_view commandLine) {
  while (!commandLine.empty()) {
    const std::size_t end = commandLine.find('\0');
    if (isWebEngineHelperProgram(commandLine.substr(0, end))) return true;
    // When the text does not end in NUL, find gives npos and substr has already tested the rest,
    // so the loop stops here instead of cutting past the end.
    if (end == std::string_view::npos) break;
    commandLine.remove_prefix(end + 1);
  }
  return false;
}

bool statShowsEnded(std::string_view statLine) {
  // "PID (COMMAND) STATE ...": the command may hold blanks and parentheses, so the state follows the last ")".
  const std::size_t close = statLine.rfind(')');
  // close + 2 skips the ")" and the blank to reach the state letter; a line that ends before it
  // shows no state and reads as not ended.
  if (close == std::string_view::npos || close + 2 >= statLine.size()) return false;
  const char state = statLine[close + 2];
  return state == 'Z' || state == 'X' || state == 'x';
}

int runningWebEngineChildren() {
  int running = 0;
  std::error_code error;
  // The error_code form does not throw: an unreadable task folder ends the walk and the count so
  // far comes back.
  for (std::filesystem::directory_iterator thread("/proc/self/task", error), end; !error && thread != end;
       thread.increment(error)) {
    std::istringstream children(procText(thread->path() / "children"));
    for (std::string pid; children >> pid;) {
      if (isRunningWebEngineHelper(pid)) ++running;
    }
  }
  return running;
}

}  // namespace meridex::platform_linux
