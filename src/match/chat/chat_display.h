#pragma once

#include <array>
#include <string>

#include "platform/engine/scope.h"
#include "platform/ui/widgets.h"
#include "rules/geometry.h"

namespace tavlora {

// Shows what the players say: in a bubble beside their seat, and typed lines in the chat list too.
class ChatDisplay : public Scope {
 public:
  explicit ChatDisplay(const Object& canvas);

  void SetPlayerMessageInBoard(rules::Seat seat, const std::string& message);
  void SetPlayerEmojiMessageInBoard(rules::Seat seat, const std::string& emoji);
  void SetPlayersMessageList(const std::string& name, const std::string& message) const;

 private:
  static Routine OffPlayerChatBoxPanel(Object obj);

  // By seat index. Each bubble is made when first shown.
  const std::array<Object, rules::kSeats> PlayerChatBox;
  const std::array<Object, rules::kSeats> PlayerEmojiBox;
  // Made for the first typed line, if not before.
  const Object ChatEmojiPopup;
};

}  // namespace tavlora
