// Test helper: runs a program as the leader of a process group of its own and, the moment the
// program exits, kills everything left in that group with SIGKILL, as a power cut would: a helper
// process the program left behind gets no chance to finish writing. Then it writes the program's
// exit status (or "signal N") to <exit-file>, so a test knows the group is gone.
//
//   meridex-kill-group-on-exit <exit-file> <program> [arguments...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

pid_t group = 0;

// A request to end (the WebDriver ending its session) goes to the whole group.
void forwardToGroup(int signal) {
  if (group > 0) kill(-group, signal);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: meridex-kill-group-on-exit <exit-file> <program> [arguments...]\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    setpgid(0, 0);
    execvp(argv[2], argv + 2);
    std::perror("meridex-kill-group-on-exit: exec");
    _exit(127);
  }
  setpgid(child, child);  // also here, so the group exists whichever side runs first
  group = child;
  struct sigaction forward {};
  forward.sa_handler = forwardToGroup;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &forward, nullptr);

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  kill(-child, SIGKILL);

  // Written aside and renamed, so the file appears with its whole text.
  const std::string written = std::string(argv[1]) + ".part";
  if (FILE* exitFile = std::fopen(written.c_str(), "w")) {
    if (WIFEXITED(status))
      std::fprintf(exitFile, "%d\n", WEXITSTATUS(status));
    else
      std::fprintf(exitFile, "signal %d\n", WTERMSIG(status));
    if (std::fclose(exitFile) == 0) std::rename(written.c_str(), argv[1]);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
