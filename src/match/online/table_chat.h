#pragma once

#include "match/chat/chat_channel.h"
#include "match/chat/chat_display.h"
#include "match/seats.h"

namespace tavlora {

// The chat of a refereed table, whose events name a player by user id.
class TableChat : public ChatChannel {
 public:
  TableChat(const Object& canvas, const Seats& seats) : seats_(seats), display_(canvas) {}

  void RaiseEventSendMessage(const std::string& Message) override;
  void RaiseEventSendChatMessage(const std::string& Message) override;
  void RaiseEventSendEmojiMessage(const std::string& Message) override;

  void SetPlayersMessageList(const ModelSocialProfile::TextChatSendModel& data);
  void SetPlayerMessageInBoard(const ModelSocialProfile::MessageSendModel& data);
  void SetPlayerEmojiMessageInBoard(const ModelSocialProfile::EmojiSendModel& data);

  ChatDisplay& Chat() { return display_; }

 private:
  const Seats& seats_;
  ChatDisplay display_;
};

}  // namespace tavlora
