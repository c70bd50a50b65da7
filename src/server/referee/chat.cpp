/*
 * Relays the three kinds of chat by choosing a record type from the event code. The content is
 * parsed and written anew, never passed on as it came, and the sender's id is replaced with the
 * one the server knows, so no phone can speak as another.
 */
#include "server/referee/chat.h"

#include "core/constants.h"
#include "core/records/plugin_events.h"

namespace tavlora::server::referee {
namespace {

// Chat that cannot be read is chat all the same, and goes no further.
template <class Record>
bool Relay(const Player& sender, const net::EventView& event, Announcer& announcer) {
  Result<Record> record = json::Read<Record>(event.content);
  if (!record) return true;
  record->UserId = sender.user;
  // The three records differ in their fields, so each of these is compiled only where the record
  // has it. An Emoji field goes out empty, whatever the phone put there.
  if constexpr (requires { record->UserName; }) record->UserName = sender.Details().name;
  if constexpr (requires { record->Emoji; }) record->Emoji = {};
  announcer.TellAll(event.code, *record, sender.actor);
  return true;
}

}  // namespace

bool RelayChat(const Player& sender, const net::EventView& event, Announcer& announcer) {
  switch (event.code) {
    case Constants::SEND_MESSAGE_EVENT:
      return Relay<ModelSocialProfile::TextChatSendModel>(sender, event, announcer);
    case Constants::SEND_TEXT_MESSAGE_EVENT:
      return Relay<ModelSocialProfile::MessageSendModel>(sender, event, announcer);
    case Constants::SEND_EMOJI_MESSAGE_EVENT:
      return Relay<ModelSocialProfile::EmojiSendModel>(sender, event, announcer);
  }
  return false;
}

}  // namespace tavlora::server::referee
