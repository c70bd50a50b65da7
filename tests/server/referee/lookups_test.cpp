// A lookup that misses is a fault that throws, so that the guard can close its table. Reading
// through it instead would be undefined, and take every table of the server with it.

#include <gmock/gmock.h>

#include "core/constants.h"
#include "server/referee/chat.h"
#include "server/referee/gathering.h"
#include "server/referee/match.h"

namespace tavlora::server::referee {
namespace {

// Takes whatever it is told, and forgets it.
class QuietRoom final : public PluginHost {
 public:
  const net::RoomInfo& Info() const override { return info_; }
  void Send(int, const net::EventView&) override {}
  void SendToAll(const net::EventView&) override {}
  void Close() override {}
  void Open() override {}
  void Remove(int) override {}
  void SetAlarm(std::optional<Time>) override {}

 private:
  net::RoomInfo info_;
};

// Puts a real Roster and Announcer over a room that swallows what it is told. Members are
// initialised in the order of declaration, so room, terms and roster must stay above the announcer
// built from them.
struct Bench {
  Player& Seat(rules::Seat position, std::optional<SeatDetails> details = SeatDetails()) {
    // Counts only seated players, so the first one seated is actor 1 and user "1" whatever its
    // position.
    const int actor = roster.Count(Standing::Seated) + 1;
    roster.Add({.actor = actor,
                .user = std::to_string(actor),
                .standing = Standing::Seated,
                .details = std::move(details),
                .position = position});
    return *roster.Find(actor);
  }

  QuietRoom room;
  Terms terms{.kind = TableKind::Team, .seats = rules::kSeats, .bet = 100};
  Roster roster;
  Announcer announcer{room, terms, roster};
  Time now;
};

using Case = std::pair<const char*, std::function<void(Bench&)>>;

void ExpectEachThrows(const std::vector<Case>& cases) {
  for (const auto& [name, miss] : cases) {
    // A fresh bench for each case, since a case may seat players before it misses.
    Bench bench;
    EXPECT_THROW(miss(bench), std::exception) << name;
  }
}

TEST(RefereeLookups, AMissThrows) {
  ExpectEachThrows({
      {"an empty position", [](Bench& bench) { bench.roster.At(0); }},
      {"a position that only an arrival has",
       [](Bench& bench) {
         // Position 1 is taken here, but not by a seated player, so At has to check the standing
         // as well as the position.
         bench.roster.Add({.actor = 7, .details = SeatDetails(), .position = 1});
         bench.roster.At(1);
       }},
      {"a result without payouts",
       [](Bench& bench) { bench.announcer.TellResult(bench.Seat(0), {}); }},
      {"a seat beyond the board",
       [](Bench& bench) {
         // Runs to kSeats inclusive, which seats one player more than the board has places.
         for (rules::Seat seat = 0; seat <= rules::kSeats; ++seat) bench.Seat(seat);
         bench.roster.AssignPositions(false);
       }},
  });
  Bench bench;
  bench.Seat(2);
  EXPECT_EQ(bench.roster.At(2).user, "1");
}

TEST(RefereeLookups, DetailsThatAreNotKnownAreNeverRead) {
  // The return type is written out because the lambda would otherwise return a copy of the Player.
  // The stranger is user "1", so the payout in the result case does match, which leaves the
  // missing details to cause the throw.
  const auto stranger = [](Bench& bench) -> Player& { return bench.Seat(0, std::nullopt); };
  ExpectEachThrows({
      {"the seating", [&](Bench& bench) { bench.announcer.TellSeating(stranger(bench)); }},
      {"a farewell", [&](Bench& bench) { bench.announcer.ShowOut(stranger(bench)); }},
      {"a result",
       [&](Bench& bench) { bench.announcer.TellResult(stranger(bench), {{.user = "1"}}); }},
      {"a chat",
       [&](Bench& bench) {
         const net::EventView chat{.code = Constants::SEND_MESSAGE_EVENT, .content = "{}"};
         RelayChat(stranger(bench), chat, bench.announcer);
       }},
      {"the teams",
       [&](Bench& bench) {
         bench.Seat(1);
         stranger(bench);
         bench.roster.AssignPositions(true);
       }},
      {"a league's wait",
       [&](Bench& bench) {
         stranger(bench);
         Gathering(bench.terms, bench.roster, bench.announcer, bench.now).Deadline();
       }},
  });
}

TEST(RefereeLookups, ADecidedMatchHasNoTurnToReadOrToTimeOut) {
  Bench bench;
  bench.terms = {.kind = TableKind::Random, .seats = 2};
  bench.Seat(0);
  Player& leaver = bench.Seat(2);
  Match match(bench.terms, bench.roster, bench.announcer, SeededDice(1), bench.now);
  // Two players at positions 0 and 2 still race, so there is a deadline to read. Ejecting one
  // decides the match, and from then on the same call throws.
  EXPECT_NO_THROW(match.Deadline());
  match.Eject(leaver, bench.now);
  ASSERT_TRUE(match.IsDecided());
  EXPECT_THROW(match.Deadline(), std::logic_error);
  EXPECT_THROW(match.TimeOut(bench.now), std::logic_error);
}

}  // namespace
}  // namespace tavlora::server::referee
