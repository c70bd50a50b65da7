#pragma once

#include "match/chat/chat_channel.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

// The buttons that say something with one tap, and close their popup.
namespace tavlora {

// Its label is the phrase.
class ChatTexthandeller : public Component {
 public:
  ChatTexthandeller(Object button, ChatChannel& channel, Object popup);

  void SendChatTextMessage();

 private:
  ChatChannel& channel_;
  const Object EmojiPopup;
  const ui::Button ChatTextButton = object();
};

// Its name is that of the emoji.
class EmojiHandeller : public Component {
 public:
  EmojiHandeller(Object button, ChatChannel& channel, Object popup);

  void SendEmojiMessage();

 private:
  ChatChannel& channel_;
  const Object EmojiPopup;
  const ui::Button EmojiButton = object();
};

}  // namespace tavlora
