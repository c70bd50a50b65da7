#include "match/chat/quick_replies.h"

namespace tavlora {

ChatTexthandeller::ChatTexthandeller(Object button, ChatChannel& channel, Object popup)
    : Component(std::move(button)), channel_(channel), EmojiPopup(std::move(popup)) {
  ChatTextButton.OnClick(*this, [this] { SendChatTextMessage(); });
}

void ChatTexthandeller::SendChatTextMessage() {
  channel_.RaiseEventSendChatMessage(ui::Text(ChatTextButton).Get());
  EmojiPopup.Hide();
}

EmojiHandeller::EmojiHandeller(Object button, ChatChannel& channel, Object popup)
    : Component(std::move(button)), channel_(channel), EmojiPopup(std::move(popup)) {
  EmojiButton.OnClick(*this, [this] { SendEmojiMessage(); });
}

void EmojiHandeller::SendEmojiMessage() {
  channel_.RaiseEventSendEmojiMessage(EmojiButton.Name());
  EmojiPopup.Hide();
}

}  // namespace tavlora
