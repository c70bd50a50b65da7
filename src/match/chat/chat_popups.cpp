/*
 * Binds the buttons of two popups under one parent object and sends typed lines to the channel.
 * Phrase and emoji buttons both sit in the emoji popup, and each gets the parent as the object to
 * hide after its tap.
 */
#include "match/chat/chat_popups.h"

#include "match/chat/quick_replies.h"
#include "platform/device/log.h"

namespace tavlora {

ChatPopups::ChatPopups(Object popups, ChatChannel& channel)
    : Component(std::move(popups)), channel_(channel) {
  for (const Object& button : EmojiPopup.FindTagged("Phrase")) {
    button.Add<ChatTexthandeller>(channel, object());
  }
  for (const Object& button : EmojiPopup.FindTagged("Emoji")) {
    button.Add<EmojiHandeller>(channel, object());
  }
}

void ChatPopups::Awake() {
  for (const Object& popup : {ChatPopup, EmojiPopup}) {
    for (const char* signal : {"closeTapped", "scrimTapped"}) {
      popup.On(signal, *this, [this] { object().Hide(); });
    }
  }
  ButtonSendMessage.OnClick(*this, [this] { SendMessage(); });
  Message.OnSubmit(*this, [this] { SendMessage(); });
}

// One half is on and the other off before the parent shows, so the half used last time does not
// linger.
void ChatPopups::Open(bool chat) const {
  ChatPopup.SetActive(chat);
  EmojiPopup.SetActive(!chat);
  object().Show();
}

void ChatPopups::SendMessage() {
  // An empty line sends nothing and leaves the popup open.
  if (Message.text().empty()) return;
  Log::Debug("SendMessage++++called");
  channel_.RaiseEventSendMessage(Message.text());
  Message.SetText("");
  object().Hide();
}

}  // namespace tavlora
