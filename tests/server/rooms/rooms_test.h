/*
 * Runs Rooms on a clock that the test moves, and records per phone what it would send. The fixture
 * is itself the Outbox, so frames land in heard_ as plain text until Take hands them over and
 * empties the list. Do and Try make requests at the present time; Pass moves the time on and lets
 * deadlines fall due.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "server/rooms/rooms.h"

namespace tavlora::server {

using namespace std::chrono_literals;
using net::JoinError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class RoomsTest : public ::testing::Test, public Outbox {
 protected:
  // Shares the return value of Try with the error codes and with -1, which means that no answer
  // came.
  static constexpr int kJoined = 0;

  explicit RoomsTest(House house = {}) : rooms(*this, std::move(house)) {}

  static net::Join Create(const std::string& name, int seats, const std::string& lobby = "hall") {
    return {.name = name,
            .lobby = lobby,
            .create = net::RoomOptions{.max_players = seats,
                                       .player_ttl_ms = 150'000,
                                       .properties = {{"shown", "1"}, {"hidden", "2"}},
                                       .lobby_properties = {"shown"}}};
  }

  void Do(const Visitor& visitor, const auto& request) {
    rooms.Handle(visitor, request, now);
    // Finishes what is due at this same moment, before the test looks at the result.
    rooms.Advance(now);
  }

  // kJoined, or the error's code.
  int Try(const Visitor& visitor, const auto& join) {
    // Drops older frames, so that an earlier answer is not taken for this one.
    Take(visitor);
    Do(visitor, join);
    for (const std::string& frame : Take(visitor)) {
      const Result<net::Notice> notice = net::ReadNotice(frame);
      if (!notice) continue;
      if (const auto* failed = std::get_if<net::JoinFailed>(&*notice)) return failed->error.code;
      if (std::holds_alternative<net::Joined>(*notice)) return kJoined;
    }
    return -1;
  }

  // The first Create opens the room and the other two join it by its name. One of the four seats
  // stays free.
  void SeatThree() {
    for (const Visitor& visitor : {ann, bob, cem}) EXPECT_EQ(Try(visitor, Create("r", 4)), kJoined);
    heard_.clear();
  }

  void Pass(Duration time) { rooms.Advance(now += time); }
  std::vector<std::string> Take(const Visitor& who) { return std::exchange(heard_[who.phone], {}); }
  // Goes by user, while Take goes by phone. The user must have a seat, since the result is
  // dereferenced unchecked.
  const net::RoomInfo& RoomOf(const Visitor& who) { return rooms.RoomOfUser(who.user_id)->Info(); }

  const Visitor ann{1, "v1", "ann"};
  const Visitor bob{2, "v1", "bob"};
  const Visitor cem{3, "v1", "cem"};
  const Visitor dee{4, "v1", "dee"};
  Time now;
  Rooms rooms;

 private:
  void Send(PhoneId phone, const Frame& frame) override { heard_[phone].push_back(*frame); }

  std::map<PhoneId, std::vector<std::string>> heard_;
};

}  // namespace tavlora::server
