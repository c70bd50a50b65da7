#pragma once

#include <string>
#include <vector>

#include "platform/net/frames/codec.h"
#include "support/bare_socket.h"
#include "support/test_server.h"

namespace tavlora::testing {

// A client that speaks the room frames to a TestServer with no game behind it.
class WirePhone {
 public:
  // Connects, and says hello with the token.
  explicit WirePhone(TestServer& server, const std::string& token = "",
                     std::string_view headers = "");

  void LogInAsGuest(int device);
  const std::string& token() const { return token_; }
  const std::string& user_id() const { return user_id_; }
  BareSocket& socket() { return socket_; }

  // The server has dealt with it when this returns.
  void Send(const std::string& frame);
  void Send(const net::Request& request) { Send(net::WriteRequest(request)); }
  // The frames that have come since the last call.
  std::vector<std::string> Take();
  bool IsCutOff();

 private:
  TestServer& server_;
  BareSocket socket_;
  std::string token_;
  std::string user_id_;
};

}  // namespace tavlora::testing
