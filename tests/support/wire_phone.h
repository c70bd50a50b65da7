#pragma once

#include <string>
#include <vector>

#include "platform/net/frames/codec.h"
#include "support/bare_socket.h"
#include "support/test_server.h"

namespace tavlora::testing {

// Sends one request on a connection of its own, and gives back the whole answer.
std::string Exchange(TestServer& server, const std::string& request);
// An HTTP post to the backend, in the name of the token.
std::string PostRequest(const std::string& path, const std::string& token, const std::string& form);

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
  // As this phone's user.
  std::string Post(const std::string& path, const std::string& form) {
    return Exchange(server_, PostRequest(path, token_, form));
  }
  // The frames that have come since the last call.
  std::vector<std::string> Take();
  bool IsCutOff();

 private:
  TestServer& server_;
  BareSocket socket_;
  std::string token_;
  std::string user_id_;
};

// The code of the league's table, as a listed player is told it.
std::string LeagueCode(WirePhone& phone);

}  // namespace tavlora::testing
