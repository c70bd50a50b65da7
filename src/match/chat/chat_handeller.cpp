#include "match/chat/chat_handeller.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "match/chat/quick_replies.h"
#include "platform/device/log.h"

namespace tavlora {

ChatHandeller::ChatHandeller(Object canvas, ChatChannel& channel)
    : Component(std::move(canvas)), channel_(channel) {
  for (const Object& button : EmojiPopup.FindTagged("Phrase")) {
    button.Add<ChatTexthandeller>(channel, ChatEmojiPopup);
  }
  for (const Object& button : EmojiPopup.FindTagged("Emoji")) {
    button.Add<EmojiHandeller>(channel, ChatEmojiPopup);
  }
}

void ChatHandeller::Start() {
  EmojiButton.Show();
  ChatButton.SetActive(Preferences::IsOn(Constants::GAME_CHAT_ON));
  BindPopup(ChatButton, ChatPopup);
  BindPopup(EmojiButton, EmojiPopup);
  ButtonSendMessage.OnClick(*this, [this] { SendMessage(); });
  Message.OnSubmit(*this, [this] { SendMessage(); });
}

void ChatHandeller::BindPopup(const ui::Button& opener, const Object& popup) {
  opener.OnClick(*this, [this, popup] {
    ChatPopup.SetActive(popup == ChatPopup);
    EmojiPopup.SetActive(popup == EmojiPopup);
    ChatEmojiPopup.Show();
  });
  for (const char* signal : {"closeTapped", "scrimTapped"}) {
    popup.On(signal, *this, [this] { ChatEmojiPopup.Hide(); });
  }
}

void ChatHandeller::SendMessage() {
  if (Message.text().empty()) return;
  Log::Debug("SendMessage++++called");
  channel_.RaiseEventSendMessage(Message.text());
  Message.SetText("");
  ChatEmojiPopup.Hide();
}

}  // namespace tavlora
