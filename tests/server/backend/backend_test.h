/*
 * Runs a real backend for each test, with its own config file. Calls go in and come out as JSON
 * through Rpc or Http, and the side effects of the latest Ask or Post wait in effects until the
 * next one replaces them, so a test has to look at them first. Logging in gives a Player, a Caller
 * with its token and the profile as it stood at that moment; Poll and GoldOf ask the backend
 * afresh.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/records/profile.h"
#include "core/records/rpc_envelopes.h"
#include "platform/json/date_time.h"
#include "platform/json/decimal.h"
#include "platform/json/json.h"
#include "server/backend/backend.h"
#include "server/backend/store/files.h"
#include "support/temp_folder.h"

namespace tavlora::server::backend {

using namespace std::chrono_literals;
using json::StringMap;
using ModelSocialProfile::UpdatePlayerProfile;
using ModelSocialProfile::UserProfile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct Player : Caller {
  UserId id;
  UserProfile profile;
};

// A backend in a folder of its own, on a clock that the test moves. Every test ends with an audit.
class BackendTest : public ::testing::Test {
 protected:
  BackendTest() {
    std::filesystem::create_directories(folder / "pictures/avatars");
    for (const char* name : {"cat.svg", "owl.svg"}) {
      std::ofstream(folder / "pictures/avatars" / name) << "<svg/>";
    }
    Configure("{}");
    Restart();
  }

  ~BackendTest() override {
    // A test that closes the backend and leaves it closed gets no audit here.
    if (backend) {
      EXPECT_THAT(backend->AuditLedger().faults, IsEmpty());
    }
  }

  void Restart() {
    // The old backend has to let go of the folder first, since Open refuses one that is still
    // held.
    backend.reset();
    backend = *Backend::Open(options, now);
  }

  void Configure(std::string_view text) { std::ofstream(options.config_file) << text; }

  rpc::RpcResponseModel Ask(const Caller& caller, const char* method, const StringMap& data = {}) {
    const rpc::RpcRequestModel request{method, 0, json::ToAny(data)};
    const RpcReply reply = backend->Rpc(method, json::Write(request), caller, now);
    effects = reply.effects;
    return *json::Read<rpc::RpcResponseModel>(reply.json);
  }

  template <class Record>
  Record Get(const Caller& caller, const char* method, const StringMap& data = {}) {
    const rpc::RpcResponseModel reply = Ask(caller, method, data);
    EXPECT_TRUE(reply.Status) << method << ": " << reply.Message;
    return *json::Read<Record>(reply.Data.json);
  }

  // The message of a refusal; "accepted" otherwise.
  std::string Verdict(const Caller& caller, const char* method, const StringMap& data = {}) {
    const rpc::RpcResponseModel reply = Ask(caller, method, data);
    return reply.Status ? "accepted" : reply.Message.str();
  }

  HttpReply Fetch(const std::string& target) { return backend->Http({"GET", target}, {}, now); }

  template <class Record>
  Record Post(const Caller& caller, const std::string& path, const std::string& form) {
    const HttpReply reply = backend->Http({"POST", "/api/" + path, form}, caller, now);
    effects = reply.effects;
    return *json::Read<Record>(reply.body);
  }

  Player LogIn(const StringMap& data) {
    const auto profile = Get<UserProfile>({}, "createuserprofile", data);
    // The token comes from the effects, and value() throws if the login was refused, which ends
    // the test there.
    return {{effects.signed_in.value().token}, profile.userId, profile};
  }

  Player Guest(const std::string& device) {
    return LogIn({{"registerType", "Guest"}, {"deviceId", device}, {"password", device}});
  }

  Player Social(const std::string& name, const std::string& device = "some phone") {
    // The id is made from the name alone, so the same name on another device reaches the same
    // account.
    return LogIn({{"registerType", "Facebook"},
                  {"facebookid", "id of " + name},
                  {"userName", name},
                  {"deviceId", device}});
  }

  UpdatePlayerProfile Poll(const Player& player) {
    return Get<UpdatePlayerProfile>(player, "getuserdata");
  }

  Gold GoldOf(const Player& player) { return *ParseDecimal<Gold>(Poll(player).CurrentGold); }

  Table Seat(Table table, std::initializer_list<Player*> players) {
    // A new id makes this a new match even in a room of the same name. The list of players has to
    // be complete before the second loop, because each player gets a copy of the table; later
    // changes to the returned one do not reach them.
    table.id = ++tables;
    for (const Player* player : players) table.players.push_back(player->id);
    for (Player* player : players) player->live.table = table;
    return table;
  }

  // Members are built in this order and destroyed in reverse, so the folder exists before the
  // paths made from it, and the backend closes before the folder object goes.
  tavlora::testing::TempFolder temporary;
  const std::filesystem::path folder = temporary.path();
  Options options{folder / "data", folder / "config.json", folder};
  Time now = *ParseDateTime("2026-06-01 12:00:00");
  std::unique_ptr<Backend> backend;
  Effects effects;
  std::uint64_t tables = 0;
};

}  // namespace tavlora::server::backend
