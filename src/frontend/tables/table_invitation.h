#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"

namespace tavlora {

// The way to a private table whose code is known already, as a challenge and a league give it.
class TableInvitation : public Component {
 public:
  std::string TableCode;
  std::string BetAmount;

  // The network check, then the join.
  void GameAutoJoin();
  static bool CreateORJoinTableChallenege();

 protected:
  // The seats count only if the table does not exist yet. `under_way` is the launch setting that
  // stands for this kind of invitation; the menu clears it to call the join off.
  TableInvitation(Object object, std::uint8_t seats, bool& under_way)
      : Component(std::move(object)), seats_(seats), under_way_(under_way) {}

  // Joins once, as soon as the connection is ready.
  void Accept(bool as_creator);

 private:
  Routine JoinWhenReady();
  void JoinTable() const;

  const std::uint8_t seats_;
  bool& under_way_;
  // A join is waiting for the connection.
  bool once = false;
};

}  // namespace tavlora
