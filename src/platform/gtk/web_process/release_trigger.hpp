#pragma once
// When the web process should give memory back, from readings of its resident size taken at a
// fixed interval:
// - while the page works, once the size has grown by a large step above its lowest reading since
//   the last release;
// - once the page has settled (the size still across a few readings), after any smaller growth or
//   a release while it worked, so that what a burst of work left behind is not kept while the
//   user reads.
// The size read right after a release is still high (the engine returns freed blocks to the system
// a moment later), so the low point that follows becomes the new base; measured from the
// post-release reading instead, each release would set the base higher and memory would climb by a
// step at a time.

namespace meridex::web_process {

enum class Release {
  none,
  // The page is busy: a collection, and no more than that.
  grown,
  // The page is at rest: also time to hand every free page of the allocators back.
  settled,
};

struct ReleaseSteps {
  long long grownBytes;
  long long settledBytes;
  // Two readings closer than this count as still.
  long long stillBytes;
  // Readings in a row, each still beside the one before, that make the page settled.
  int stillReadings;
};

class ReleaseTrigger {
 public:
  explicit ReleaseTrigger(ReleaseSteps steps) : steps_(steps) {}

  // The size at the start, or right after a release: what a release could not free stays the base.
  void restart(long long residentBytes);

  // Takes one reading; says which release is due.
  Release next(long long residentBytes);

 private:
  ReleaseSteps steps_;
  long long lowestBytes_ = 0;
  long long previousBytes_ = 0;
  int stillInARow_ = 0;
  // A release while busy leaves the allocators' free pages for the settled one.
  bool settledReleaseOwed_ = false;
};

}  // namespace meridex::web_process
