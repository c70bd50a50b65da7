/*
 * Plays a client by hand against a server on the same thread. Neither side runs by itself, so each
 * exchange is a write, a Poll that lets the server act, and a read. Take does the last two, and
 * the login helpers rely on the order of the frames it returns.
 */
#include "support/wire_phone.h"

#include "core/records/rpc_data.h"
#include "platform/net/frames/endpoint.h"
#include "support/room_requests.h"

namespace tavlora::testing {

std::string Exchange(TestServer& server, const std::string& request) {
  BareSocket socket(server.Port());
  socket.Write(request);
  server.Poll();
  socket.Read();
  return socket.Input();
}

std::string PostRequest(const std::string& path, const std::string& token,
                        const std::string& form) {
  return "POST /api/" + path + " HTTP/1.1\r\n" + net::kTokenHeader + ": " + token +
         "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
}

WirePhone::WirePhone(TestServer& server, const std::string& token, std::string_view headers)
    : server_(server), socket_(server.Port()), token_(token) {
  socket_.Upgrade(headers);
  server_.Poll();
  Send(net::Hello{"v2.1", token});
  // Drops what the hello brought, so that the next Take begins with the answer to the next
  // request.
  Take();
}

void WirePhone::LogInAsGuest(int device) {
  Send(GuestLogin(device));
  const std::vector<std::string> frames = Take();
  // The token comes in the first frame and the profile in the second; at() throws if either is
  // missing.
  token_ = std::get<net::SignedIn>(*net::ReadNotice(frames.at(0))).token;
  user_id_ = UserIdIn(frames.at(1));
}

void WirePhone::Send(const std::string& frame) {
  socket_.SendText(frame);
  server_.Poll();
}

std::vector<std::string> WirePhone::Take() {
  server_.Poll();
  socket_.Read();
  std::vector<std::string> frames;
  while (auto frame = socket_.TakeText()) frames.push_back(std::move(*frame));
  return frames;
}

bool WirePhone::IsCutOff() {
  // Frames still waiting are read and lost before the connection is judged.
  for (bool more = true; more;) more = !Take().empty();
  socket_.Read();
  return socket_.HasEnded();
}

std::string LeagueCode(WirePhone& phone) {
  phone.Send(RpcRequest(Constants::GET_LEAGUE_PLAYERS));
  return ReplyIn<std::vector<ModelJson::LeaguePlayersListData>>(phone.Take().back()).at(0).roomName;
}

}  // namespace tavlora::testing
