#pragma once

#include <stdexcept>
#include <string>

namespace tavlora::server::backend {

// A request that is turned down, with the reason that the player is shown. Throwing it undoes
// whatever the request has changed.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& otherwise) {
  if (!condition) throw Refusal(otherwise);
}

}  // namespace tavlora::server::backend
