#pragma once

#include <set>

namespace tavlora {

// Lives for as long as an answer is owed: by the server, or by work on another thread. A clock that
// is not the wall clock stands still meanwhile, or the answer would seem to take minutes.
class Unanswered {
 public:
  Unanswered() { all_.insert(this); }
  Unanswered(const Unanswered&) = delete;
  Unanswered& operator=(const Unanswered&) = delete;
  ~Unanswered() { all_.erase(this); }

  static bool Any() { return !all_.empty(); }
  // Those of this moment count no longer.
  static void StopWaiting() { all_.clear(); }

 private:
  static inline std::set<const Unanswered*> all_;
};

}  // namespace tavlora
