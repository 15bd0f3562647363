#pragma once
// The web engine's helper processes (network, web content, GPU) that this process started and that
// are still running, found through /proc.
#include <string_view>

namespace meridex::platform_linux {

// Whether a command line (the arguments, each ended by NUL) runs a web engine helper: one of its
// arguments is a program named "WebKit…Process", as the program itself or handed to a sandbox
// launcher.
bool namesWebEngineHelper(std::string_view commandLine);

// Whether a /proc/PID/stat line shows a process that has ended and waits to be reaped.
bool statShowsEnded(std::string_view statLine);

// The web engine helpers among the children of every thread of this process that have not ended.
int runningWebEngineChildren();

}  // namespace meridex::platform_linux
