/*
 * Sends chat to the referee and shows the chat that the referee passes on. Outgoing text is packed
 * with the user's id into one of three records, each with its own event code; an incoming record
 * is matched to a seat by user id, and one from a user without a seat is dropped.
 */
#include "match/online/table_chat.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "match/online/event_controller.h"

namespace tavlora {

using namespace ModelSocialProfile;

void TableChat::RaiseEventSendMessage(const std::string& Message) {
  const UserProfile me = Preferences::GetProfileOrGuest();
  EventController::Instance->RaiseEvent(Constants::SEND_MESSAGE_EVENT,
                                        TextChatSendModel{me.userId, me.userName, Message});
}

void TableChat::RaiseEventSendChatMessage(const std::string& Message) {
  EventController::Instance->RaiseEvent(Constants::SEND_TEXT_MESSAGE_EVENT,
                                        MessageSendModel{Preferences::GetUserId(), Message});
}

void TableChat::RaiseEventSendEmojiMessage(const std::string& Message) {
  EventController::Instance->RaiseEvent(
      Constants::SEND_EMOJI_MESSAGE_EVENT,
      EmojiSendModel{.UserId = Preferences::GetUserId(), .EmojIndex = Message});
}

void TableChat::SetPlayersMessageList(const TextChatSendModel& data) {
  // Checked here as well, since the list below goes by name and would otherwise show text from
  // someone without a seat.
  if (!seats_.GetPlayer(data.UserId)) return;
  // One event fills both views: the sender's seat on the board and the message list.
  SetPlayerMessageInBoard({data.UserId, data.Message});
  display_.SetPlayersMessageList(data.UserName, data.Message);
}

void TableChat::SetPlayerMessageInBoard(const MessageSendModel& data) {
  const PlayerController* player = seats_.GetPlayer(data.UserId);
  if (player) display_.SetPlayerMessageInBoard(player->seat(), data.Message);
}

void TableChat::SetPlayerEmojiMessageInBoard(const EmojiSendModel& data) {
  const PlayerController* player = seats_.GetPlayer(data.UserId);
  if (player) display_.SetPlayerEmojiMessageInBoard(player->seat(), data.EmojIndex);
}

}  // namespace tavlora
