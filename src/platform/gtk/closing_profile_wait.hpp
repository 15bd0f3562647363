#pragma once
// A start while the window on the same profile closes waits until that process and its web engine
// have ended, which a slow disk can stretch to many seconds: past a short wait the user is told in
// a small window, which also lets them give the start up.
#include <chrono>
#include <memory>
#include <optional>

#include "platform/gtk/start_notice.hpp"

namespace meridex::gtk {

inline constexpr std::chrono::seconds closingNoticeAfter{2};

class ClosingProfileWait {
 public:
  ClosingProfileWait() = default;
  ClosingProfileWait(const ClosingProfileWait&) = delete;
  ClosingProfileWait& operator=(const ClosingProfileWait&) = delete;

  // One pause between asking the closing process again, about a tenth of a second; shows the
  // notice once the wait has lasted `closingNoticeAfter` (where a display can be opened). False
  // once the user has closed it.
  bool pause();

 private:
  void tellTheUser();

  std::optional<std::chrono::steady_clock::time_point> started_;
  bool told_ = false;
  std::unique_ptr<StartNotice> notice_;
};

}  // namespace meridex::gtk
