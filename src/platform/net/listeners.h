#pragma once

#include <algorithm>
#include <vector>

namespace tavlora::net {

// The base of a listener class whose objects all hear its notices for as long as they live. A
// notice may create and destroy listeners.
template <class Listener>
class Listening {
 public:
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  template <class Notice, class... Arguments>
  static void TellAll(Notice notice, const Arguments&... arguments) {
    for (Listening* listener : std::vector(Living())) {
      if (std::ranges::count(Living(), listener) == 0) continue;
      (static_cast<Listener*>(listener)->*notice)(arguments...);
    }
  }

 protected:
  Listening() { Living().push_back(this); }
  ~Listening() { std::erase(Living(), this); }

 private:
  static std::vector<Listening*>& Living() {
    static std::vector<Listening*> living;
    return living;
  }
};

}  // namespace tavlora::net
