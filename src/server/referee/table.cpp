/*
 * Runs a room as a chain of phases with a single alarm, whose meaning depends on the phase. Inputs
 * from the room change the roster or the match, and Advance then decides whether the phase ends.
 * Treasury replies come later and check the phase first, because the alarm may have moved the
 * table on by then. Once a match exists it handles turns and departures during play, while the
 * table handles stakes, payment and closing.
 */
#include "server/referee/table.h"

#include <stdexcept>

#include "core/constants.h"
#include "core/records/plugin_events.h"
#include "server/referee/chat.h"
#include "server/referee/limits.h"
#include "server/referee/referee.h"

namespace tavlora::server::referee {
namespace {

constexpr char kNoStakes[] = "The bets could not be placed. The match is off, at no cost.";

}  // namespace

std::unique_ptr<RoomPlugin> MakeReferee(PluginHost& room, std::unique_ptr<Treasury> treasury,
                                        Dice dice, Time now) {
  const std::optional<Terms> terms = ReadTerms(room.Info());
  if (!terms) return nullptr;
  return std::make_unique<Table>(room, *terms, std::move(treasury), std::move(dice), now);
}

// Members are built in the order of their declaration, so the roster and the announcer exist
// before the gathering that is handed them. The treasury is declared last and destroyed first,
// after which no reply can reach this table.
Table::Table(PluginHost& room, const Terms& terms, std::unique_ptr<Treasury> treasury, Dice dice,
             Time now)
    : room_(room),
      terms_(terms),
      dice_(std::move(dice)),
      gathering_(terms_, roster_, announcer_, now),
      treasury_(std::move(treasury)) {}

void Table::PlayerJoined(const net::PlayerInfo& info, Time now) {
  roster_.Add({.actor = info.actor, .user = info.user_id, .arrived = now});
  // By the time of the reply the vector may have moved or the player may have left, so the reply
  // keeps the actor number and looks the player up again. If the details could not be had they
  // stay empty, and Advance runs all the same.
  treasury_->DescribeSeat(info.user_id, [this, actor = info.actor](auto details, Time then) {
    if (Player* player = roster_.Find(actor); player && details) player->details = *details;
    Advance(then);
  });
  Advance(now);
}

// After the result a phone leaves like this, and must not be led back to the room.
void Table::PlayerInactive(const net::PlayerInfo& info, Time) {
  if (phase_ == Phase::Over) room_.Remove(info.actor);
}

// The connection may have died long before the room noticed, even before the start.
void Table::PlayerRejoined(const net::PlayerInfo& info, Time now) {
  if (Player* player = roster_.Find(info.actor)) Welcome(*player, now);
}

void Table::PlayerGone(const net::PlayerInfo& info, Time now) {
  // A player who is already out is not found, so nobody is released twice.
  if (Player* player = roster_.Find(info.actor)) Release(*player, now);
  Advance(now);
}

void Table::EventReceived(const net::EventView& event, Time now) {
  Player* sender = roster_.Find(event.sender);
  if (!sender || event.kind != net::ContentKind::kText) return;
  // These three are open to a player who is still arriving; the rest needs a seat.
  if (event.code == Constants::SEND_GAME_INIT) {
    Welcome(*sender, now);
  } else if (event.code == Constants::FOREGROUND) {
    Resynchronise(*sender, now);
  } else if (event.code == Constants::LEAVE_ROOM) {
    Release(*sender, now);
  } else if (sender->standing == Standing::Seated) {
    Hear(*sender, event, now);
  }
  Advance(now);
}

void Table::Hear(Player& sender, const net::EventView& event, Time now) {
  // Chat is tried first and in each phase, so a relayed message never reaches the gathering or the
  // match.
  if (RelayChat(sender, event, announcer_)) return;
  if (phase_ == Phase::Gathering && event.code == Constants::START_PRIVATE_GAME) {
    gathering_.AskToStart(sender);
  } else if (phase_ == Phase::Playing) {
    Played().Hear(sender, event, now);
  }
}

void Table::Welcome(Player& player, Time now) {
  if (!std::exchange(player.listening, true)) return;
  if (match_) {
    announcer_.TellStart(player);
    match_->TellCaptures(player, now);
  }
  Resynchronise(player, now);
}

// The phone keeps its loader up until it gets the pins, even if there are none yet.
void Table::Resynchronise(Player& player, Time now) {
  if (match_) {
    match_->Resynchronise(player, now);
  } else {
    announcer_.Tell(player, Constants::UPDATED_PLAYER_DATA,
                    std::vector<ModelSocialProfile::UpdatedPlayerPosition>());
  }
  // Payouts are there only after a successful payment, so a phone that returns before then hears
  // no result.
  if (!payouts_.empty()) announcer_.TellResult(player, payouts_);
}

void Table::Release(Player& player, Time now) {
  // During play the match must deal with a departure, since it holds the turn.
  if (phase_ == Phase::Playing) return Played().Eject(player, now);
  announcer_.GrantLeave(player);
  announcer_.ShowOut(player);
}

void Table::AlarmRang(Time now) {
  if (phase_ == Phase::Staking) return CallOff(kNoStakes);
  if (phase_ == Phase::Paying) return PayWinners(now);
  if (phase_ == Phase::Over) return Clear();
  // A decided match does not get here: Advance follows each input and has already moved it on to
  // Paying, so TimeOut finds a turn to end.
  if (phase_ == Phase::Playing) Played().TimeOut(now);
  Advance(now);
}

void Table::Advance(Time now) {
  if (phase_ == Phase::Playing) {
    // The match must be asked whether it is decided first, because Deadline throws once it is.
    // Entering the same phase again merely resets the alarm.
    return Played().IsDecided() ? PayWinners(now) : Enter(phase_, Played().Deadline());
  }
  // Staking, Paying and Over wait for a reply or the alarm, so other input must not touch their
  // deadline.
  if (phase_ != Phase::Gathering) return;
  switch (gathering_.Review(now)) {
    case Gathering::Verdict::Wait:
      return Enter(phase_, gathering_.Deadline());
    case Gathering::Verdict::Start:
      return TakeStakes(now);
    case Gathering::Verdict::GiveUp:
      return CallOff("Not enough players came. The table is closed, at no cost.");
  }
}

void Table::Enter(Phase phase, Time deadline) {
  phase_ = phase;
  room_.SetAlarm(deadline);
}

void Table::TakeStakes(Time now) {
  room_.Close();
  Enter(Phase::Staking, now + kTreasuryTime);
  std::vector<UserId> players;
  for (const Player& player : roster_.Listed()) players.push_back(player.user);
  treasury_->TakeStakes(players, [this](auto unable_to_pay, Time then) {
    // A reply that comes after the alarm has called the match off is ignored.
    if (phase_ != Phase::Staking) return;
    if (unable_to_pay && !unable_to_pay->empty()) return Regather(*unable_to_pay, then);
    // No list at all means that the treasury failed, while an empty list means that all have paid.
    // A player who left while the stakes were being taken also stops the match.
    const bool staked = unable_to_pay && roster_.Count(Standing::Out) == 0;
    staked ? StartMatch(then) : CallOff(kNoStakes);
  });
}

// Gold may have gone since the seat was taken. Then no stake was taken, and only the seat is lost.
void Table::Regather(const std::vector<UserId>& unable_to_pay, Time now) {
  for (Player& player : roster_.With(Standing::Seated)) {
    if (std::ranges::count(unable_to_pay, player.user) == 0) continue;
    announcer_.TellNotice(player, kTooLittleGold);
    announcer_.ShowOut(player);
  }
  // Enter is not needed, because Advance reviews the gathering at once and either sets a new
  // alarm, takes stakes again or calls the match off.
  phase_ = Phase::Gathering;
  room_.Open();
  Advance(now);
}

void Table::StartMatch(Time now) {
  if (terms_.kind == TableKind::Private) {
    announcer_.TellAll(Constants::START_PRIVATE_GAME, json::Any());
  }
  // The match gives the first turn while it is being built, so the phones must hear of the start
  // before that.
  for (const Player& player : roster_.Listed()) announcer_.TellStart(player);
  // The dice move into the match, so a table can play only one.
  const Match& match = match_.emplace(terms_, roster_, announcer_, std::move(dice_), now);
  Enter(Phase::Playing, match.Deadline());
}

// Asks again at the deadline, for as long as the room lasts.
void Table::PayWinners(Time now) {
  // The alarm is set before asking. If no usable reply comes, it rings in this phase and leads
  // back here, which is harmless because the treasury pays once.
  Enter(Phase::Paying, now + kTreasuryTime);
  treasury_->PayWinners(Played().Winners(), [this](auto payouts, Time then) {
    // After several requests several replies may come. The first usable one moves the table to
    // Over, and later ones stop here. A failed or empty reply leaves the alarm set for the next
    // try.
    if (phase_ != Phase::Paying || !payouts || payouts->empty()) return;
    payouts_ = std::move(*payouts);
    Enter(Phase::Over, then + kResultTime);
    for (const Player& player : roster_.With(Standing::Seated)) {
      announcer_.TellResult(player, payouts_);
    }
  });
}

// Whatever was staked goes back when the room ends.
void Table::CallOff(const std::string& reason) {
  for (const Player& player : roster_.With(Standing::Seated)) announcer_.TellNotice(player, reason);
  Clear();
}

Match& Table::Played() {
  if (!match_) throw std::logic_error("the table has no match in this phase");
  return *match_;
}

void Table::Clear() {
  // The phase changes before anybody is removed, so if a removal calls back into the table,
  // Advance finds nothing to do. The player list is read afresh for each removal until it is
  // empty.
  phase_ = Phase::Over;
  room_.SetAlarm(std::nullopt);
  while (!room_.Info().players.empty()) room_.Remove(room_.Info().players.back().actor);
  room_.Close();
}

}  // namespace tavlora::server::referee
