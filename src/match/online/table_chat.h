#pragma once

#include "match/chat/chat_channel.h"
#include "match/chat/chat_display.h"
#include "match/seats/seats.h"

namespace tavlora {

// The chat of a refereed table, whose events name a player by user id.
class TableChat : public ChatChannel {
 public:
  TableChat(const Seats& seats, ChatDisplay& display) : seats_(seats), display_(display) {}

  void RaiseEventSendMessage(const std::string& Message) override;
  void RaiseEventSendChatMessage(const std::string& Message) override;
  void RaiseEventSendEmojiMessage(const std::string& Message) override;

  void SetPlayersMessageList(const ModelSocialProfile::TextChatSendModel& data);
  void SetPlayerMessageInBoard(const ModelSocialProfile::MessageSendModel& data);
  void SetPlayerEmojiMessageInBoard(const ModelSocialProfile::EmojiSendModel& data);

 private:
  const Seats& seats_;
  ChatDisplay& display_;
};

}  // namespace tavlora
