/*
 * Feeds room events to a match log and checks which it accepts, what progress they leave, and how
 * snapshots bring a returning phone back. A turn runs through fixed steps: the host names the
 * actor, the actor rolls, picks if a pin can move, and reports the move done. Events name players
 * by actor number, while progress counts seats from the log's own player, so actor 2 is seat 1
 * when three play and the host looks. The last part plays whole random matches on two logs and
 * compares them through snapshots.
 */
#include "peermatch/table/match_log.h"

#include <gmock/gmock.h>

#include <random>

#include "peermatch/table/auto_play.h"
#include "peermatch/table/snapshot.h"
#include "rules/rules.h"

namespace tavlora::peer {
namespace {

using net::IntegerMap;
using net::TextMap;

constexpr int kHost = 1;

// The last field tells whether the sender is the host, so it is derived here and cannot contradict
// the sender.
PeerEvent From(int sender, net::EventCode code, net::EventContent content) {
  return {code, std::move(content), sender, sender == kHost};
}
PeerEvent Turn(int actor, int sender = kHost) { return From(sender, 4, actor); }
// Actor and sender are separate so that a test can let the host play for a seat, or one player
// speak for another.
PeerEvent Roll(int actor, int die, int sender) {
  return From(sender, 1, IntegerMap{{"senderid", actor}, {"dicenumber", die}});
}
PeerEvent Pick(int actor, int pin, int sender) {
  return From(sender, 2, IntegerMap{{"senderid", actor}, {"selectedpinindex", pin}});
}
PeerEvent Done(int actor, int sender) { return From(sender, 3, IntegerMap{{"senderid", actor}}); }

Seating SeatingOf(int me, int players, bool teams = false) {
  std::vector<net::PlayerInfo> room;
  for (int actor = 1; actor <= players; ++actor) room.push_back({.actor = actor});
  return Seating::GetPlayerListId(room, me, teams);
}

// Three players as the host sees them, with the second on turn.
class Log : public ::testing::Test {
 protected:
  Log() { log.Receive(Turn(2)); }

  // Ignoring means three things: Receive answers false, progress stays equal, and seat 1 still
  // counts as present. The expectations do not stop the loop, so one accepted event is reported
  // with its index and the rest still run.
  void ExpectIgnored(const std::vector<PeerEvent>& events) {
    const Progress before = log.progress();
    for (std::size_t i = 0; i < events.size(); ++i) {
      EXPECT_FALSE(log.Receive(events[i])) << "event " << i;
      EXPECT_EQ(log.progress(), before) << "event " << i;
      EXPECT_EQ(log.PresenceOf(1), Presence::kPresent) << "event " << i;
    }
  }
  TextMap Snapshot() const { return WriteSnapshot(log.progress(), log.seating(), 2); }

  MatchLog log{SeatingOf(kHost, 3), rules::Variant::Classic};
};

TEST_F(Log, IgnoresTheWrongSenderStepOrContent) {
  // Actor 2 is due to roll. Even the host's roll for it is refused, because its seat is present;
  // the others have a wrong speaker, a die outside 1 to 6, a step that is not due, or content of
  // the wrong shape.
  ExpectIgnored({Roll(2, 6, 3),
                 Roll(2, 6, kHost),
                 Roll(3, 6, 3),
                 Roll(9, 6, 9),
                 Roll(2, 0, 2),
                 Roll(2, 7, 2),
                 Pick(2, 0, 2),
                 Done(2, 2),
                 Turn(3),
                 From(3, 15, 2),
                 From(kHost, 15, 2),
                 From(3, 21, TextMap{{"otherplayerid", "2"}}),
                 From(3, 19, 2),
                 From(2, 1, IntegerMap{{"senderid", 2}}),
                 From(2, 1, 2),
                 From(kHost, 13, 2),
                 From(2, 1, TextMap{{"senderid", "2"}, {"dicenumber", "6"}}),
                 From(2, 14, R"({"PlayerID":2,"OpponentPinBite":true})"),
                 From(2, 12, 2),
                 From(2, 23, 2)});
  ASSERT_TRUE(log.Receive(Roll(2, 6, 2)));
  ExpectIgnored({Roll(2, 6, 2), Pick(2, 4, 2), Pick(2, -1, 2), Pick(2, 0, 3), Done(2, 2)});
  for (const PeerEvent& event : {Pick(2, 0, 2), Done(2, 2)}) ASSERT_TRUE(log.Receive(event));
  // After a six the turn belongs to actor 2 again, so naming actor 1 is refused, and so is a turn
  // that actor 2 announces itself.
  ExpectIgnored({Turn(2, 2), Turn(1), Turn(0)});
  for (const PeerEvent& event : {Turn(2), Roll(2, 3, 2)}) ASSERT_TRUE(log.Receive(event));
  // Pin 0 is out, but pin 1 is still in the yard and cannot move with a three.
  ExpectIgnored({Pick(2, 1, 2)});
}

TEST_F(Log, TheHostPlaysForASeatUntilASnapshotThatIsStillTrueHasReachedIt) {
  log.SetActive(1, false);
  EXPECT_FALSE(log.Receive(Roll(2, 6, 3)));
  // Being active again is not enough: the seat counts as returning, and the host still plays for
  // it, until a snapshot equal to the current progress arrives.
  log.SetActive(1, true);
  const TextMap stale = WriteSnapshot(log.progress(), log.seating(), 1);
  EXPECT_TRUE(log.Receive(Roll(2, 6, kHost)));
  log.Receive(From(kHost, 13, stale));
  EXPECT_EQ(log.PresenceOf(1), Presence::kReturning);

  log.Receive(From(kHost, 13, WriteSnapshot(log.progress(), log.seating(), 1)));
  EXPECT_FALSE(log.Receive(Pick(2, 0, kHost)));
  // A six has just been rolled, yet the count is 0. Snapshots do not carry the counts, so the log
  // drops its own when the seat comes back, or the two phones would count on from different
  // numbers.
  EXPECT_EQ(log.progress().board.seats[1].sixes, 0);
}

// Each phone sees itself at seat 0, so the two logs are compared as the returning phone would
// read a snapshot of either.
bool TellTheSameMatch(const MatchLog& one, const MatchLog& other) {
  const auto seen = [&](const MatchLog& log) {
    const TextMap snapshot = WriteSnapshot(log.progress(), log.seating(), kOwnSeat);
    return ReadSnapshot(snapshot, other.seating(), rules::Variant::Classic);
  };
  const std::optional<Progress> seen_one = seen(one);
  // The first test matters because two refused snapshots would both be empty and compare equal.
  return seen_one && seen_one == seen(other);
}

// Seed 80160 of the soak. Two snapshots for a returning phone were under way at once while the
// host's own events were held back: the first was still true when it arrived, the second had been
// overtaken by the host's move. The returning phone starts again from every snapshot sent to it, so
// the second one must count it as returning again; else the two phones part for good.
TEST(Comeback, ASnapshotOvertakenOnItsWaySendsItsAddresseeBackToTheHost) {
  MatchLog host(SeatingOf(kHost, 2), rules::Variant::Classic);
  MatchLog back(SeatingOf(2, 2), rules::Variant::Classic);
  const rules::Seat seat = host.seating().SeatOf(2).value();
  // Both logs get the events in the same order, as from one room. A snapshot addressed to the
  // returning phone replaces its progress instead of passing through Receive; an unreadable one
  // changes nothing.
  const auto deliver = [&](const PeerEvent& event) {
    host.Receive(event);
    if (!back.IsOwnSnapshot(event)) {
      back.Receive(event);
    } else if (const auto progress =
                   ReadSnapshot(*event.As<TextMap>(), back.seating(), rules::Variant::Classic)) {
      back.Restore(*progress);
    }
  };
  const auto expect_agreed = [&](const std::string& after) {
    // While the seat is returning the logs may differ, since the host still plays for it.
    if (host.PresenceOf(seat) != Presence::kPresent) return;
    EXPECT_TRUE(TellTheSameMatch(host, back)) << "after " << after;
  };

  // These first events go to the host's log alone, so the returning one knows the match only from
  // snapshots.
  host.Receive(Turn(kHost));
  host.SetActive(seat, false);
  host.Receive(Roll(kHost, 6, kHost));
  host.SetActive(seat, true);
  // Taken after the six and before the pick, and delivered twice. The first time it matches and
  // the seat is present; then pin 0 leaves the yard, and the second delivery puts the returning
  // log back to the old board.
  const TextMap early = WriteSnapshot(host.progress(), host.seating(), seat);
  for (const auto& [name, event] : std::vector<std::pair<std::string, PeerEvent>>{
           {"the first snapshot", From(kHost, 13, early)},
           {"the host's move", Pick(kHost, 0, kHost)},
           {"the second snapshot", From(kHost, 13, early)}}) {
    deliver(event);
    expect_agreed(name);
  }
  EXPECT_EQ(host.PresenceOf(seat), Presence::kReturning);

  deliver(From(kHost, 13, WriteSnapshot(host.progress(), host.seating(), seat)));
  EXPECT_EQ(host.PresenceOf(seat), Presence::kPresent);
  for (const PeerEvent& event : {Done(kHost, kHost), Turn(kHost), Roll(kHost, 2, kHost),
                                 Pick(kHost, 0, kHost), Done(kHost, kHost), Turn(2)}) {
    ASSERT_TRUE(host.Receive(event));
    ASSERT_TRUE(back.Receive(event));
  }
  EXPECT_TRUE(TellTheSameMatch(host, back));
}

TEST_F(Log, LeaversAreSkippedAndTheLastOneLeftWins) {
  ASSERT_TRUE(log.Receive(From(2, 15, 2)));
  // Actor 2 was on turn, and the turn passes to seat 2, actor 3. Removing seat 0, the host's own,
  // leaves that seat as the winner.
  EXPECT_EQ(log.progress().NextMover(), 2);
  EXPECT_FALSE(log.progress().IsOver());
  ASSERT_TRUE(log.Remove(0));
  EXPECT_THAT(log.progress().PlayerWinnerList, ::testing::ElementsAre(2));
  EXPECT_TRUE(log.progress().IsWinner(2));
  ExpectIgnored({Turn(3), From(3, 15, 3)});
}

TEST_F(Log, ASnapshotThatIsFaultyAnywhereIsRefusedWhole) {
  const std::string pins = Snapshot().Get("jsondata");
  const auto pins_with = [&](const std::string& from, const std::string& to) {
    // Replaces the last occurrence in a copy. The text must occur, or replace throws.
    return std::string(pins).replace(pins.rfind(from), from.size(), to);
  };
  for (const auto& [key, value] : std::vector<std::pair<const char*, json::Text>>{
           {"jsondata", "[]"},
           {"jsondata", pins_with(":-1", ":58")},
           {"jsondata", pins_with("\"PinIndex\":3", "\"PinIndex\":2")},
           {"jsondata", pins_with("\"PlayerId\":3", "\"PlayerId\":7")},
           {"playergameproperties", "{"},
           {"playerwinproperties", R"([{"PlayerWinCount":1,"PlayerId":8}])"},
           {"playerwinproperties", R"([{"PlayerWinCount":2,"PlayerId":1}])"},
           {"senderid", "0"},
           {"dicenumber", std::nullopt},
           // Which leaves a choice without a number.
           {"validtoroll", "true"},
       }) {
    // A fresh snapshot for each case keeps one fault from hiding another.
    TextMap snapshot = Snapshot();
    snapshot.Set(key, value);
    EXPECT_FALSE(ReadSnapshot(snapshot, log.seating(), rules::Variant::Classic)) << key << value;
  }
}

// In Quick a seat has finished with its first pin home, so no roll can be its.
TEST_F(Log, ASnapshotThatGivesTheRollToASeatThatHasFinishedIsRefused) {
  TextMap snapshot = Snapshot();
  const auto set = [&](const char* key, const std::string& from, const std::string& to) {
    std::string text = snapshot.Get(key);
    text.replace(text.find(from), from.size(), to);
    snapshot.Set(key, text);
  };
  set("jsondata", R"("PlayerId":2,"PinIndex":0,"CurrentBoardIndex":-1)",
      R"("PlayerId":2,"PinIndex":0,"CurrentBoardIndex":57)");
  set("playergameproperties", R"("PlayerID":2,"OpponentPinBite":false)",
      R"("PlayerID":2,"OpponentPinBite":true)");
  // The same text is read under both variants. With one pin on 57 and a capture, seat 1 still has
  // pins to bring home in Classic but has finished in Quick.
  EXPECT_TRUE(ReadSnapshot(snapshot, log.seating(), rules::Variant::Classic));
  EXPECT_FALSE(ReadSnapshot(snapshot, log.seating(), rules::Variant::Quick));
}

// Builds an event that the host's log must accept next. The match must not be over, since a next
// mover is then taken for granted. The host itself is not made to leave, because its log drives
// the match.
PeerEvent NextEvent(const MatchLog& host, std::mt19937& random) {
  const Progress& now = host.progress();
  if (!now.Due()) return Turn(host.seating().PhotonPlayerID(now.NextMover().value()));
  const int actor = host.seating().PhotonPlayerID(now.turn->seat);
  if (actor != kHost && random() % 3000 == 0) return From(actor, 15, actor);
  if (now.Due() == rules::Step::Roll) {
    return Roll(actor, static_cast<int>(random() % 6) + 1, actor);
  }
  if (now.Due() == rules::Step::Done) return Done(actor, actor);
  return Pick(actor, OnAutoPlayBotSelectPinToMove(now.board, now.turn->seat, now.Die()).value(),
              actor);
}

void PlayWholeMatch(rules::Variant variant, int players, bool teams, std::mt19937& random) {
  MatchLog host(SeatingOf(kHost, players, teams), variant);
  MatchLog guest(SeatingOf(players, players, teams), variant);
  for (int step = 0; !host.progress().IsOver(); ++step) {
    ASSERT_LT(step, 100'000);
    const PeerEvent event = NextEvent(host, random);
    ASSERT_TRUE(host.Receive(event));
    ASSERT_TRUE(guest.Receive(event));
    // Comparing at every seventh step and at the end keeps long matches quick, and as seven is no
    // multiple of a turn's steps, the comparison falls on different ones.
    if (step % 7 != 0 && !host.progress().IsOver()) continue;
    Progress followed = guest.progress();
    // A snapshot carries neither the counts nor the mark for another turn, so both are cleared in
    // a copy before comparing; the guest's own log keeps them.
    followed.ForgetCounts();
    if (followed.turn) followed.turn->again = false;
    const TextMap snapshot = WriteSnapshot(host.progress(), host.seating(), 0);
    ASSERT_EQ(ReadSnapshot(snapshot, guest.seating(), variant), followed);
  }
}

TEST(AutomaticMatches, EndAndASnapshotAlwaysTellsWhatTheOtherPhoneHasFollowed) {
  std::mt19937 random(1);
  for (const rules::Variant variant : rules::kVariants) {
    for (int round = 0; round < 24; ++round) {
      // The remainders 0, 1 and 2 give 2, 3 and 4 players without teams, and 3 gives a team match
      // of four: six rounds of each per variant.
      const bool teams = round % 4 == 3;
      PlayWholeMatch(variant, teams ? 4 : 2 + round % 4, teams, random);
    }
  }
}

}  // namespace
}  // namespace tavlora::peer
