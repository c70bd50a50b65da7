#pragma once

#include "match/chat/chat_channel.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The chat and emoji popups of an online table, shown while one of the two in it is open.
class ChatPopups : public Component {
 public:
  ChatPopups(Object popups, ChatChannel& channel);

  void Open(bool chat) const;
  void SendMessage();

 private:
  void Awake() override;

  ChatChannel& channel_;
  const Object ChatPopup = Find("ChatPopup");
  const Object EmojiPopup = Find("EmojiPopup");
  const ui::InputField Message = ChatPopup.Find("Message");
  const ui::Button ButtonSendMessage = ChatPopup.Find("ButtonSendMessage");
};

}  // namespace tavlora
