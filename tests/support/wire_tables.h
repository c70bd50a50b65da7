#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "support/wire_phone.h"

namespace tavlora::testing {

// Wire phones at the tables of a server of their own, with all the gold they started with. It ends
// with all rooms gone, the ledger balanced and no account below zero.
class WireTables {
 public:
  static constexpr server::backend::Gold kOpeningGold = 2500;

  explicit WireTables(TestServer::Setup setup = {}) : server(std::move(setup)) {}

  ~WireTables() {
    EndAll();
    EXPECT_EQ(server.RoomCount(), 0);
    const server::backend::Audit audit = server.Audit();
    EXPECT_THAT(audit.faults, ::testing::IsEmpty());
    EXPECT_EQ(audit.on_tables, 0);
    for (WirePhone& phone : phones) EXPECT_GE(server.GoldOf(phone.user_id()), 0);
  }

  WirePhone& LogIn() {
    WirePhone& phone = phones.emplace_back(server);
    phone.LogInAsGuest(static_cast<int>(phones.size()));
    return phone;
  }

  // The actor number, or 0.
  int Join(WirePhone& phone, const net::Join& table) {
    phone.Send(table);
    for (const std::string& frame : phone.Take()) {
      const Result<net::Notice> notice = net::ReadNotice(frame);
      if (const auto* joined = notice ? std::get_if<net::Joined>(&*notice) : nullptr) {
        return joined->actor;
      }
    }
    return 0;
  }

  // Ends every room.
  void EndAll() {
    for (WirePhone& phone : phones) phone.Send(net::Leave{});
    server.Advance(400);
  }

  std::vector<server::backend::Gold> Gains() {
    std::vector<server::backend::Gold> gains;
    for (WirePhone& phone : phones) gains.push_back(server.GoldOf(phone.user_id()) - kOpeningGold);
    return gains;
  }

  TestServer server;
  std::deque<WirePhone> phones;
};

}  // namespace tavlora::testing
