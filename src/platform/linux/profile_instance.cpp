#include "platform/linux/profile_instance.hpp"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <thread>

namespace meridex::platform_linux {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view requestWord = "present";
constexpr std::string_view presentedWord = "presented";
constexpr std::string_view closingWord = "closing";
// A start-up id is a short token ("launcher-1234-host-app-0_TIME12345"); a request is one line.
constexpr std::size_t maxLineBytes = 512;
// Between rounds: while the holder closes, or when its name was freed between our bind and connect.
constexpr auto retryPause = std::chrono::milliseconds(100);

Unguarded unguarded(const char* what, int error) { return Unguarded{std::string(what) + ": " + std::strerror(error)}; }

// The name in the abstract namespace: a leading NUL, then the name's bytes (no terminator).
struct AbstractAddress {
  sockaddr_un address{};
  socklen_t length = 0;
};

AbstractAddress abstractAddress(std::string_view name) {
  AbstractAddress result;
  result.address.sun_family = AF_UNIX;
  const std::size_t size = std::min(name.size(), sizeof(result.address.sun_path) - 1);
  std::memcpy(result.address.sun_path + 1, name.data(), size);
  result.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
  return result;
}

InstanceSocket newSocket(int flags = 0) {
  return InstanceSocket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

bool peerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

void setTimeouts(int fd, std::chrono::milliseconds limit) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
  timeval value{};
  value.tv_sec = static_cast<time_t>(seconds.count());
  value.tv_usec =
      static_cast<suseconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(limit - seconds).count());
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof(value));
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof(value));
}

bool sendAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// One line without its newline; nothing on a timeout, an error, or the peer closing first.
std::optional<std::string> readLine(int fd) {
  std::string line;
  char byte = 0;
  while (line.size() < maxLineBytes) {
    const ssize_t got = ::recv(fd, &byte, 1, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    if (byte == '\n') return line;
    line.push_back(byte);
  }
  return std::nullopt;
}

// Printable ASCII without blanks, as start-up ids are; anything else is dropped.
std::string cleanStartupId(std::string_view text) {
  std::string clean;
  for (const char c : text.substr(0, 255)) {
    if (c > ' ' && c < 0x7f) clean.push_back(c);
  }
  return clean;
}

enum class HolderAnswer { presented, closing, gone, silent };

HolderAnswer askHolder(int connection, std::string_view startupId, std::chrono::milliseconds patience) {
  setTimeouts(connection, patience);
  if (!sendAll(connection, std::string(requestWord) + " " + cleanStartupId(startupId) + "\n"))
    return HolderAnswer::gone;
  errno = 0;
  const auto line = readLine(connection);
  if (!line) return errno == EAGAIN || errno == EWOULDBLOCK ? HolderAnswer::silent : HolderAnswer::gone;
  if (*line == presentedWord) return HolderAnswer::presented;
  return *line == closingWord ? HolderAnswer::closing : HolderAnswer::gone;
}

}  // namespace

InstanceSocket::~InstanceSocket() {
  if (fd_ >= 0) ::close(fd_);
}

InstanceSocket& InstanceSocket::operator=(InstanceSocket&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

Result<InstanceOutcome> holdOrHandOver(std::string_view name, std::string_view startupId, InstancePatience patience) {
  const AbstractAddress address = abstractAddress(name);
  const auto closingDeadline = Clock::now() + patience.closing;
  while (true) {
    InstanceSocket listener = newSocket(SOCK_NONBLOCK);
    if (listener.fd() < 0) return InstanceOutcome(unguarded("cannot create the instance socket", errno));
    if (::bind(listener.fd(), reinterpret_cast<const sockaddr*>(&address.address), address.length) == 0) {
      if (::listen(listener.fd(), 8) != 0)
        return InstanceOutcome(unguarded("cannot listen on the instance socket", errno));
      return InstanceOutcome(HeldInstance{std::move(listener)});
    }
    if (errno != EADDRINUSE) return InstanceOutcome(unguarded("cannot take the instance name", errno));

    InstanceSocket connection = newSocket();
    if (connection.fd() < 0) return InstanceOutcome(unguarded("cannot create the instance socket", errno));
    HolderAnswer answer = HolderAnswer::gone;
    if (::connect(connection.fd(), reinterpret_cast<const sockaddr*>(&address.address), address.length) == 0) {
      // Only a process of another user that took our name on purpose can be there.
      if (!peerIsThisUser(connection.fd()))
        return InstanceOutcome(Unguarded{"the instance name is held by another user"});
      answer = askHolder(connection.fd(), startupId, patience.answer);
    }
    if (answer == HolderAnswer::presented) return InstanceOutcome(HandedOver{});
    if (answer == HolderAnswer::silent) {
      return HostError{"the instance already running on this profile does not answer"};
    }
    if (Clock::now() >= closingDeadline) {
      return HostError{"the instance already running on this profile did not end after closing its window"};
    }
    std::this_thread::sleep_for(retryPause);
  }
}

std::optional<InstanceRequest> acceptInstanceRequest(int listener) {
  InstanceSocket connection(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
  if (connection.fd() < 0 || !peerIsThisUser(connection.fd())) return std::nullopt;
  // The request is sent right after connecting; a peer that sends nothing must not hold the window.
  setTimeouts(connection.fd(), std::chrono::milliseconds(1000));
  const auto line = readLine(connection.fd());
  if (!line || !line->starts_with(requestWord)) return std::nullopt;
  std::string_view rest = std::string_view(*line).substr(requestWord.size());
  if (!rest.empty() && rest.front() != ' ') return std::nullopt;
  return InstanceRequest{std::move(connection), cleanStartupId(rest)};
}

void answerInstanceRequest(const InstanceRequest& request, InstanceAnswer answer) {
  const std::string_view word = answer == InstanceAnswer::presented ? presentedWord : closingWord;
  sendAll(request.connection.fd(), std::string(word) + "\n");
}

std::uint32_t startupIdTime(std::string_view startupId) {
  const auto mark = startupId.rfind("_TIME");
  if (mark == std::string_view::npos) return 0;
  const std::string_view digits = startupId.substr(mark + 5);
  std::uint64_t time = 0;
  if (digits.empty() || digits.size() > 10) return 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    time = time * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return time > UINT32_MAX ? 0 : static_cast<std::uint32_t>(time);
}

}  // namespace meridex::platform_linux
