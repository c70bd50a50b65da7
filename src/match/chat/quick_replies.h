#pragma once

#include "match/chat/chat_channel.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// A button that says something with one tap, and closes its popup.
class QuickReply : public Component {
 public:
  QuickReply(Object button, ChatChannel& channel, Object popup)
      : Component(std::move(button)), channel_(channel), popup_(std::move(popup)) {}

 protected:
  ChatChannel& channel_;
  const Object popup_;
};

// Its label is the phrase.
class ChatTexthandeller : public QuickReply {
 public:
  using QuickReply::QuickReply;

  void SendChatTextMessage();

 private:
  void Awake() override;

  const ui::Button ChatTextButton = object();
};

// Its name is that of the emoji.
class EmojiHandeller : public QuickReply {
 public:
  using QuickReply::QuickReply;

  void SendEmojiMessage();

 private:
  void Awake() override;

  const ui::Button EmojiButton = object();
};

}  // namespace tavlora
