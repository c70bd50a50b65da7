/*
 * Wires two buttons to one shared popup object; the flag passed to Open picks which half shows.
 * The chat button follows a stored preference, read in Start, while the emoji button shows
 * regardless.
 */
#include "match/chat/chat_handeller.h"

#include "core/constants.h"
#include "core/preferences.h"

namespace tavlora {

ChatHandeller::ChatHandeller(Object canvas, ChatChannel& channel)
    : Component(std::move(canvas)), ChatEmojiPopup(Find("ChatEmojiPopup"), std::ref(channel)) {}

void ChatHandeller::Start() {
  EmojiButton.Show();
  ChatButton.SetActive(Preferences::IsOn(Constants::GAME_CHAT_ON));
  ChatButton.OnClick(*this, [this] { ChatEmojiPopup->Open(/*chat=*/true); });
  EmojiButton.OnClick(*this, [this] { ChatEmojiPopup->Open(/*chat=*/false); });
}

}  // namespace tavlora
