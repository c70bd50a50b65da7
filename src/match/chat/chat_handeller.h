#pragma once

#include "match/chat/chat_channel.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The chat controls of an online table. An open popup covers the die, and nothing else holds it
// back, so that however the popup closes the die can be tapped again.
class ChatHandeller : public Component {
 public:
  ChatHandeller(Object canvas, ChatChannel& channel);

  void SendMessage();

 private:
  void Start() override;
  void BindPopup(const ui::Button& opener, const Object& popup);

  ChatChannel& channel_;
  const ui::Button ChatButton = Find("ChatButton");
  const ui::Button EmojiButton = Find("EmojiButton");
  // Shown while one of the two popups in it is open.
  const Object ChatEmojiPopup = Find("ChatEmojiPopup");
  const Object ChatPopup = ChatEmojiPopup.Find("ChatPopup");
  const Object EmojiPopup = ChatEmojiPopup.Find("EmojiPopup");
  const ui::InputField Message = ChatPopup.Find("Message");
  const ui::Button ButtonSendMessage = ChatPopup.Find("ButtonSendMessage");
};

}  // namespace tavlora
