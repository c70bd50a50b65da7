#pragma once

#include "match/chat/chat_popups.h"
#include "platform/engine/made.h"

namespace tavlora {

// The chat controls of an online table. An open popup covers the die, and nothing else holds it
// back, so that however the popup closes the die can be tapped again.
class ChatHandeller : public Component {
 public:
  ChatHandeller(Object canvas, ChatChannel& channel);

  void SendMessage() { ChatEmojiPopup->SendMessage(); }

 private:
  void Start() override;

  const ui::Button ChatButton = Find("ChatButton");
  const ui::Button EmojiButton = Find("EmojiButton");
  // Made when first opened.
  const Made<ChatPopups> ChatEmojiPopup;
};

}  // namespace tavlora
