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
// Between rounds when the holder's name was freed between our bind and connect.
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

// A socket's send and receive timeouts (connect waits as long as a send) for what is left until
// `deadline`; false when nothing is left. At least a microsecond: zero would mean no limit.
bool setTimeoutsUntil(int fd, Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
  if (left.count() <= 0) return false;
  timeval value{};
  value.tv_sec = static_cast<time_t>(left.count() / 1'000'000);
  value.tv_usec = static_cast<suseconds_t>(left.count() % 1'000'000);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof(value));
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof(value));
  return true;
}

bool timedOut() { return errno == EAGAIN || errno == EWOULDBLOCK; }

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

// One line without its newline, or why there is none: the deadline passed, or the peer closed or
// failed first (or sent too long a line).
struct LineRead {
  std::optional<std::string> line;
  bool timedOut = false;
};

LineRead readLine(int fd, Clock::time_point deadline) {
  std::string line;
  char byte = 0;
  while (line.size() < maxLineBytes) {
    // The deadline holds for the whole line: a peer sending a byte now and then cannot stretch it.
    if (!setTimeoutsUntil(fd, deadline)) return {.line = std::nullopt, .timedOut = true};
    const ssize_t got = ::recv(fd, &byte, 1, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {.line = std::nullopt, .timedOut = timedOut()};
    if (got == 0) return {};
    if (byte == '\n') return {.line = std::move(line)};
    line.push_back(byte);
  }
  return {};
}

// Printable ASCII without blanks, as start-up ids are; anything else is dropped.
std::string cleanStartupId(std::string_view text) {
  std::string clean;
  for (const char c : text.substr(0, 255)) {
    if (c > ' ' && c < 0x7f) clean.push_back(c);
  }
  return clean;
}

enum class HolderAnswer { presented, closing, gone, silent, otherUser };

// One exchange with the holder on `connection`, connecting included, within `patience`.
HolderAnswer askHolder(int connection, const AbstractAddress& address, std::string_view startupId,
                       std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  setTimeoutsUntil(connection, deadline);
  // A stopped holder accepts nothing: once its backlog is full, connect waits, up to the timeout.
  if (::connect(connection, reinterpret_cast<const sockaddr*>(&address.address), address.length) != 0)
    return timedOut() ? HolderAnswer::silent : HolderAnswer::gone;
  // Only a process of another user that took our name on purpose can be there.
  if (!peerIsThisUser(connection)) return HolderAnswer::otherUser;
  if (!sendAll(connection, std::string(requestWord) + " " + cleanStartupId(startupId) + "\n"))
    return timedOut() ? HolderAnswer::silent : HolderAnswer::gone;
  const LineRead answer = readLine(connection, deadline);
  if (!answer.line) return answer.timedOut ? HolderAnswer::silent : HolderAnswer::gone;
  if (*answer.line == presentedWord) return HolderAnswer::presented;
  return *answer.line == closingWord ? HolderAnswer::closing : HolderAnswer::gone;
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

InstanceOutcome holdOrHandOver(std::string_view name, std::string_view startupId,
                               const WaitWhileHolderCloses& waitWhileHolderCloses, InstancePatience patience) {
  const AbstractAddress address = abstractAddress(name);
  // When missing answers count as silence; set by the first of them in a row.
  auto silentAt = Clock::time_point::max();
  while (true) {
    InstanceSocket listener = newSocket(SOCK_NONBLOCK);
    if (listener.fd() < 0) return unguarded("cannot create the instance socket", errno);
    if (::bind(listener.fd(), reinterpret_cast<const sockaddr*>(&address.address), address.length) == 0) {
      if (::listen(listener.fd(), 8) != 0) return unguarded("cannot listen on the instance socket", errno);
      return HeldInstance{std::move(listener)};
    }
    if (errno != EADDRINUSE) return unguarded("cannot take the instance name", errno);

    InstanceSocket connection = newSocket();
    if (connection.fd() < 0) return unguarded("cannot create the instance socket", errno);
    switch (askHolder(connection.fd(), address, startupId, patience.answer)) {
      case HolderAnswer::presented:
        return HandedOver{};
      case HolderAnswer::silent:
        return HolderSilent{};
      case HolderAnswer::otherUser:
        return Unguarded{"the instance name is held by another user"};
      case HolderAnswer::closing:
        silentAt = Clock::time_point::max();
        if (!waitWhileHolderCloses()) return GaveUpWaiting{};
        break;
      case HolderAnswer::gone:
        // Its holder ended between our bind and connect, or closed the connection unanswered; a
        // name held that long without an answer is as good as silent.
        if (silentAt == Clock::time_point::max()) silentAt = Clock::now() + patience.answer;
        if (Clock::now() >= silentAt) return HolderSilent{};
        std::this_thread::sleep_for(retryPause);
        break;
    }
  }
}

std::optional<InstanceRequest> acceptInstanceRequest(int listener) {
  InstanceSocket connection(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
  if (connection.fd() < 0 || !peerIsThisUser(connection.fd())) return std::nullopt;
  // The request is sent right after connecting; a peer that sends nothing must not hold the window.
  const auto line = readLine(connection.fd(), Clock::now() + std::chrono::milliseconds(1000)).line;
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
