#pragma once

#include <string>

namespace tavlora {

// How chat leaves this phone; a refereed table and a peer-hosted one each have their own events.
// Nothing is shown until it comes back from the room.
class ChatChannel {
 public:
  virtual ~ChatChannel() = default;

  // A typed line, one of the phrases, and the name of an emoji.
  virtual void RaiseEventSendMessage(const std::string& Message) = 0;
  virtual void RaiseEventSendChatMessage(const std::string& Message) = 0;
  virtual void RaiseEventSendEmojiMessage(const std::string& Message) = 0;
};

}  // namespace tavlora
