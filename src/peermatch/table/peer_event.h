#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "platform/device/log.h"
#include "platform/json/decimal.h"
#include "platform/net/frames/event.h"

namespace tavlora::peer {

// An event as it has arrived. Its readers give nothing for content of another kind.
struct PeerEvent {
  net::EventCode code = 0;
  net::EventContent content;
  // The room service vouches for these two.
  int sender = 0;
  bool from_host = false;

  template <class Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&content);
  }

  std::optional<int> Number(std::string_view key) const {
    const auto* map = As<net::IntegerMap>();
    if (!map || !map->contains(key)) return std::nullopt;
    return map->find(key)->second;
  }

  // The actor number of the player whom it is about.
  std::optional<int> Subject() const {
    switch (code) {
      case Constants::SendDiceNo_Event:
      case Constants::AssignPlayerPinMove_Event:
      case Constants::PinMoveDone:
        return Number(Constants::KEY_SENDERID);
      case Constants::SendDataToConnectedPlayer:
      case Constants::SendDisconnectEvent:
        if (!As<net::TextMap>()) return std::nullopt;
        return ParseDecimal(As<net::TextMap>()->Get(Constants::KEY_OTHERPLAYERID));
      default:
        return As<int>() ? std::optional(*As<int>()) : std::nullopt;
    }
  }
};

// What names nobody at the table is dropped. A phone that is out of date, or up to no good, may
// send it, so it is worth a line for whoever looks into a table later.
inline void LogUnseated(net::EventCode code, int actor) {
  Log::Debug("Dropped event " + std::to_string(code) + " that names actor " +
             std::to_string(actor) + ", who has no seat");
}

}  // namespace tavlora::peer
