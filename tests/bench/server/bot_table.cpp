/*
 * Plays the part of four people at one table, driven wholly by the frames that the server sends.
 * Each bot's frames reach Hear, which times the rolls and lets the first bot's events move the
 * table along through Follow. That leads to BeginTurn and SeeRoll, which keep a local board in
 * step with the server's and answer through Say after a human delay. A declared winner seats all
 * four again, so play goes on for as long as the swarm runs.
 */
#include "bench/server/bot_table.h"

#include <algorithm>

#include "core/records/plugin_events.h"
#include "rules/rules.h"
#include "support/room_requests.h"

namespace tavlora::bench {
namespace {

using namespace ModelSocialProfile;
using Clock = testing::Swarm::Clock;

// The remainder gives 0 to 1499, so with the 300 ms for showing the roll an answer comes after 300
// to 1799 ms.
constexpr int kLongestThoughtMs = 1500;
constexpr int kRollShownMs = 300;
constexpr int kMoveShownMs = 1500;

}  // namespace

// The seed starts at one because minstd_rand turns a seed of zero into one, which would make
// tables 0 and 1 think alike. The handlers keep this, so the table must stay at its address while
// the swarm can call them.
BotTable::BotTable(testing::Swarm& swarm, unsigned short port, int number, Tally& tally)
    : swarm_(swarm), tally_(tally), number_(number), random_(number + 1) {
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    // Guests are numbered without overlap: with four seats, table 3 takes 12 to 15.
    const auto [phone, user_id] = swarm.ConnectGuest(port, number * rules::kSeats + seat);
    bots_[seat] = {&phone, user_id};
    phone.on_frame = [this, seat](const std::string& frame) { Hear(bots_[seat], frame); };
  }
}

void BotTable::SitDown() {
  board_ = rules::NewBoard(rules::Variant::Classic, rules::kSeats, /*teams=*/false);
  // The new match number gives the table a fresh name, such as 7-2, and also voids whatever Say
  // still has waiting from the last match.
  const std::string name = std::to_string(number_) + "-" + std::to_string(++match_);
  for (Bot& bot : bots_) bot.phone->Send(testing::TableRequest(name, rules::kSeats));
}

void BotTable::CutShort() {
  // The first bot must be the one who stays, since only its events are followed and it has to hear
  // of the win.
  for (int seat = 1; seat < rules::kSeats; ++seat) {
    bots_[seat].phone->SendText(net::WriteEvent(Constants::LEAVE_ROOM, "{}"));
  }
}

// All four hear the same, so the first one keeps the board for all.
void BotTable::Hear(Bot& bot, const std::string& frame) {
  if (const auto event = net::ReadEvent(frame)) {
    // Only the bot who asked is timed, and before Follow, which may act on the same event.
    if (&bot == mover_ && event->code == Constants::RESPONSE_DICE_NUMBER) {
      const std::chrono::duration<double, std::milli> wait = Clock::now() - asked_;
      tally_.roll_milliseconds.push_back(wait.count());
    }
    if (&bot == &bots_.front()) Follow(*event);
  } else if (frame.starts_with(net::Joined::kName)) {
    bot.phone->SendText(net::WriteEvent(Constants::SEND_GAME_INIT, "{}"));
  }
}

void BotTable::Follow(const net::EventView& event) {
  switch (event.code) {
    case Constants::START_GAME:
      ++tally_.matches_begun;
      break;
    case Constants::SET_TURN:
      return BeginTurn(event.content);
    case Constants::RESPONSE_DICE_NUMBER:
      return SeeRoll(event.content);
    case Constants::RESPONSE_PIN_SELECTED:
      return Say(kMoveShownMs, Constants::PIN_MOVE_DONE);
    case Constants::DESTROY_PIN:
      ++tally_.missed_turns;
      break;
    case Constants::WINNER_DECLARED:
      ++tally_.matches_paid;
      return SitDown();
  }
}

void BotTable::BeginTurn(std::string_view content) {
  const TurnModel turn = *json::Read<TurnModel>(content);
  turn_ = {.seat = turn.Pos};
  const std::string& user_id = turn.UserId;
  // Found by user id, so the server's seats need not follow the order of the bots.
  mover_ = &*std::ranges::find(bots_, user_id, &Bot::user_id);
  Say(kRollShownMs + random_() % kLongestThoughtMs, Constants::SEND_DICE_NUMBER);
}

void BotTable::SeeRoll(std::string_view content) {
  const DiceNumberModel roll = *json::Read<DiceNumberModel>(content);
  // The roll and the choice below are played on the local board too, or MovablePins would soon
  // offer pins that the server refuses.
  rules::Roll(board_, turn_, roll.Dice_Number);
  const auto pins = rules::MovablePins(board_, turn_);
  if (pins.empty()) return Say(kRollShownMs, Constants::PIN_MOVE_DONE);

  const rules::PinNumber pin = pins[random_() % pins.size()];
  rules::Choose(board_, turn_, pin);
  const PinSelectModel choice{.PinStartEndPos = {{{std::to_string(pin)}}}};
  Say(kRollShownMs + random_() % kLongestThoughtMs, Constants::PIN_SELECTED, json::Write(choice));
}

void BotTable::Say(int after_ms, net::EventCode code, std::string content) {
  swarm_.After(std::chrono::milliseconds(after_ms),
               [this, code, content = std::move(content), speaker = mover_, match = match_] {
                 // The table may have moved on during the delay. What was meant for an earlier
                 // match or another bot's turn is dropped.
                 if (match != match_ || speaker != mover_) return;
                 // Set when sending and not when planning, so that the thinking time stays out of
                 // the roll's figure.
                 asked_ = Clock::now();
                 speaker->phone->SendText(net::WriteEvent(code, content));
               });
}

}  // namespace tavlora::bench
