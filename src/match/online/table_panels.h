/*
 * Holds the waiting panels and the chat display of a refereed table, and carries traffic both
 * ways: the controller's news changes what they show, and the ChatChannel methods send what the
 * player writes.
 */
#pragma once

#include "match/chat/chat_channel.h"
#include "match/chat/chat_display.h"
#include "match/online/event_controller.h"
#include "match/waiting/waiting_panels.h"

namespace tavlora {

// Joins the waiting panels, the chat and the result popups to the referee.
class TablePanels : public Component, public ChatChannel {
 public:
  TablePanels(Object canvas, GameController& game, EventController& events);

  void RaiseEventSendMessage(const std::string& Message) override;
  void RaiseEventSendChatMessage(const std::string& Message) override;
  void RaiseEventSendEmojiMessage(const std::string& Message) override;

 private:
  void SetPlayersMessageList(const ModelSocialProfile::TextChatSendModel& data);
  void SetPlayerMessageInBoard(const ModelSocialProfile::MessageSendModel& data);
  void SetPlayerEmojiMessageInBoard(const ModelSocialProfile::EmojiSendModel& data);

  GameController& game_;
  EventController& events_;
  const WaitingPanels waiting_{object()};
  // Built from game_, which must therefore stay declared above it.
  ChatDisplay chat_{game_};
};

}  // namespace tavlora
