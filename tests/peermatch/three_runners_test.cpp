// One match as the three runners play it: one phone alone, the referee and the peer host, and as a
// phone at the referee's table shows it. They are given the same numbers and choices, and must show
// the same board after every move.

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "core/utility.h"
#include "peermatch/table/match_log.h"
#include "rules/rules.h"
#include "server/referee/test_table.h"
#include "support/offline_phone.h"
#include "support/online_play.h"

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
    return rules::MovablePins(progress().board, progress().turn.value());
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

// A phone at a table of the real server's referee, with phones of its own at the other seats. It
// shows each seat from its own, and names the seats by their colours, which follow position.
class RefereedPhoneLeg {
 public:
  explicit RefereedPhoneLeg(const Game& game) {
    phones_ = LogInGuests(world_, game.players);
    SitDown(world_, phones_, KindOf(game), rules::NameOf(game.variant));
    world_.SetStep(kStep);
    shown_ = Watcher().Board();
  }

  int Roll(int drawn) {
    world_.server().Dice({drawn});
    Mover().Tap("Dice");
    world_.Wait(kStep);
    return Mover().Board().die;
  }

  std::vector<PinNumber> Marked() {
    const drive::BoardAnswer mover = Mover().Board();
    std::vector<PinNumber> marked;
    for (PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
      if (mover.seats.at(mover.turn).marked[pin]) marked.push_back(pin);
    }
    return marked;
  }

  // A lone pin that can move moves by itself.
  void Move(PinNumber pin) {
    Mover().Tap("GameObject_PinContainer_" + std::to_string(Mover().Board().turn) + "/Pin_" +
                std::to_string(pin + 1));
  }

  // Waits until a phone may roll and the boards have come to rest or, once the match is over,
  // until every phone shows its result.
  void Settle(bool over) {
    const auto settled = [&] {
      if (over) {
        return std::ranges::all_of(phones_, [](Phone* phone) { return ShowsResult(*phone); });
      }
      std::set<std::string> boards;
      bool can_roll = false;
      for (Phone* phone : phones_) {
        const drive::BoardAnswer board = phone->Board();
        if (!board.atRest) return false;
        boards.insert(DescribeBoard(board));
        can_roll |= board.canRoll;
      }
      return can_roll && boards.size() == 1;
    };
    Await(world_, "the refereed phones to settle", settled);
    shown_ = Watcher().Board();
  }

  Sight Look() const {
    Sight sight{.turn = shown_.turn >= 0 ? std::optional(PositionOf(shown_.turn)) : std::nullopt};
    for (int index = 0; index < rules::kSeats; ++index) {
      if (!shown_.seats[index].playing) continue;
      sight.playing[PositionOf(index)] = true;
      sight.pins[PositionOf(index)] = shown_.seats[index].pins;
    }
    return sight;
  }
  bool Captured() const { return shown_.seats.at(shown_.turn).captured; }

 private:
  static constexpr double kStep = 0.3;

  static TableKind KindOf(const Game& game) {
    return game.teams          ? TableKind::Team
           : game.players == 2 ? TableKind::OneOnOne
           : game.players == 4 ? TableKind::FourPlayers
                               : TableKind::Private;
  }

  Phone& Watcher() const { return *phones_.front(); }
  // The phone whose player is on turn.
  Phone& Mover() const {
    const std::string& user = shown_.seats.at(shown_.turn).user;
    return **std::ranges::find(phones_, user, [](Phone* phone) { return UserOf(*phone); });
  }
  Seat PositionOf(int index) const {
    return static_cast<Seat>(Utility::ParseColor(shown_.seats[index].colour).value());
  }

  World world_;
  Phones phones_;
  drive::BoardAnswer shown_;
};

// Who walks away once the first seat has finished. The phones have nobody to leave, so they sit
// these out.
enum class Leaver { kNobody, kFinished, kPartner };

std::optional<Seat> FirstFinished(const rules::Board& board) {
  for (Seat seat = 0; seat < rules::kSeats; ++seat) {
    if (rules::HasFinished(board, seat)) return seat;
  }
  return std::nullopt;
}

// The four views of one match, each told the same numbers and choices.
class SameMatch {
 public:
  SameMatch(const Game& game, unsigned seed, Leaver leaver)
      : random_(seed), referee_(game), host_(game), leaver_(leaver) {
    if (leaver != Leaver::kNobody) return;
    phone_.emplace(game);
    refereed_.emplace(game);
  }

  void Play() {
    constexpr int kFarTooManyRolls = 5000;
    for (int roll = 0; referee_.Turn(); ++roll) {
      SCOPED_TRACE("roll " + std::to_string(roll));
      ASSERT_LT(roll, kFarTooManyRolls);
      ASSERT_NO_FATAL_FAILURE(ExpectTheSameSight());
      ASSERT_NO_FATAL_FAILURE(PlayTurn());
      TakeTheLeaverOut();
    }
    ExpectTheSameEnd();
  }

 private:
  void ExpectTheSameSight() {
    const Sight sight = referee_.Look();
    ASSERT_EQ(host_.Look(), sight);
    ASSERT_EQ(host_.progress().board.seats[*sight.turn].captured, referee_.Captured());
    if (phone_) {
      ASSERT_EQ(phone_->Look(), sight);
      ASSERT_EQ(phone_->Captured(), referee_.Captured());
      ASSERT_EQ(refereed_->Look(), sight);
      ASSERT_EQ(refereed_->Captured(), referee_.Captured());
    }
  }

  void PlayTurn() {
    ASSERT_NO_FATAL_FAILURE(Roll());
    const std::vector<PinNumber> movable = host_.Movable();
    if (phone_ && movable.size() > 1) {
      ASSERT_EQ(phone_->Marked(), movable);
      ASSERT_EQ(refereed_->Marked(), movable);
    }
    if (!movable.empty()) {
      ASSERT_NO_FATAL_FAILURE(Move(movable[random_() % movable.size()], movable));
    }
    referee_.Report();
    host_.Report();
    if (phone_) {
      phone_->Settle(!referee_.Turn());
      refereed_->Settle(!referee_.Turn());
    }
  }

  // As the rules' and the referee's random play do, after every roll and move.
  void ExpectASoundBoard() const {
    ASSERT_EQ(rules::BrokenInvariant(host_.progress().board), std::nullopt);
  }

  void Roll() {
    const int drawn = 1 + static_cast<int>(random_() % rules::kSix);
    const int die = referee_.Roll(drawn);
    if (phone_) {
      ASSERT_EQ(phone_->Roll(drawn), die);
      ASSERT_EQ(refereed_->Roll(drawn), die);
    }
    host_.Roll(die);
    ExpectASoundBoard();
  }

  void Move(PinNumber pin, const std::vector<PinNumber>& movable) {
    referee_.Move(pin);
    host_.Move(pin);
    if (phone_ && movable.size() > 1) {
      phone_->Move(pin);
      refereed_->Move(pin);
    }
    ExpectASoundBoard();
  }

  void TakeTheLeaverOut() {
    const std::optional<Seat> finished = FirstFinished(host_.progress().board);
    if (leaver_ == Leaver::kNobody || !finished || !referee_.Turn()) return;
    const Seat seat = leaver_ == Leaver::kFinished ? *finished : rules::Partner(*finished);
    referee_.Leave(seat);
    host_.Leave(seat);
    leaver_ = Leaver::kNobody;
  }

  // Without teams, the phones and the host play on for the places.
  void ExpectTheSameEnd() {
    const Sight end = referee_.Look();
    EXPECT_EQ(host_.Look().pins, end.pins);
    for (Seat seat = 0; seat < rules::kSeats; ++seat) {
      EXPECT_EQ(host_.progress().IsWinner(seat), std::ranges::count(referee_.Winners(), seat) > 0);
    }
    if (phone_) {
      EXPECT_EQ(phone_->Look().pins, end.pins);
      EXPECT_TRUE(phone_->ShowsAWin());
      EXPECT_EQ(refereed_->Look().pins, end.pins);
    }
  }

  std::mt19937 random_;
  RefereeLeg referee_;
  PeerLeg host_;
  std::optional<LocalLeg> phone_;
  std::optional<RefereedPhoneLeg> refereed_;
  Leaver leaver_;
};

void PlayTheSameMatch(const Game& game, unsigned seed, Leaver leaver = Leaver::kNobody) {
  SameMatch(game, seed, leaver).Play();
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
