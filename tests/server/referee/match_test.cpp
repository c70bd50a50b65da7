/*
 * Plays started matches through the referee and checks what the phones are told, from a single
 * roll to the paid result. The fixture fills a table whose dice begin with given numbers, clears
 * what was heard on arrival, and offers Roll and Play for a normal turn. Clearing does not affect
 * Last, Turn or Result, which look up the newest event of a code.
 */
#include <gmock/gmock.h>

#include "server/referee/test_table.h"

namespace tavlora::server::referee {
namespace {

using namespace std::chrono_literals;
using namespace ModelSocialProfile;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MatchTest : public testing::Test {
 protected:
  void Start(std::vector<int> dice, TableSetup setup = {}) {
    setup.dice = SeededDice(1, std::move(dice));
    table.emplace(setup).Fill();
    for (int actor = 1; actor <= setup.seats; ++actor) table->TakeHeard(actor);
  }
  int Roll(int actor) {
    table->Say(actor, Constants::SEND_DICE_NUMBER);
    return table->Last<DiceNumberModel>(actor, 105).Dice_Number;
  }
  void Play(int actor, int pin = 0) {
    Roll(actor);
    table->Pick(actor, pin);
    table->Say(actor, Constants::PIN_MOVE_DONE);
  }
  PlayerWinning Result(int actor) { return table->Last<PlayerWinning>(actor, 12); }

  std::optional<TestTable> table;
};

TEST_F(MatchTest, AnnouncesItsOwnVersionOfATurn) {
  Start({6});
  // These reports claim another user, another number and an extra pin. The referee announces actor
  // 1, the 6 it rolled and pin 3 alone, and the six earns actor 1 the next turn.
  table->Say(1, 5, R"({"UserId":"2"})");
  table->Say(1, 6, R"({"UserId":"2","Dice_Number":1,"PosTo":"57",
                       "PinStartEndPos":[{"PinIndex":"3"},{"PinIndex":"0"}]})");
  table->Say(1, 7, R"({"IsRepeatMyTurn":false})");
  const auto heard = table->TakeHeard(2);
  ASSERT_EQ(heard.size(), 4);
  EXPECT_EQ(heard[0].content, R"({"UserId":"1","Position":0,"Dice_Number":6})");
  EXPECT_EQ(heard[1].content,
            R"({"UserId":"1","Dice_Number":6,"IsMove":true,"IsRepeatMyTurn":true,"PosFrom":"-1",)"
            R"("PosTo":"1","PinStartEndPos":[{"PinIndex":"3"}]})");
  EXPECT_EQ(heard[2].code, 7);
  EXPECT_EQ(table->Turn().UserId, "1");
}

TEST_F(MatchTest, IgnoresWhatIsOutOfTurnOutOfStepOrIllegal) {
  Start({6, 3});
  Play(1, 0);
  table->TakeHeard(2);
  table->Say(2, 5);
  table->Pick(1, 0);
  for (const int code : {2, 4, 7, 8, 9, 10, 12, 105}) table->Say(1, code);
  EXPECT_THAT(table->TakeCodes(2), IsEmpty());
  Roll(1);
  table->Pick(2, 0);
  // Pin 1 has not entered the track and a 3 does not bring it in; -1 and 4 lie outside the pin
  // numbers. The report after the loops is ignored too, because pin 0 can still move.
  for (const int pin : {1, -1, 4}) table->Pick(1, pin);
  for (const char* junk : {"", "[]", "{}", R"({"PinStartEndPos":[]})"}) table->Say(1, 6, junk);
  table->Say(1, 7);
  EXPECT_THAT(table->TakeCodes(2), ElementsAre(105));
}

TEST_F(MatchTest, AskingAgainGivesTheSameNumberToTheAskerAlone) {
  Start({6, 1});
  Roll(1);
  table->TakeHeard(1);
  EXPECT_EQ(Roll(1), 6);
  EXPECT_THAT(table->TakeCodes(1), ElementsAre(105));
  // Actor 2's events were not cleared, so this single 105 is from the first roll.
  EXPECT_THAT(table->TakeCodes(2), ElementsAre(105));
}

TEST_F(MatchTest, ForcesASixAndVoidsTheThird) {
  Start({1, 1, 2, 2, 3, 3, 4, 6, 6});
  for (int round = 0; round < 3; ++round) Play(1), Play(2);
  // The scripted 4 is used up but becomes a 6 after three turns without one. The next Play asks
  // again, hears the same 6 and moves; the two scripted sixes follow, and the third in a row
  // brings no 106.
  EXPECT_EQ(Roll(1), 6);
  Play(1);
  Play(1);
  table->TakeHeard(2);
  Play(1);
  EXPECT_THAT(table->TakeCodes(2), ElementsAre(105, 7, 4));
  EXPECT_EQ(table->Turn().UserId, "2");
}

TEST_F(MatchTest, AMissingReportCostsNothing) {
  Start({2});
  Roll(1);
  table->Wait(5s);
  EXPECT_THAT(table->TakeCodes(2), ElementsAre(105, 4));
}

TEST_F(MatchTest, MissedTurnsAndTripsToTheBackgroundAddUpToSix) {
  Start({});
  // Four trips count 4, the repeated 17 adding nothing. Actor 1 misses its turn at 30 seconds,
  // which makes 5, actor 2 misses at 60, and at 90 actor 1 reaches 6 and is shown out.
  for (int trip = 0; trip < 4; ++trip) {
    for (const int code : {17, 17, 18}) table->Say(1, code);
  }
  table->Wait(29s);
  EXPECT_THAT(table->TakeCodes(2), IsEmpty());
  table->Wait(31s);
  EXPECT_EQ(table->Turn().BgCount, 5);
  table->TakeHeard(1);
  table->Wait(30s);
  EXPECT_THAT(table->TakeCodes(1), ElementsAre(21, 22));
  EXPECT_THAT(table->TakeCodes(2), ElementsAre(21, 4, 21, 4, 21, 16, 12));
  EXPECT_EQ(table->GoldOf(2), TestBank::kOpeningGold + 100);
}

TEST_F(MatchTest, AReturningPhoneLearnsTheTurnThePinsAndWhoHasLeft) {
  Start({6, 4}, {Constants::GAMETYPE_4_PLAYER, 4});
  table->Drop(2);
  Play(1, 2);
  table->Say(3, Constants::LEAVE_ROOM);
  Roll(1);
  table->Wait(12s);
  table->Rejoin(2);
  EXPECT_THAT(table->TakeCodes(2), ElementsAre(3, 2, 3, 13, 16, 20, 180));
  const auto turn = table->Last<BgCountModel>(2, 20);
  // A turn lasts 30 seconds, and 12 of them have passed. Pins come for three players, as actor 3
  // has left.
  EXPECT_EQ(turn.Remainingtime, 18);
  EXPECT_TRUE(turn.IsDiceEnable);
  const auto pins = table->Last<std::vector<UpdatedPlayerPosition>>(2, 180);
  ASSERT_EQ(pins.size(), 3);
  EXPECT_EQ(pins[0].PinIndexes->at(2)._PinIndex, 1);
  table->Say(2, Constants::FOREGROUND);
  EXPECT_THAT(table->TakeCodes(2), ElementsAre(20, 180));
}

TEST_F(MatchTest, AnnouncesTheResultOnlyOnceItIsPaidAndKeepsItForTheAbsent) {
  Start({}, {Constants::GAMETYPE_TEAM_UP, 4});
  table->Drop(3);
  table->Vanish(2);
  table->bank.stalled = true;
  table->Say(4, Constants::LEAVE_ROOM);
  table->Wait(25s);
  // The win is decided, but its payment waits in the stalled queue, so only the two departures are
  // told. Once served, it splits a pot of 400 into 200 for each partner.
  EXPECT_THAT(table->TakeCodes(1), ElementsAre(16, 16));
  table->bank.stalled = false;
  table->ServeBank();
  EXPECT_THAT(table->TakeCodes(1), ElementsAre(12));
  table->Drop(1);
  EXPECT_EQ(table->Info().Player(1), nullptr);
  table->Rejoin(3);
  EXPECT_EQ(json::Write(Result(3)), R"({"UserId":"3","WinningAmount":200,"Name":"Name 1 & Name 3",)"
                                    R"("Rank":1,"BetAmount":"100"})");
  EXPECT_EQ(Result(1).UserId, "1");
}

TEST_F(MatchTest, ChatCarriesTheTrueSender) {
  Start({});
  table->Say(2, 25, R"({"UserId":"1","UserName":"Name 1","Message":"I give up"})");
  table->Say(2, 26, "not a record");
  table->Say(2, 27, R"({"UserId":"1","Emoji":[1],"EmojIndex":"wink"})");
  const auto heard = table->TakeHeard(1);
  ASSERT_EQ(heard.size(), 2);
  EXPECT_EQ(heard[0].content, R"({"UserId":"2","UserName":"Name 2","Message":"I give up"})");
  EXPECT_EQ(heard[1].content, R"({"UserId":"2","Emoji":null,"EmojIndex":"wink"})");
  EXPECT_THAT(table->TakeCodes(2), ElementsAre(25, 27));
}

TEST_F(MatchTest, ARacerCannotWinForAFinishedPartnerByLeaving) {
  int die = 0;
  table.emplace(TableSetup{Constants::GAMETYPE_TEAM_UP, 4, Constants::GameMode_Quick, "100",
                           [&] { return die; }});
  table->Fill();
  const auto play = [&](int actor, std::vector<int> dice) {
    for (const int number : dice) {
      // Others roll ones until the actor's turn comes. Five seconds pass a turn with no move; a
      // player who could move needs 25 more to reach the limit of 30.
      while (table->Turn().UserId != std::to_string(actor)) {
        die = 1;
        const int other = std::stoi(table->Turn().UserId.str());
        Roll(other);
        table->Wait(5s);
        if (table->Turn().UserId == std::to_string(other)) table->Wait(25s);
      }
      die = number;
      Play(actor);
    }
  };
  play(2, {6, 1});
  // The first 6 puts pin 0 on 1 and the other eleven numbers add 56, which takes it to 57. Sixes
  // come at most two in a row, as a third would be void.
  play(1, {6, 6, 5, 3, 6, 6, 5, 6, 6, 5, 6, 2});
  ASSERT_THAT(table->TakeCodes(1), Contains(14));
  table->Say(3, Constants::LEAVE_ROOM);
  EXPECT_EQ(Result(1).UserId, "2");
  EXPECT_EQ(Result(4).UserId, "4");
}

}  // namespace
}  // namespace tavlora::server::referee
