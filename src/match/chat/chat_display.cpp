/*
 * Turns a seat and a text or emoji name into a bubble that stays up for 1.5 seconds, and adds
 * typed lines to the list inside the chat popup. Text and emoji bubbles share one routine, which
 * is started after the content is set, so that a bubble appears with its new content.
 */
#include "match/chat/chat_display.h"

namespace tavlora {
namespace {

constexpr char PlayerchatPrefabs[] = "gameplay/chat/ChatLine";

}  // namespace

ChatDisplay::ChatDisplay(const Object& canvas)
    : PlayerChatBox(canvas.FindEach<Object, rules::kSeats>("PlayerChatBox")),
      PlayerEmojiBox(canvas.FindEach<Object, rules::kSeats>("PlayerEmojiBox")),
      ChatEmojiPopup(canvas.Find("ChatEmojiPopup")) {}

void ChatDisplay::SetPlayerMessageInBoard(rules::Seat seat, const std::string& message) {
  const ui::Text bubble = PlayerChatBox.at(seat);
  bubble.Set(message);
  Run(OffPlayerChatBoxPanel(bubble));
}

void ChatDisplay::SetPlayerEmojiMessageInBoard(rules::Seat seat, const std::string& emoji) {
  const ui::Image bubble = PlayerEmojiBox.at(seat);
  bubble.SetPicture(Picture::Resource("GamePlay/" + emoji));
  Run(OffPlayerChatBoxPanel(bubble));
}

void ChatDisplay::SetPlayersMessageList(const std::string& name, const std::string& message) const {
  ui::Text(ChatEmojiPopup.Find("PlayerchatParent").Instantiate(PlayerchatPrefabs))
      .Set(name + " : " + message);
}

// Takes the handle by value, because the coroutine still needs it after the wait, when the
// caller's local is gone.
Routine ChatDisplay::OffPlayerChatBoxPanel(Object obj) {
  obj.Show();
  co_await Seconds(1.5);
  obj.Hide();
}

}  // namespace tavlora
