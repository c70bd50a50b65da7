#pragma once

#include <string>

#include "match/game_controller.h"

namespace tavlora {

// Shows what the players say: in a bubble beside their seat, and typed lines in the chat list too.
class ChatDisplay : public Scope {
 public:
  explicit ChatDisplay(const GameController& game) : game_(game) {}

  void SetPlayerMessageInBoard(rules::Seat seat, const std::string& message);
  void SetPlayerEmojiMessageInBoard(rules::Seat seat, const std::string& emoji);
  void SetPlayersMessageList(const std::string& name, const std::string& message) const;

 private:
  static Routine OffPlayerChatBoxPanel(Object obj);

  const GameController& game_;
  const Object PlayerchatParent = game_.object().Find("PlayerchatParent");
};

}  // namespace tavlora
