#pragma once
// One running instance per profile folder: the instance holds a listening Unix socket in the
// abstract namespace under a name that stands for its user and folder. The kernel frees the name
// when the holder ends, however it ends, and no file is needed, so a read-only or missing folder
// works as well. A second start connects to the holder and asks it to bring its window forward.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace meridex::platform_linux {

// A socket descriptor, closed when it goes.
class InstanceSocket {
 public:
  explicit InstanceSocket(int fd = -1) : fd_(fd) {}
  ~InstanceSocket();
  InstanceSocket(InstanceSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InstanceSocket& operator=(InstanceSocket&& other) noexcept;
  InstanceSocket(const InstanceSocket&) = delete;
  InstanceSocket& operator=(const InstanceSocket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// This process holds the name; `listener` (non-blocking) takes the requests of later starts.
struct HeldInstance {
  InstanceSocket listener;
};
// The holder has brought its window forward; this process has nothing left to do.
struct HandedOver {};
// The system offers no such socket here (a sandbox without Unix sockets), or another user holds
// the name: one window is not guarded.
struct Unguarded {
  std::string reason;
};
// The holder took no request, or gave no answer, within the patience: it is stopped or hung, and
// the profile stays its own.
struct HolderSilent {};
// The holder was closing, and the wait for it to end was given up.
struct GaveUpWaiting {};
using InstanceOutcome = std::variant<HeldInstance, HandedOver, Unguarded, HolderSilent, GaveUpWaiting>;

// How long one exchange with the holder may take, connecting included.
struct InstancePatience {
  std::chrono::milliseconds answer{10'000};
};

// Called between rounds for as long as the holder says it is closing (its web engine may take
// that long to write): pauses a moment, about a tenth of a second, and tells whether to go on.
using WaitWhileHolderCloses = std::function<bool()>;

// Takes the name, or hands over to its holder with the desktop's start-up id (may be empty). A
// holder that is closing its window is waited for, with no limit of its own, and then replaced.
InstanceOutcome holdOrHandOver(std::string_view name, std::string_view startupId,
                               const WaitWhileHolderCloses& waitWhileHolderCloses, InstancePatience patience = {});

// A later start's request, read on the holder's side.
struct InstanceRequest {
  InstanceSocket connection;
  std::string startupId;
};

// The request of the connection waiting on `listener`; nothing when there is none, it comes from
// another user, or it is not a request of this program.
std::optional<InstanceRequest> acceptInstanceRequest(int listener);

enum class InstanceAnswer { presented, closing };
void answerInstanceRequest(const InstanceRequest& request, InstanceAnswer answer);

// The X server time a desktop start-up id carries after "_TIME" (the click that started the
// program), which lets the window manager raise the window; 0 ("now") when it has none.
std::uint32_t startupIdTime(std::string_view startupId);

}  // namespace meridex::platform_linux
