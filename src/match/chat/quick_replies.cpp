/*
 * Sends a tapped button's own label or object name over the channel, then hides the popup. The
 * button itself holds the content, so renaming an emoji button changes what is sent.
 */
#include "match/chat/quick_replies.h"

namespace tavlora {

void ChatTexthandeller::Awake() {
  ChatTextButton.OnClick(*this, [this] { SendChatTextMessage(); });
}

void ChatTexthandeller::SendChatTextMessage() {
  channel_.RaiseEventSendChatMessage(ui::Text(ChatTextButton).Get());
  popup_.Hide();
}

void EmojiHandeller::Awake() {
  EmojiButton.OnClick(*this, [this] { SendEmojiMessage(); });
}

void EmojiHandeller::SendEmojiMessage() {
  channel_.RaiseEventSendEmojiMessage(EmojiButton.Name());
  popup_.Hide();
}

}  // namespace tavlora
