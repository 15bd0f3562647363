// Benchmark helper: starts a program and reports the milliseconds from just before its start to
// the first frame in which its window shows the page, i.e. the pixel at the window's centre is
// neither unpainted (black) nor the light background GTK and WebKit show before the page paints.
//
//   meridex-first-paint <timeout-seconds> <program> [arguments…]
// Prints "<milliseconds> <r> <g> <b>" and ends the program; exit status 1 on timeout.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::optional<long> windowPid(Display* display, Window window) {
  static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, remaining;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                         &data) != Success ||
      !data) {
    return std::nullopt;
  }
  const long pid = count == 1 ? static_cast<long>(*reinterpret_cast<unsigned long*>(data)) : -1;
  XFree(data);
  return pid;
}

// The largest viewable top-level window of `pid` (Xvfb runs no window manager, so top-level
// windows are the root's children).
std::optional<XWindowAttributes> findWindow(Display* display, pid_t pid, Window& found) {
  Window root = DefaultRootWindow(display), parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return std::nullopt;
  std::optional<XWindowAttributes> best;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    if (windowPid(display, children[i]) != pid) continue;
    if (!best || attributes.width * attributes.height > best->width * best->height) {
      best = attributes;
      found = children[i];
    }
  }
  if (children) XFree(children);
  return best;
}

bool looksPainted(unsigned long pixel, int& r, int& g, int& b) {
  r = (pixel >> 16) & 0xFF;
  g = (pixel >> 8) & 0xFF;
  b = pixel & 0xFF;
  const bool unpainted = r == 0 && g == 0 && b == 0;
  const bool lightBackground = r >= 0xE0 && g >= 0xE0 && b >= 0xE0;
  return !unpainted && !lightBackground;
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go while we look

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: meridex-first-paint <timeout-seconds> <program> [arguments...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "meridex-first-paint: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(ignoreXErrors);
  const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[1]));

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }

  int status = 1;
  while (Clock::now() < deadline) {
    Window window = 0;
    if (auto attributes = findWindow(display, child, window)) {
      if (XImage* image =
              XGetImage(display, window, attributes->width / 2, attributes->height / 2, 1, 1, AllPlanes, ZPixmap)) {
        int r, g, b;
        const bool painted = looksPainted(XGetPixel(image, 0, 0), r, g, b);
        XDestroyImage(image);
        if (painted) {
          const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
          std::printf("%.1f %d %d %d\n", elapsed, r, g, b);
          status = 0;
          break;
        }
      }
    }
    if (waitpid(child, nullptr, WNOHANG) == child) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (status != 0) std::fprintf(stderr, "meridex-first-paint: no painted frame before the timeout\n");
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return status;
}
