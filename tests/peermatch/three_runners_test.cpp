// One match as the three runners play it: one phone alone, the referee and the peer host. They are
// given the same numbers and choices, and must show the same board after every move.

#include <gmock/gmock.h>

#include <random>

#include "peermatch/table/match_log.h"
#include "rules/rules.h"
#include "server/referee/test_table.h"
#include "support/offline_phone.h"

namespace tavlora::testing {
namespace {

using namespace ModelSocialProfile;
using rules::PinNumber;
using rules::Seat;

struct Game {
  rules::Variant variant;
  int players;
  bool teams;
};

// What a runner shows of its match. An empty seat shows no pins.
struct Sight {
  std::array<bool, rules::kSeats> playing{};
  std::array<std::array<rules::PathIndex, rules::kPinsPerSeat>, rules::kSeats> pins{};
  std::optional<Seat> turn;

  friend bool operator==(const Sight&, const Sight&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Sight& sight) {
    out << "turn " << (sight.turn ? std::to_string(*sight.turn) : "none");
    for (Seat seat = 0; seat < rules::kSeats; ++seat) {
      if (!sight.playing[seat]) continue;
      out << ", seat " << seat << ":";
      for (const rules::PathIndex pin : sight.pins[seat]) out << " " << pin;
    }
    return out;
  }
};

class RefereeLeg {
 public:
  explicit RefereeLeg(const Game& game) : table_(Setup(game)), players_(game.players) {
    table_.Fill();
    Listen();
  }

  std::optional<Seat> Turn() const { return decided_ ? std::nullopt : std::optional(turn_); }
  bool Captured() const { return captured_; }
  std::vector<Seat> Winners() const {
    std::vector<Seat> winners;
    for (const server::referee::Payout& payout : table_.bank.payouts) {
      winners.push_back(seats_.at(payout.user));
    }
    std::ranges::sort(winners);
    return winners;
  }

  // The number that it shows for that draw.
  int Roll(int drawn) {
    drawn_ = drawn;
    Say(Constants::SEND_DICE_NUMBER);
    return die_;
  }
  void Move(PinNumber pin) {
    table_.Pick(actors_.at(turn_), pin);
    Listen();
  }
  void Report() { Say(Constants::PIN_MOVE_DONE); }
  // The phone that watches for the test hands over to another one first.
  void Leave(Seat seat) {
    const int actor = actors_.at(seat);
    if (actor == watcher_) {
      Listen();
      watcher_ = actor % players_ + 1;
      table_.TakeHeard(watcher_);
    }
    table_.Vanish(actor);
    Listen();
  }

  // The pins as it tells a phone that comes back.
  Sight Look() {
    table_.Say(watcher_, Constants::FOREGROUND);
    Listen();
    return sight_;
  }

 private:
  server::referee::TableSetup Setup(const Game& game) {
    const char* kind = game.teams          ? Constants::GAMETYPE_TEAM_UP
                       : game.players == 2 ? Constants::GAMETYPE_1_ON_1
                       : game.players == 4 ? Constants::GAMETYPE_4_PLAYER
                                           : Constants::GAMETYPE_PRIVATE_TABLE;
    return {.kind = kind,
            .seats = game.players,
            .variant = rules::NameOf(game.variant),
            .dice = [this] { return drawn_; }};
  }

  void Say(int code) {
    table_.Say(actors_.at(turn_), code);
    Listen();
  }

  void Listen() {
    for (const auto& [code, content] : table_.TakeHeard(watcher_)) {
      if (code == Constants::SET_PLAYER_DATA)
        SeatPlayers(*json::Read<std::vector<Playerdata>>(content));
      if (code == Constants::SET_TURN) BeginTurn(*json::Read<TurnModel>(content));
      if (code == Constants::RESPONSE_DICE_NUMBER)
        die_ = json::Read<DiceNumberModel>(content)->Dice_Number;
      if (code == Constants::UPDATED_PLAYER_DATA)
        ShowPins(*json::Read<std::vector<UpdatedPlayerPosition>>(content));
      decided_ |= code == Constants::WINNER_DECLARED;
    }
  }

  void SeatPlayers(const std::vector<Playerdata>& players) {
    for (const Playerdata& player : players) {
      seats_[player.UserId] = player.position;
      actors_[player.position] = std::stoi(player.UserId.str());
    }
  }

  void BeginTurn(const TurnModel& turn) {
    turn_ = turn.Pos;
    captured_ = turn.IsOpponentPinBite;
  }

  void ShowPins(const std::vector<UpdatedPlayerPosition>& players) {
    sight_ = {.turn = Turn()};
    for (const UpdatedPlayerPosition& player : players) {
      const Seat seat = seats_.at(player.UserId);
      sight_.playing[seat] = true;
      for (const PinIndex& pin : *player.PinIndexes)
        sight_.pins[seat].at(pin.PinName) = pin._PinIndex;
    }
  }

  int drawn_ = 0;
  server::referee::TestTable table_;
  int players_;
  int watcher_ = 1;
  std::map<std::string, Seat> seats_;
  std::map<Seat, int> actors_;
  Seat turn_ = 0;
  bool captured_ = false;
  int die_ = 0;
  bool decided_ = false;
  Sight sight_;
};

// The host's own judge of the room's events, as the host's phone raises them for every seat.
class PeerLeg {
 public:
  explicit PeerLeg(const Game& game) : log_(SeatingOf(game), game.variant) { HandOver(); }

  const peer::Progress& progress() const { return log_.progress(); }
  std::optional<Seat> Turn() const {
    return progress().IsOver() ? std::nullopt : progress().OnTurn();
  }
  std::vector<PinNumber> Movable() const {
    if (progress().Due() != rules::Step::Choose) return {};
    return rules::MovablePins(progress().board, *progress().turn);
  }

  void Roll(int die) { Raise(Constants::SendDiceNo_Event, {{Constants::KEY_DICENUMBER, die}}); }
  void Leave(Seat seat) {
    const int actor = log_.seating().PhotonPlayerID(seat);
    left_[seat] = true;
    ASSERT_TRUE(log_.Receive({Constants::SendPlayerLeftRoom, actor, actor, actor == kHost}));
  }
  void Move(PinNumber pin) {
    Raise(Constants::AssignPlayerPinMove_Event, {{Constants::KEY_SELECTEDPININDEX, pin}});
  }
  // Once the match is over, nobody is waited for.
  void Report() {
    if (progress().IsOver()) return;
    Raise(Constants::PinMoveDone, {});
    HandOver();
  }

  // Like the referee, it shows the pins of those still at the table, whether the board counts
  // them or not.
  Sight Look() const {
    Sight sight{.turn = Turn()};
    for (Seat seat = 0; seat < rules::kSeats; ++seat) {
      if (left_[seat] || !log_.seating().IsTaken(seat)) continue;
      sight.playing[seat] = true;
      sight.pins[seat] = progress().board.seats[seat].pins;
    }
    return sight;
  }

 private:
  static constexpr int kHost = 1;

  static peer::Seating SeatingOf(const Game& game) {
    std::vector<net::PlayerInfo> room;
    for (int actor = 1; actor <= game.players; ++actor) room.push_back({.actor = actor});
    return peer::Seating::GetPlayerListId(room, kHost, game.teams);
  }

  void HandOver() {
    const int next = log_.seating().PhotonPlayerID(progress().NextMover().value());
    ASSERT_TRUE(log_.Receive({Constants::AssignNextTurn_Event, next, kHost, true}));
  }

  void Raise(net::EventCode code, net::IntegerMap content) {
    const int actor = log_.seating().PhotonPlayerID(progress().OnTurn().value());
    content[Constants::KEY_SENDERID] = actor;
    ASSERT_TRUE(log_.Receive({code, std::move(content), actor, actor == kHost})) << int(code);
  }

  peer::MatchLog log_;
  std::array<bool, rules::kSeats> left_{};
};

// A game on one phone, set up and played by taps.
class LocalLeg {
 public:
  explicit LocalLeg(const Game& game) {
    phone_.Tap("ButtonPlayOffline");
    phone_.Tap(std::string("Button") + rules::NameOf(game.variant) + "Mode");
    if (game.players > 2) phone_.Tap("ButtonPlayerUntick_" + std::to_string(game.players - 2));
    if (game.teams) phone_.Tap("ButtonTeamUpModeDisable");
    phone_.Tap("ButtonPlay");
    shown_ = phone_.Board();
  }

  int Roll(int drawn) {
    phone_.Dice({drawn});
    phone_.Tap("Dice");
    phone_.Wait(kStep);
    shown_ = phone_.Board();
    return shown_.die;
  }

  std::vector<PinNumber> Marked() const {
    std::vector<PinNumber> marked;
    for (PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
      if (shown_.seats.at(shown_.turn).marked[pin]) marked.push_back(pin);
    }
    return marked;
  }

  // A lone pin that can move moves by itself.
  void Move(PinNumber pin) {
    phone_.Tap("GameObject_PinContainer_" + std::to_string(shown_.turn) + "/Pin_" +
               std::to_string(pin + 1));
  }

  // Waits until the move is shown and the die is free again or, once the match is over, its
  // result.
  void Settle(bool over) {
    for (int tries = 0; tries < 20; ++tries) {
      phone_.Wait(kStep);
      shown_ = phone_.Board();
      if (over && ShowsAWin()) return;
      if (phone_.Sees("ButtonPlayOn")) phone_.Tap("ButtonPlayOn");
      if (shown_.atRest && shown_.canRoll) return;
    }
    throw PhoneFailure("the turn does not come to rest: " + phone_.Do("board"));
  }

  bool ShowsAWin() { return phone_.Sees("WinPopup") || phone_.Sees("WinPopup_TeamUp_Offline"); }

  Sight Look() const {
    Sight sight{.turn = shown_.canRoll ? std::optional(shown_.turn) : std::nullopt};
    for (Seat seat = 0; seat < rules::kSeats; ++seat) {
      if (!shown_.seats[seat].playing) continue;
      sight.playing[seat] = true;
      sight.pins[seat] = shown_.seats[seat].pins;
    }
    return sight;
  }
  bool Captured() const { return shown_.seats.at(shown_.turn).captured; }

 private:
  static constexpr double kStep = 0.3;

  OfflinePhone phone_;
  drive::BoardAnswer shown_;
};

// Who walks away once the first seat has finished. A game on one phone has nobody to leave, so it
// sits these out.
enum class Leaver { kNobody, kFinished, kPartner };

std::optional<Seat> FirstFinished(const rules::Board& board) {
  for (Seat seat = 0; seat < rules::kSeats; ++seat) {
    if (rules::HasFinished(board, seat)) return seat;
  }
  return std::nullopt;
}

void PlayTheSameMatch(const Game& game, unsigned seed, Leaver leaver = Leaver::kNobody) {
  constexpr int kFarTooManyRolls = 5000;
  std::mt19937 random(seed);
  RefereeLeg referee(game);
  PeerLeg host(game);
  std::optional<LocalLeg> phone;
  if (leaver == Leaver::kNobody) phone.emplace(game);
  for (int roll = 0; referee.Turn(); ++roll) {
    SCOPED_TRACE("roll " + std::to_string(roll));
    ASSERT_LT(roll, kFarTooManyRolls);
    const Sight sight = referee.Look();
    ASSERT_EQ(host.Look(), sight);
    ASSERT_EQ(host.progress().board.seats[*sight.turn].captured, referee.Captured());
    if (phone) {
      ASSERT_EQ(phone->Look(), sight);
      ASSERT_EQ(phone->Captured(), referee.Captured());
    }

    const int drawn = 1 + static_cast<int>(random() % rules::kSix);
    const int die = referee.Roll(drawn);
    if (phone) {
      ASSERT_EQ(phone->Roll(drawn), die);
    }
    host.Roll(die);
    const std::vector<PinNumber> movable = host.Movable();
    if (phone && movable.size() > 1) {
      ASSERT_EQ(phone->Marked(), movable);
    }
    if (!movable.empty()) {
      const PinNumber pin = movable[random() % movable.size()];
      referee.Move(pin);
      host.Move(pin);
      if (phone && movable.size() > 1) phone->Move(pin);
    }
    referee.Report();
    host.Report();
    if (phone) phone->Settle(!referee.Turn());
    const std::optional<Seat> finished = FirstFinished(host.progress().board);
    if (leaver != Leaver::kNobody && finished && referee.Turn()) {
      const Seat seat = leaver == Leaver::kFinished ? *finished : rules::Partner(*finished);
      referee.Leave(seat);
      host.Leave(seat);
      leaver = Leaver::kNobody;
    }
  }
  // Without teams, the phone and the host play on for the places.
  const Sight end = referee.Look();
  EXPECT_EQ(host.Look().pins, end.pins);
  for (Seat seat = 0; seat < rules::kSeats; ++seat) {
    EXPECT_EQ(host.progress().IsWinner(seat), std::ranges::count(referee.Winners(), seat) > 0);
  }
  if (phone) {
    EXPECT_EQ(phone->Look().pins, end.pins);
    EXPECT_TRUE(phone->ShowsAWin());
  }
}

class ThreeRunnersWithALeaver
    : public ::testing::TestWithParam<std::tuple<rules::Variant, Leaver>> {};

// A finished seat keeps its claim; its partner cannot win for the team by walking away.
TEST_P(ThreeRunnersWithALeaver, TakeTheLeaverOutAlike) {
  const auto [variant, leaver] = GetParam();
  for (unsigned seed = 1; seed <= 2 && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlayTheSameMatch({variant, rules::kSeats, true}, seed, leaver);
  }
}

INSTANTIATE_TEST_SUITE_P(Teams, ThreeRunnersWithALeaver,
                         ::testing::Combine(::testing::ValuesIn(rules::kVariants),
                                            ::testing::Values(Leaver::kFinished, Leaver::kPartner)),
                         [](const auto& info) {
                           return rules::NameOf(std::get<0>(info.param)) +
                                  std::string(std::get<1>(info.param) == Leaver::kFinished
                                                  ? "FinishedSeatLeaves"
                                                  : "PartnerLeaves");
                         });

using Seating = std::pair<int, bool>;

class ThreeRunners : public ::testing::TestWithParam<std::tuple<rules::Variant, Seating>> {};

TEST_P(ThreeRunners, PlayTheSameMatchFromTheSameNumbersAndChoices) {
  const auto [variant, seating] = GetParam();
  const auto [players, teams] = seating;
  for (unsigned seed = 1; seed <= 2 && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlayTheSameMatch({variant, players, teams}, seed);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, ThreeRunners,
                         ::testing::Combine(::testing::ValuesIn(rules::kVariants),
                                            ::testing::Values(Seating{2, false}, Seating{3, false},
                                                              Seating{4, false}, Seating{4, true})),
                         [](const auto& info) {
                           const Seating seating = std::get<1>(info.param);
                           return rules::NameOf(std::get<0>(info.param)) +
                                  (seating.second ? "Teams" : std::to_string(seating.first));
                         });

}  // namespace
}  // namespace tavlora::testing
