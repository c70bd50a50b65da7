/*
 * Puts a room plugin that throws on purpose behind MakeGuarded and checks that a fault closes its
 * own room and leaves the others playing. The event code that a visitor sends chooses where the
 * fault happens: in the event itself, in a treasury's answer, or in an alarm. Answers are held
 * back in a list that the test runs when it likes, so a fault can also come from a call that no
 * event is waiting for.
 */
#include "server/guarded_referee.h"

#include "server/rooms/rooms_test.h"

namespace tavlora::server {
namespace {

using referee::Treasury;
using ::testing::Contains;

// Answers when the test says so.
struct Answers {
  std::vector<std::function<void(Time)>> waiting;
};

class HeldTreasury final : public Treasury {
 public:
  explicit HeldTreasury(Answers& answers) : answers_(answers) {}

  void DescribeSeat(const referee::UserId&, Reply<referee::SeatDetails> reply) override {
    // The question is kept with its own copy of the reply, so it can be answered after this call
    // has returned. The details given are empty, as the plugin does not look at them.
    answers_.waiting.push_back([reply](Time now) { reply(referee::SeatDetails(), now); });
  }
  // The stakes and payouts are left unanswered because the plugin below does not ask for them.
  void TakeStakes(const std::vector<referee::UserId>&,
                  Reply<std::vector<referee::UserId>>) override {}
  void PayWinners(const std::vector<referee::UserId>&,
                  Reply<std::vector<referee::Payout>>) override {}

 private:
  Answers& answers_;
};

// Breaks while it is built in a room named "broken", on event 1, on the answer to the question
// that it asks its treasury on event 2, and when the alarm that it sets on event 3 rings.
class Brittle final : public RoomPlugin {
 public:
  Brittle(PluginHost& room, std::unique_ptr<Treasury> treasury)
      : room_(room), treasury_(std::move(treasury)) {
    if (room.Info().name == "broken") throw std::runtime_error("a fault while it is built");
  }

  void PlayerJoined(const net::PlayerInfo&, Time) override {}
  void PlayerInactive(const net::PlayerInfo&, Time) override {}
  void PlayerRejoined(const net::PlayerInfo&, Time) override {}
  void PlayerGone(const net::PlayerInfo&, Time) override {}
  void EventReceived(const net::EventView& event, Time now) override {
    if (event.code == 1) throw std::runtime_error("a fault on an event");
    if (event.code == 2) {
      // Asking succeeds; the exception comes later, when the test runs the held answer, and so
      // outside this method.
      treasury_->DescribeSeat("ann", [](auto, Time) { throw std::runtime_error("on an answer"); });
    }
    if (event.code == 3) room_.SetAlarm(now + 1s);
    // Codes 2 and 3 are echoed too, since their faults come later. Just code 1 throws before it
    // gets here.
    room_.SendToAll({.code = 9, .content = "heard"});
  }
  void AlarmRang(Time) override { throw std::logic_error("a fault on a deadline"); }

 private:
  PluginHost& room_;
  std::unique_ptr<Treasury> treasury_;
};

// Bases are built in the order in which they are listed. Keeping the answers in a base ahead of
// RoomsTest means that they exist before a room can be made and outlive all rooms.
struct WithAnswers {
  Answers answers;
};

class GuardedRefereeTest : protected WithAnswers, public RoomsTest {
 protected:
  GuardedRefereeTest()
      : RoomsTest({.make_plugin = [this](Room& room, Time) {
          return MakeGuarded(room, std::make_unique<HeldTreasury>(answers),
                             [&](std::unique_ptr<Treasury> treasury) {
                               return std::make_unique<Brittle>(room, std::move(treasury));
                             });
        }}) {}
};

TEST_F(GuardedRefereeTest, AFaultClosesItsOwnRoomAndNoOther) {
  // Both room names are used again in each pass, so a pass must end with both rooms gone.
  for (const net::EventCode fault : {1, 2, 3}) {
    for (const Visitor& visitor : {ann, bob}) EXPECT_EQ(Try(visitor, Create("r", 2)), kJoined);
    for (const Visitor& visitor : {cem, dee}) EXPECT_EQ(Try(visitor, Create("s", 2)), kJoined);
    Do(ann, net::EventView{.code = fault});
    // The list is emptied before its answers run, so one that asks a new question cannot disturb
    // the loop. It holds an answer when the fault is 2 and is empty otherwise.
    for (const auto& answer : std::exchange(answers.waiting, {})) answer(now);
    // Code 3 sets its alarm one second ahead, so this is what makes it ring.
    Pass(1s);
    EXPECT_THAT(Take(bob), Contains(HasSubstr("It is closed, at no cost."))) << int{fault};
    EXPECT_EQ(rooms.RoomCount(), 1);
    EXPECT_FALSE(rooms.RoomOfUser("ann"));

    // Code 4 triggers no fault and is merely echoed, which proves that the other room's plugin
    // still works.
    Do(cem, net::EventView{.code = 4});
    EXPECT_THAT(Take(dee), Contains("event 9 0 t heard"));
    for (const Visitor& visitor : {cem, dee}) Do(visitor, net::Leave{});
    // Drops what Ann was sent in this pass, so that it cannot be mistaken for the answer to her
    // next request.
    Take(ann);
  }
}

TEST_F(GuardedRefereeTest, AFaultWhileBuildingOpensNoTableAndStopsNoOther) {
  for (const Visitor& visitor : {cem, dee}) EXPECT_EQ(Try(visitor, Create("s", 2)), kJoined);
  // An exception from the constructor turns into an ordinary refusal to join, and no half-made
  // room is left behind.
  EXPECT_EQ(Try(ann, Create("broken", 2)), JoinError::kNotAllowed);
  EXPECT_EQ(rooms.RoomCount(), 1);
  EXPECT_FALSE(rooms.RoomOfUser("ann"));

  Do(cem, net::EventView{.code = 4});
  EXPECT_THAT(Take(dee), Contains("event 9 0 t heard"));
}

}  // namespace
}  // namespace tavlora::server
