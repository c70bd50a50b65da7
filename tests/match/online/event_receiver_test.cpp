/*
 * Puts the test in the referee's place: events go as JSON text straight into PhotonManager's
 * EventCallback, and the board, the seats and the device use show what the phone made of them.
 * Turn, Rolled and Moved usually follow one another as they would in a match, while Placed sets a
 * pin and an absence count directly. Moves take time to play, so a test has to let some pass with
 * Do before it looks at the pins.
 */
#include "board/local_table.h"
#include "core/photon_manager.h"
#include "core/preferences.h"

namespace tavlora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The game scene of "me" (position 2, seat 0) against "you" (position 0, seat 2), with the test in
// the referee's place.
class RefereedTable : public LocalTable {
 protected:
  RefereedTable() {
    // Profile and game settings are in place before the scene loads, so that it comes up as an
    // online game of "me".
    Preferences::SetUserProfile({.userId = "me"});
    Constants::GamePlay = Constants::GamePlay_MultiPlayer;
    Constants::GameType = Constants::GAMETYPE_1_ON_1;
    Constants::GameMode = Constants::GameMode_Classic;
    Scenes::Load(Constants::Scene_GamePlayScene);
    Do("wait 0.1");
    // Seat by seat, the position shown there: 2 comes first and puts "me" on seat 0, and 0 comes
    // third and puts "you" on seat 2.
    Hear(3, R"([{"Pos":2},{"Pos":3},{"Pos":0},{"Pos":1}])");
    Hear(2, kPlayers);
  }

  static constexpr char kPlayers[] =
      R"([{"UserId":"you","UserName":"Bo","ColorIndex":"Red","BetAmount":300,"position":0},
          {"UserId":"me","UserName":"Al","ColorIndex":"Green","BetAmount":300,"position":2}])";

  static void Hear(net::EventCode code, const std::string& content) {
    PhotonManager::Instance->EventCallback(code, content, net::kPluginActor);
  }
  // The fields are finished JSON members without braces, as they are pasted in behind the user.
  static void HearOf(const std::string& user, net::EventCode code, const std::string& fields) {
    Hear(code, R"({"UserId":")" + user + R"(",)" + fields + "}");
  }
  static void Turn(const std::string& user) {
    HearOf(user, 4, R"("Remainingtime":30,"TotalActiontime":30)");
  }
  static void Rolled(const std::string& user, int die) {
    HearOf(user, 105, R"("Dice_Number":)" + std::to_string(die));
  }
  // Pins count from 0 and travel as text. With no destination given, PosTo is left out and the
  // phone works out the target from the die.
  static void Moved(const std::string& user, int die, const std::string& pin,
                    const std::string& to = "") {
    const std::string destination = to.empty() ? "" : R"(,"PosTo":")" + to + R"(")";
    HearOf(user, 106,
           R"("Dice_Number":)" + std::to_string(die) + R"(,"PinStartEndPos":[{"PinIndex":")" + pin +
               R"("}])" + destination);
  }
  // The list holds one index, which is that of pin 0. It may run from -1, not yet out, to 57,
  // home.
  static void Placed(const std::string& user, int index, int absences = 0) {
    Hear(180, R"([{"UserId":")" + user + R"(","PinIndexes":[{"_PinIndex":)" +
                  std::to_string(index) + R"(}],"BgCount":)" + std::to_string(absences) + "}]");
  }
  static PlayerController& Seat(rules::Seat seat) {
    return *GameController::instance->gamePlayers[seat];
  }
};

TEST_F(RefereedTable, ThePotIsTheBetTimesThePlayersHoweverOftenTheyAreListed) {
  Hear(2, kPlayers);
  // Two bets of 300. Adding up each list as it comes would give 1200.
  EXPECT_EQ(ui::Text(Scenes::Find("WinningAmount")).Get(), "600 k Gold");
  EXPECT_EQ(Seat(0).TxtName().Get(), "Al");
  EXPECT_EQ(Seat(0).ColorIndex(), Utility::Green);
}

TEST_F(RefereedTable, ASeatLeftBeforeTheStartIsEmptyAgain) {
  Hear(2, R"([{"UserId":"me","UserName":"Al","BetAmount":300,"position":2}])");
  EXPECT_FALSE(board().State().seats[2].playing);
  EXPECT_FALSE(Seat(2).object().IsActive());
}

TEST_F(RefereedTable, OnlyTheOwnTurnVibratesAndGivesTheDie) {
  Turn("you");
  EXPECT_FALSE(Sees("SearchingPlayer") || Sees("TurnAnimation") || board().CanRollByTap());
  EXPECT_THAT(DeviceUse(), Not(Contains("vibrate")));
  Turn("me");
  EXPECT_TRUE(Sees("TurnAnimation") && board().CanRollByTap());
  EXPECT_THAT(DeviceUse(), Contains("vibrate"));
  Do("wait 15");
  // Half of the 30 seconds has gone by.
  EXPECT_NEAR(Seat(0).PlayerTimerImage().Fill(), 0.5, 0.01);
  EXPECT_FALSE(Seat(2).PlayerTimerImage().IsActive());

  HearOf("me", 21, R"("BgCount":2)");
  EXPECT_FALSE(board().CanRollByTap());
  // A count of 2 lights the balls 0 and 1.
  EXPECT_TRUE(Seat(0).RedBall()[1].IsActive());
  EXPECT_FALSE(Seat(0).RedBall()[2].IsActive());
}

TEST_F(RefereedTable, ABurstIsPlayedOneMoveAfterTheOther) {
  // Cell 30 of "me" is cell 4 of "you", half a round of 26 cells further on, so the 6 and the 3 of
  // pin 1 end in a capture there.
  Placed("me", 30);
  for (const auto& [user, die, pin] :
       {std::tuple{"you", 6, "1"}, {"you", 3, "1"}, {"you", 6, "2"}}) {
    Turn(user);
    Rolled(user, die);
    Moved(user, die, pin);
  }
  Turn("me");
  // The turn was announced at once with the rest but has to queue behind the three moves, so the
  // die comes late.
  EXPECT_GT(SecondsUntil([] { return board().CanRollByTap(); }), 1.4);
  EXPECT_THAT(PinsOf(2), ElementsAre(-1, 4, 1, -1));
  EXPECT_THAT(PinsOf(0), ElementsAre(-1, -1, -1, -1));
}

TEST_F(RefereedTable, AnEventThatMakesNoSenseChangesNothing) {
  Turn("you");
  Rolled("you", 6);
  Do("wait 1");
  const rules::Board before = board().State();
  // Pins outside 0 to 3 come first, then a number that was not rolled, a player out of turn, a
  // second roll, a stranger and cells off the track.
  for (const char* pin : {"4", "-1", "x", ""}) Moved("you", 6, pin);
  Moved("you", 7, "0");
  Moved("me", 6, "0");
  Rolled("you", 6);
  Turn("nobody");
  Placed("nobody", 5);
  Placed("you", 58);
  Placed("you", -2);
  for (const int code : {2, 3, 4, 12, 16, 20, 21, 22, 23, 105, 106, 180}) {
    for (const char* junk : {"", "[]", "7", R"([{"Pos":9}])", R"({"PinStartEndPos":[]})"}) {
      Hear(code, junk);
    }
  }
  Do("wait 1");
  EXPECT_EQ(board().State(), before);
  // The six from the start must still be waiting for its move, so the junk has not used it up
  // either.
  Moved("you", 6, "3");
  Do("wait 1");
  EXPECT_THAT(PinsOf(2), ElementsAre(-1, -1, -1, 1));
}

// This phone would not have moved the pin at all, and then not as far.
TEST_F(RefereedTable, TheMoveIsTheOneThatTheRefereeAnnounces) {
  Turn("you");
  Rolled("you", 3);
  Moved("you", 3, "0", "4");
  Do("wait 1");
  EXPECT_THAT(PinsOf(2), ElementsAre(4, -1, -1, -1));
  Turn("you");
  Rolled("you", 6);
  // From 4 a six would lead to 10, but the announced 12 counts.
  Moved("you", 6, "0", "12");
  Do("wait 1");
  EXPECT_THAT(PinsOf(2), ElementsAre(12, -1, -1, -1));
}

TEST_F(RefereedTable, AResynchronisationLeavesNoRingOrSixAndTakesUpAMoveWhoseRollItMissed) {
  Turn("you");
  Rolled("you", 6);
  HearOf("you", 20, R"("Remainingtime":10,"TotalActiontime":30,"IsDiceEnable":true)");
  Placed("you", 20);
  Do("wait 0.5");
  EXPECT_FALSE(board().IsMarked({2, 1}));
  EXPECT_EQ(board().State().seats[2].sixes, 0);
  // The ring fills with the time that is gone: 20 of 30 seconds, plus the half second just waited.
  EXPECT_NEAR(Seat(2).PlayerTimerImage().Fill(), 2.0 / 3, 0.02);
  // No roll was heard for this 4, and still the pin goes from 20 to 24.
  Moved("you", 4, "0");
  Do("wait 1");
  EXPECT_THAT(PinsOf(2), ElementsAre(24, -1, -1, -1));
}

// One six was missed, so the referee's third is this phone's second.
TEST_F(RefereedTable, SixesMissedWhileAwayNeverVoidALaterOne) {
  Placed("me", 10);
  Turn("me"), Rolled("me", 6), Moved("me", 6, "0");
  Turn("me"), Rolled("me", 6);
  // The turn of the other player ends the row of sixes. Carried on, the next six would count as
  // the third and leave pin 0 unmarked.
  Turn("you");
  Turn("me"), Rolled("me", 6);
  Do("wait 3");
  EXPECT_TRUE(board().IsMarked({0, 0}));
}

TEST_F(RefereedTable, TheSixthAbsenceLeadsToTheMenu) {
  Placed("me", 10, 6);
  Do("wait 0.1");
  EXPECT_EQ(Scenes::Current(), Constants::Scene_MenuScene);
}

}  // namespace
}  // namespace tavlora::testing
