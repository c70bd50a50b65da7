/*
 * Checks that work queued in the service is finished when the game ends. A token is made on the
 * backend itself, then the service gets a password change and a logout, loses the connection and
 * is destroyed. A second backend on the same folder must no longer know the token.
 */
#include "server/service.h"

#include <gtest/gtest.h>

#include "support/room_requests.h"
#include "support/temp_folder.h"

namespace tavlora::server {
namespace {

// Swallows the answers, since the test looks at the stored result alone.
struct NoLines final : Lines {
  void Send(PhoneId, const Frame&) override {}
  void HangUp(PhoneId, std::string_view) override {}
};

// With the backend on a thread of its own, as in the real program.
TEST(Service, ALogoutCountsThoughTheGameEndsWhileItWaitsBehindASlowQuestion) {
  const testing::TempFolder data;
  auto backend = *backend::Backend::Open({.data_folder = data.path()}, {});
  const net::Rpc login = testing::GuestLogin(1);
  const std::string token =
      backend->Rpc(login.name, login.parameters, {}, {}).effects.signed_in->token;
  {
    // Declared before the service, so it outlives it and can still take late answers.
    NoLines lines;
    Service service(lines, std::move(backend), {.clock = [] { return Time(); }, .wake_now = [] {}});
    service.Connected(1, "192.0.2.1");
    for (const net::Request& request : std::vector<net::Request>{
             net::Hello{"v2.1", token},
             testing::RpcRequest(Constants::CHANGE_PASSWORD, {{"NewPassword", "abcd"}}),
             testing::RpcRequest(Constants::LOGOUT)}) {
      service.Received(1, net::WriteRequest(request));
    }
    service.Disconnected(1);
  }
  EXPECT_FALSE((*backend::Backend::Open({.data_folder = data.path()}, {}))->Authenticate(token));
}

}  // namespace
}  // namespace tavlora::server
