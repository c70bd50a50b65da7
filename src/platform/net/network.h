#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/login_token.h"
#include "platform/net/room_client.h"
#include "platform/net/room_connection.h"

namespace tavlora::net {

class HttpAccess;
class WebSocketLink;

// The phone's clients of one server. There is one at a time, and it lives inside the engine's life.
class Network {
 public:
  Network(const std::string& server, std::string game_version,
          const std::filesystem::path& data_folder);
  ~Network();

  static Network& Present();

  RoomClient& rooms() { return rooms_; }
  RoomConnection& connection() { return connection_; }
  HttpAccess& http() { return *http_; }

  bool IsReachable() const;
  // Off is flight mode: all that is under way fails, and so does all that is tried.
  void Switch(bool on);

 private:
  void DeliverSoon();
  void Deliver();

  static inline Network* present_ = nullptr;

  const bool server_is_local_;
  bool on_ = true;
  bool delivery_posted_ = false;
  LoginToken token_;
  const std::unique_ptr<HttpAccess> http_;
  const std::unique_ptr<WebSocketLink> link_;
  RoomConnection connection_;
  RoomClient rooms_;
};

}  // namespace tavlora::net
