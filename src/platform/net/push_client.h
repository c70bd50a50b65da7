#pragma once

#include <string>

#include "platform/json/string_map.h"
#include "platform/net/listeners.h"

namespace tavlora::net {

// Derive from this to hear push messages. They travel over the room connection and come from the
// engine's frame.
class PushListener : public Listening<PushListener> {
 public:
  virtual void OnPushMessage(const json::StringMap& data) = 0;

 protected:
  ~PushListener() = default;
};

// Our server finds a phone by its login, so the registration only has to name the channel.
inline std::string PushRegistrationToken() { return "room-connection"; }

}  // namespace tavlora::net
