/*
 * Builds the requests that log a guest in and join a table, and unpacks the replies to remote
 * calls. A call carries its method and data as JSON inside the request, and its reply is JSON
 * again, so RpcRequest and ReplyIn wrap and unwrap these layers for the other helpers.
 */
#pragma once

// Requests as the game makes them, for clients that are not the game.

#include "core/constants.h"
#include "core/records/profile.h"
#include "core/records/room_properties.h"
#include "core/records/rpc_envelopes.h"
#include "platform/json/json.h"
#include "platform/net/frames/codec.h"

namespace tavlora::testing {

inline net::Rpc RpcRequest(const char* method, const json::StringMap& data = {}) {
  return {method, json::Write(rpc::RpcRequestModel{method, 0, json::ToAny(data)})};
}

// The same device number gives the same account.
inline json::StringMap GuestFields(int device) {
  // Only the number varies: device 7 is "a-device-id-for-tests-7".
  return {{"registerType", Constants::GuestLogin},
          {"deviceId", "a-device-id-for-tests-" + std::to_string(device)}};
}

inline net::Rpc GuestLogin(int device) {
  return RpcRequest(Constants::CREATE_USER_PROFILE, GuestFields(device));
}

template <class Record>
Record ReplyIn(const std::string& rpc_reply_frame) {
  // The reply is JSON whose Data holds the record as JSON of its own, hence the two reads.
  // std::get throws if the frame is another kind of notice.
  const std::string reply = std::get<net::RpcReply>(*net::ReadNotice(rpc_reply_frame)).reply;
  return *json::Read<Record>(json::Read<rpc::RpcResponseModel>(reply)->Data.json);
}

inline std::string UserIdIn(const std::string& login_reply_frame) {
  return ReplyIn<ModelSocialProfile::UserProfile>(login_reply_frame).userId;
}

// Joins or creates the table.
inline net::Join TableRequest(const ModelJson::RoomProperties& terms) {
  // A lobby name "a", mode "b" and bet "100" give the lobby "a_b100".
  return {
      .name = terms.GameRoom,
      .lobby = terms.LobbyName.str() + "_" + terms.GameMode.str() + terms.BetAmount.str(),
      .create = net::RoomOptions{.max_players = terms.MaxPlayer,
                                 .player_ttl_ms = ModelJson::kSeatKeptMilliseconds,
                                 .plugins = {"CustomPlugin"},
                                 .properties = {{Constants::ROOM_PROPERTIES, json::Write(terms)}}}};
}

// A random Classic one.
inline net::Join TableRequest(const std::string& name, std::uint8_t seats,
                              const std::string& bet = "100") {
  // Any count but 2, so 3 as well, takes the four-player kind.
  const char* kind = seats == 2 ? Constants::GAMETYPE_1_ON_1 : Constants::GAMETYPE_4_PLAYER;
  return TableRequest({kind, Constants::GameMode_Classic, bet, seats, name});
}

}  // namespace tavlora::testing
