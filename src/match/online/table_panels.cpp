/*
 * Connects the waiting panels, the chat and the result popups to the event controller. The signals
 * in the controller's News drive what is shown, while the wish to start and the player's own chat
 * go back through the controller as events. Incoming chat names a user id, which is turned into a
 * seat before it is displayed.
 */
#include "match/online/table_panels.h"

#include <functional>

#include "core/constants.h"
#include "core/preferences.h"
#include "match/chat/chat_handeller.h"

namespace tavlora {

using namespace ModelSocialProfile;

TablePanels::TablePanels(Object canvas, GameController& game, EventController& events)
    : Component(std::move(canvas)), game_(game), events_(events) {
  // The chat handler is given this object, whose ChatChannel methods send to the referee.
  object().Add<ChatHandeller>(*this);
  waiting_.StartAsked().Connect(*this, [this] { events_.StartPrivateGame(); });
  TableNews& news = events.News;
  news.PlayersListed.Connect(*this, [this] { waiting_.PlayersChanged(); });
  // Started may be signalled more than once, so hiding has to bear being repeated.
  news.Started.Connect(*this, [this] { waiting_.Hide(); });
  // The callback stores the address of the popups, so they must live as long as the connection
  // does.
  news.Won.Connect(*this, std::bind_front(&ResultPopups::SetWinningData, &game.Results()));
  news.Lost.Connect(*this, std::bind_front(&ResultPopups::SetLoseData, &game.Results()));
  news.Message.Connect(*this, std::bind_front(&TablePanels::SetPlayersMessageList, this));
  news.Phrase.Connect(*this, std::bind_front(&TablePanels::SetPlayerMessageInBoard, this));
  news.Emoji.Connect(*this, std::bind_front(&TablePanels::SetPlayerEmojiMessageInBoard, this));
}

void TablePanels::RaiseEventSendMessage(const std::string& Message) {
  // The sender's name travels with the message because the message list shows it; the other two
  // records carry only the id.
  const UserProfile me = Preferences::GetProfileOrGuest();
  events_.RaiseEvent(Constants::SEND_MESSAGE_EVENT,
                     TextChatSendModel{me.userId, me.userName, Message});
}

void TablePanels::RaiseEventSendChatMessage(const std::string& Message) {
  events_.RaiseEvent(Constants::SEND_TEXT_MESSAGE_EVENT,
                     MessageSendModel{Preferences::GetUserId(), Message});
}

void TablePanels::RaiseEventSendEmojiMessage(const std::string& Message) {
  events_.RaiseEvent(Constants::SEND_EMOJI_MESSAGE_EVENT,
                     EmojiSendModel{.UserId = Preferences::GetUserId(), .EmojIndex = Message});
}

void TablePanels::SetPlayersMessageList(const TextChatSendModel& data) {
  // Without a seat, neither the board nor the list shows the message.
  if (!game_.GetPlayer(data.UserId)) return;
  SetPlayerMessageInBoard({data.UserId, data.Message});
  chat_.SetPlayersMessageList(data.UserName, data.Message);
}

void TablePanels::SetPlayerMessageInBoard(const MessageSendModel& data) {
  // The display works by seat number, so an id that matches no player shows nothing.
  if (const PlayerController* player = game_.GetPlayer(data.UserId))
    chat_.SetPlayerMessageInBoard(player->seat(), data.Message);
}

void TablePanels::SetPlayerEmojiMessageInBoard(const EmojiSendModel& data) {
  if (const PlayerController* player = game_.GetPlayer(data.UserId))
    chat_.SetPlayerEmojiMessageInBoard(player->seat(), data.EmojIndex);
}

}  // namespace tavlora
