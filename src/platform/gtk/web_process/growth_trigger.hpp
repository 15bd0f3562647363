#pragma once
// When the web process should give memory back: once its resident size has grown by a step above
// the lowest size seen since the last release. The size read right after a release is still high
// (the engine returns freed blocks to the system a moment later), so the low point that follows
// becomes the new base; measured from the post-release reading instead, each release would set
// the base higher and memory would climb by a step at a time.

namespace meridex::web_process {

class GrowthTrigger {
 public:
  explicit GrowthTrigger(long long stepBytes) : stepBytes_(stepBytes) {}

  // The size at the start, or right after a release: what a release could not free stays the base.
  void restart(long long residentBytes) { lowestBytes_ = residentBytes; }

  // Takes one reading; true when a release is due.
  bool shouldRelease(long long residentBytes);

 private:
  long long stepBytes_;
  long long lowestBytes_ = 0;
};

}  // namespace meridex::web_process
