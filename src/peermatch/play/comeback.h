#pragma once

#include <vector>

#include "platform/engine/scope.h"

namespace tavlora::peer {

// This phone's way back after it has missed events. It waits for the host's snapshot; when it finds
// itself the host, it passes that role to a player who has been there for longer. With nobody left
// to ask, the match goes on from what this phone remembers.
class Comeback : public Scope {
 public:
  bool IsBehind() const { return NotConnected; }
  void FallBehind();
  void Rejoined();
  void CatchUp();

  // Whether this phone, though behind, has the best knowledge of the match that is left.
  bool KnowsBest() const;
  void PlayerGone(int actor) { std::erase(elders_, actor); }

 private:
  Routine DeferToElders() const;

  bool NotConnected = false;
  // Those who have been in the room ever since this phone rejoined.
  std::vector<int> elders_;
};

}  // namespace tavlora::peer
