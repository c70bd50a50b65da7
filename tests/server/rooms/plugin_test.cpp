/*
 * Checks what a room leaves to its plugin and which changes it reports to it. RoomsTest drives the
 * rooms, and the factory handed to it puts a Witness into room r. The Witness writes the calls it
 * gets into a story that the test reads, and acts on the room through PluginHost.
 */
#include "server/rooms/rooms_test.h"

namespace tavlora::server {
namespace {

using Story = std::vector<std::string>;

// Writes down what it hears, and clears the room when its alarm rings.
class Witness final : public RoomPlugin {
 public:
  Witness(PluginHost& room, Story& story) : room_(room), story_(story) {}
  ~Witness() override { story_.push_back("end"); }

  void PlayerJoined(const net::PlayerInfo& player, Time) override { Note("joined", player); }
  void PlayerInactive(const net::PlayerInfo& player, Time) override { Note("inactive", player); }
  void PlayerRejoined(const net::PlayerInfo& player, Time) override { Note("rejoined", player); }
  void PlayerGone(const net::PlayerInfo& player, Time) override { Note("gone", player); }

  // The event's code doubles as the alarm's delay: code 10 sets it ten seconds ahead.
  void EventReceived(const net::EventView& event, Time now) override {
    room_.Close();
    room_.Send(event.sender, {.code = 2, .content = "only you"});
    room_.SetAlarm(now + std::chrono::seconds(event.code));
  }

  void AlarmRang(Time) override {
    while (!room_.Info().players.empty()) room_.Remove(room_.Info().players.front().actor);
    // Written after the removals, so a hook called by one of them would stand before it in the
    // story.
    story_.push_back("alarm");
  }

 private:
  void Note(const std::string& what, const net::PlayerInfo& who) {
    story_.push_back(who.user_id + " " + what);
  }

  PluginHost& room_;
  Story& story_;
};

// A base listed ahead of RoomsTest, so that the story is built before the rooms and destroyed
// after them. A Witness that ends with the rooms can still write its "end".
struct WithStory {
  Story story;
};

class PluginTest : protected WithStory, public RoomsTest {
 protected:
  PluginTest()
      : RoomsTest({.make_plugin = [this](Room& room, Time) {
          // A null plugin makes the room refuse its creation with kNotAllowed.
          return room.Info().name == "r" ? std::make_unique<Witness>(room, story) : nullptr;
        }}) {}
};

TEST_F(PluginTest, AloneDecidesWhatThePlayersHear) {
  EXPECT_EQ(Try(ann, Create("refused", 2)), JoinError::kNotAllowed);
  SeatThree();
  Do(ann, net::CloseRoom{});
  EXPECT_TRUE(RoomOf(ann).open && RoomOf(ann).refereed);
  Do(bob, net::EventView{.code = 9});
  EXPECT_THAT(Take(ann), ElementsAre(StartsWith("room_changed")));
  EXPECT_THAT(Take(bob), ElementsAre(StartsWith("room_changed"), "event 2 0 t only you"));
}

TEST_F(PluginTest, HearsOfEveryChangeButItsOwn) {
  SeatThree();
  Do(ann, net::EventView{.code = 10});
  Do(ann, net::EventView{.code = 200});
  Do(bob, net::Leave{});
  Do(cem, net::Leave{});
  Do(bob, net::Rejoin{"r"});
  // Code 200 has replaced the alarm of code 10, so by now just cem's seat has run out, at 150 s.
  Pass(199s);
  Pass(1s);
  EXPECT_THAT(story, ElementsAre("ann joined", "bob joined", "cem joined", "bob inactive",
                                 "cem inactive", "bob rejoined", "cem gone", "alarm", "end"));
  EXPECT_EQ(Take(ann).back(), "left {}");
  EXPECT_FALSE(rooms.RoomOfUser("ann"));
}

}  // namespace
}  // namespace tavlora::server
