#include <algorithm>
#include <set>

#include "soak/faults.h"
#include "soak/gold_check.h"
#include "soak/matches.h"

namespace tavlora::soak {
namespace {

using namespace testing;
using Stage = Player::Stage;

constexpr double kLongestStart = 30;
constexpr double kLongestMatchSeconds = 6 * 3600;
// Longer than a seat or a result is kept.
constexpr double kLongestRoomLife = 400;

class OnlineMatch {
 public:
  OnlineMatch(const Plan& plan, Tally& tally) : plan_(plan), tally_(tally) {}

  void Play() {
    Gather();
    try {
      while (IsOn()) Step();
      GoHome();
      CheckGold(plan_, world_.server(), players_, !started_ || faults_.MayHaveEndedTheMatch(),
                tally_);
    } catch (const PhoneFailure& failure) {
      throw PhoneFailure(failure.what() + Circumstances());
    }
  }

 private:
  void Gather() {
    const Phones phones = LogInGuests(world_, plan_.players);
    for (Phone* phone : phones) players_.emplace_back(*phone, players_.size());
    TakeSeats(world_, phones, plan_.table, plan_.variant, [this] {
      if (chance_.OneIn(3)) faults_.StrikeAheadOfStart(players_[chance_.Below(plan_.players - 1)]);
    });
  }

  // A table that lost a player ahead of its start may wait for another, who will not come.
  void LeaveUnlessStarted() {
    started_ |= std::ranges::any_of(players_, &Player::IsOnTurn);
    if (started_ || now_ < kLongestStart || IsRecovering()) return;
    if (!std::ranges::count(players_, Stage::kGone, &Player::stage)) {
      throw PhoneFailure("the match does not start");
    }
    for (Player& player : players_) {
      if (player.stage == Stage::kPlaying) player.GiveUp();
    }
  }

  bool IsRecovering() const {
    return std::ranges::any_of(players_,
                               [this](const Player& player) { return player.IsRecovering(now_); });
  }

  // Nobody else hands the turn over until the server misses the host, whose own phone may have
  // given up the role before that.
  bool IsHostInTrouble() const {
    const auto sound_host = [](const Player& player) {
      return player.stage == Stage::kPlaying && player.board.master && !player.troubled;
    };
    return plan_.kind == Kind::kPeer && std::ranges::any_of(players_, &Player::troubled) &&
           std::ranges::none_of(players_, sound_host);
  }

  bool IsOn() const {
    if (now_ > kLongestMatchSeconds) throw PhoneFailure("the match does not end");
    return faults_.AnyUnderWay() || std::ranges::count(players_, Stage::kPlaying, &Player::stage);
  }

  void Step() {
    // Long enough for most rolls and moves, which is quick; now and then it ends inside one.
    const double seconds =
        chance_.OneIn(8) ? chance_.Between(0.02, 0.8) : chance_.Between(1.4, 2.4);
    Pass(seconds);
    faults_.EndDue(now_);
    for (Player& player : players_) player.Look(now_, IsHostInTrouble());
    const bool agreed = CompareBoards();
    for (Player& player : players_) TapIfDue(player, agreed);
    LeaveUnlessStarted();
    if (started_) faults_.MaybeStrike(now_, seconds);
  }

  // The mover goes first, so that the others see the move within the same step.
  void Pass(double seconds) {
    now_ += seconds;
    world_.server().Advance(seconds);
    for (const bool on_turn : {true, false}) {
      for (Player& player : players_) {
        if (!player.frozen && player.IsOnTurn() == on_turn) player.phone.WaitIfRunning(seconds);
      }
    }
  }

  // They differ while a move is on its way, but must meet again ahead of the next roll.
  bool CompareBoards() {
    std::set<std::string> boards;
    for (const Player& player : players_) {
      if (player.IsPresent(now_)) boards.insert(DescribeBoard(player.board));
    }
    disagreement_.Watch(boards.size() > 1, now_);
    // Ahead of the start a table waits for its players, and that has a rule of its own.
    standstill_.Watch(started_ && !boards.empty() && boards == last_boards_, now_);
    last_boards_ = std::move(boards);
    return last_boards_.size() <= 1;
  }

  void TapIfDue(Player& player, bool agreed) {
    if (!player.CanTap() || (player.board.canRoll && !agreed && player.IsPresent(now_))) return;
    if (const auto due = DueTarget(player.board, player.user, plan_.variant))
      player.phone.Tap(*due);
  }

  void GoHome() {
    world_.SetStep(1);
    world_.Wait(2);
    for (Player& player : players_) {
      if (player.stage != Stage::kGone) LeaveResult(player.phone);
      if (player.phone.Scene() != "Menu") LogInAsGuest(world_, player.phone);
      Await(world_, player.name + " to lose its loader",
            [&] { return !player.phone.Sees("LoaderPanel"); });
    }
    Await(
        world_, "the room to end", [&] { return world_.server().RoomCount() == 0; },
        kLongestRoomLife);
  }

  void LeaveResult(Phone& phone) {
    Await(world_, "the way from the result to the menu", [&] {
      if (phone.Scene() == "Menu") return true;
      phone.Tap(phone.Sees("ResponsePopup") ? "ResponsePopup/ok" : "Button_Lobby");
      return false;
    });
  }

  std::string Circumstances() {
    std::string text = ", at " + std::to_string(now_) + " s";
    for (const std::string& fault : faults_.latest()) text += "\n  " + fault;
    for (Player& player : players_) text += "\n  " + player.Describe();
    return text;
  }

  const Plan& plan_;
  Tally& tally_;
  Chance chance_{plan_.seed};
  World world_{{.referee = plan_.kind == Kind::kRefereed, .seed = plan_.seed * 8}};
  std::deque<Player> players_;
  Faults faults_{plan_, world_.server(), players_, tally_};
  double now_ = 0;
  bool started_ = false;
  std::set<std::string> last_boards_;
  Patience disagreement_{15, "the boards disagree"};
  Patience standstill_{70, "the table stands still"};
};

}  // namespace

void PlayOnlineMatch(const Plan& plan, Tally& tally) { OnlineMatch(plan, tally).Play(); }

}  // namespace tavlora::soak
