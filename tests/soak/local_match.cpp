/*
 * Plays a local game on one logged-in phone, roll by roll, until it is over and the phone is back
 * at the menu. The game sends its commands through Do, which may slip a short fault in ahead of a
 * wait. Rarer kills come between rolls and start the game over.
 */
#include <optional>

#include "soak/matches.h"
#include "support/local_game.h"

namespace tavlora::soak {
namespace {

using namespace testing;

constexpr int kCommandsPerFault = 150;
constexpr int kRollsPerKill = 3000;

// The player is logged in, so the phone has a connection to lose. No fault may touch the game.
class LocalMatch {
 public:
  LocalMatch(const Plan& plan, Tally& tally) : plan_(plan), tally_(tally) {}

  void Play() {
    // Begin runs once as the loop's first clause; the chance of a kill is drawn ahead of each
    // roll.
    for (Begin(); !game_->IsOver(); game_->PlayRoll()) {
      if (plan_.faults && chance_.OneIn(kRollsPerKill)) KillAndBeginAgain();
    }
    world_.Wait(1);
    phone_.Tap("Button_Lobby");
    AwaitScene(world_, phone_, "Menu");
    if (!world_.server().Audit().faults.empty()) throw PhoneFailure("the ledger does not balance");
  }

 private:
  void Begin() {
    LogInAsGuest(world_, phone_);
    const LocalSetup setup{plan_.variant, plan_.players, plan_.table == TableKind::Team};
    game_.emplace(std::bind_front(&LocalMatch::Do, this), setup, plan_.seed);
  }

  std::string Do(const std::string& command) {
    // game_ stays empty while emplace is still constructing the game, so a command sent from there
    // draws no fault.
    const bool may_strike = plan_.faults && game_ && command.starts_with("wait");
    if (may_strike && chance_.OneIn(kCommandsPerFault)) Strike();
    return phone_.Do(command);
  }

  void Strike() {
    ++tally_.faults;
    TestServer& server = world_.server();
    switch (chance_.Below(3)) {
      case 0:
        phone_.Network(false);
        phone_.Wait(chance_.Between(0, 2));
        return phone_.Network(true);
      case 1:
        phone_.Focus(false);
        return phone_.Focus(true);
      default:
        server.Stop();
        phone_.Wait(chance_.Between(0, 2));
        return server.Start();
    }
  }

  void KillAndBeginAgain() {
    ++tally_.faults;
    // The game goes first, so that none outlives the run of the phone it was played on.
    game_.reset();
    phone_.Kill();
    phone_.Start();
    Begin();
  }

  const Plan& plan_;
  Tally& tally_;
  Chance chance_{plan_.seed};
  World world_{{.seed = plan_.seed}};
  // Taken from world_, so it must be declared after it.
  Phone& phone_ = world_.AddPhone();
  std::optional<LocalGame> game_;
};

}  // namespace

void PlayLocalMatch(const Plan& plan, Tally& tally) { LocalMatch(plan, tally).Play(); }

}  // namespace tavlora::soak
