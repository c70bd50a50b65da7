/*
 * Plays whole matches with random and broken input until a result arrives, and checks the referee
 * against a second board. PlayToTheEnd alternates Listen, which replays on that board what actor 1
 * heard, with one action: PlayOn moves the match forward, and Meddle sends noise or takes players
 * away. At the end the gold in all accounts must add up to what they opened with.
 */
#include <gmock/gmock.h>

#include <random>

#include "rules/rules.h"
#include "server/referee/test_table.h"

namespace tavlora::server::referee {
namespace {

using namespace std::chrono_literals;
using namespace ModelSocialProfile;

// Plays a table with hostile and missing events. Actor 1 stays to the end, and keeps a board from
// what it hears alone.
class RandomPlay {
 public:
  // The comma expression sets the dice before the setup is copied into table_, which is declared
  // first. Copying leaves setup intact for the members that read it afterwards.
  RandomPlay(TableSetup setup, std::uint32_t seed)
      : table_((setup.dice = SeededDice(seed), setup)),
        random_(seed),
        seats_(setup.seats),
        board_(rules::NewBoard(rules::VariantNamed(setup.variant).value(), setup.seats,
                               setup.kind == Constants::GAMETYPE_TEAM_UP)) {}

  void PlayToTheEnd() {
    table_.Fill();
    // Listen runs before the end is tested, so the action that follows is chosen from an
    // up-to-date board.
    for (int step = 0; Listen(), !over_ && !testing::Test::HasFailure(); ++step) {
      ASSERT_LT(step, 50'000);
      ASSERT_TRUE(table_.Alarm() && *table_.Alarm() <= table_.Now() + 30s) << "the table stalls";
      OneIn(5) ? Meddle() : PlayOn();
    }
    Gold total = 0;
    for (int actor = 1; actor <= seats_; ++actor) total += table_.GoldOf(actor);
    EXPECT_EQ(total, seats_ * TestBank::kOpeningGold);
  }

 private:
  int Below(int bound) { return static_cast<int>(random_() % bound); }
  bool OneIn(int bound) { return Below(bound) == 0; }
  bool IsActive(int actor) {
    return table_.Info().Player(actor) && !table_.Info().Player(actor)->inactive;
  }

  void PlayOn() {
    if (!IsActive(mover_)) return OneIn(8) ? table_.Wait(30s) : table_.Rejoin(mover_);
    if (turn_.step == rules::Step::Roll) return table_.Say(mover_, Constants::SEND_DICE_NUMBER);
    const std::vector<rules::PinNumber> movable = rules::MovablePins(board_, turn_);
    if (!movable.empty()) return table_.Pick(mover_, movable[Below(movable.size())]);
    // No pin can move here, either because one was just chosen or because the roll allows none. A
    // report completes the move, and so do five seconds without one.
    OneIn(10) ? table_.Wait(5s) : table_.Say(mover_, Constants::PIN_MOVE_DONE);
  }

  void Meddle() {
    constexpr std::array kCodes{1, 4, 5, 6, 7, 8, 9, 10, 12, 18, 25, 105, 106, 180};
    constexpr std::array kContents{"", "null", "[1]", R"({"UserId":"1","PinStartEndPos":[{}]})"};
    const int actor = 1 + Below(seats_);
    if (!IsActive(actor)) return;
    // Actor 1 is spared these three, because it must hear every event for its board to stay right.
    // Trips to the background count towards being shown out.
    if (actor != 1 && OneIn(40)) return table_.Drop(actor);
    if (actor != 1 && OneIn(100)) return table_.Say(actor, Constants::BACKGROUND);
    if (actor != 1 && OneIn(600)) return table_.Vanish(actor);
    // Below(6) - 1 runs from -1 to 4, so it tries a number on each side of the pins 0 to 3 as well
    // as moves that may be legal.
    if (OneIn(3)) return table_.Pick(actor, Below(6) - 1);
    table_.Say(actor, kCodes[Below(kCodes.size())], kContents[Below(kContents.size())]);
  }

  void Listen() {
    for (const auto& [code, content] : table_.TakeHeard(1)) {
      if (code == 2) Seat(*json::Read<std::vector<Playerdata>>(content));
      if (code == 4) BeginTurn(*json::Read<TurnModel>(content));
      if (code == 105) Rolled(*json::Read<DiceNumberModel>(content));
      if (code == 106) Moved(*json::Read<PinSelectModel>(content));
      if (code == 16)
        rules::Leave(board_, turn_, position_[json::Read<FlashMsgModel>(content)->UserId]);
      if (code == 180) Compare(*json::Read<std::vector<UpdatedPlayerPosition>>(content));
      over_ |= code == 12;
    }
  }

  void Seat(const std::vector<Playerdata>& players) {
    for (const Playerdata& player : players) position_[player.UserId] = player.position;
  }

  void BeginTurn(const TurnModel& turn) {
    EXPECT_TRUE(rules::IsRacing(board_, turn.Pos));
    // turn_ still holds the turn before this one, so its claim to another turn is checked before
    // it is overwritten. A seat that has left loses the claim.
    if (turn_.again && board_.seats[turn_.seat].playing) {
      EXPECT_EQ(turn.Pos, turn_.seat);
    }
    EXPECT_EQ(turn.IsOpponentPinBite, board_.seats[turn.Pos].captured);
    mover_ = std::stoi(turn.UserId.str());
    turn_ = {.seat = turn.Pos};
  }

  void Rolled(const DiceNumberModel& roll) {
    // A 105 after the roll answers a repeated request: it has to carry the same number and must
    // not be applied to the board again.
    if (turn_.step != rules::Step::Roll) {
      EXPECT_EQ(roll.Dice_Number, turn_.die);
      return;
    }
    EXPECT_TRUE(rules::Roll(board_, turn_, roll.Dice_Number));
  }

  void Moved(const PinSelectModel& choice) {
    const int pin = std::stoi(choice.PinStartEndPos->front().PinIndex.str());
    ASSERT_THAT(rules::MovablePins(board_, turn_), testing::Contains(pin));
    ASSERT_TRUE(rules::Choose(board_, turn_, pin));
    EXPECT_EQ(rules::BrokenInvariant(board_), std::nullopt);
  }

  void Compare(const std::vector<UpdatedPlayerPosition>& players) {
    for (const UpdatedPlayerPosition& player : players) {
      for (const PinIndex& pin : *player.PinIndexes) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(pin._PinIndex, (board_[{position_[player.UserId], pin.PinName}]));
      }
    }
  }

  TestTable table_;
  std::mt19937 random_;
  int seats_;
  rules::Board board_;
  std::map<std::string, rules::Seat> position_;
  int mover_ = 0;
  rules::Turn turn_;
  bool over_ = false;
};

TEST(RandomPlay, EveryTableEndsWithTheBoardsAgreedAndTheGoldWhole) {
  const std::vector<TableSetup> kinds{{Constants::GAMETYPE_1_ON_1, 2},
                                      {Constants::GAMETYPE_4_PLAYER, 4},
                                      {Constants::GAMETYPE_PRIVATE_TABLE, 3},
                                      {Constants::GAMETYPE_TEAM_UP, 4}};
  for (TableSetup setup : kinds) {
    for (const rules::Variant variant : rules::kVariants) {
      // One seed feeds both the dice and the choices, so the trace is enough to replay a failing
      // run.
      for (std::uint32_t seed = 1; seed <= 8 && !HasFailure(); ++seed) {
        setup.variant = rules::NameOf(variant);
        SCOPED_TRACE(setup.kind + " " + setup.variant + " seed " + std::to_string(seed));
        RandomPlay(setup, seed).PlayToTheEnd();
      }
    }
  }
}

}  // namespace
}  // namespace tavlora::server::referee
