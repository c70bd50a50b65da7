/*
 * Checks the rules of rooms and lobbies without sockets: who is matched with whom, how long a seat
 * is held, who is master, and who hears what. Requests go in through the helpers of RoomsTest, and
 * the tests compare the frames that come out or look at the room itself. Time stands still unless
 * a test calls Pass. Actor numbers follow the order of joining, so after SeatThree ann is 1, bob 2
 * and cem 3.
 */
#include "server/rooms/rooms_test.h"

namespace tavlora::server {
namespace {

TEST_F(RoomsTest, ARandomJoinFillsTheOldestOpenRoomOfItsLobbyAndVersion) {
  EXPECT_EQ(Try(cem, net::JoinRandom{"hall", 2}), JoinError::kNoMatch);
  Do(ann, Create("older", 2));
  Do(bob, Create("newer", 2));
  EXPECT_EQ(Try(cem, net::JoinRandom{"cellar", 2}), JoinError::kNoMatch);
  EXPECT_EQ(Try(cem, net::JoinRandom{"hall", 4}), JoinError::kNoMatch);
  // The same room exists for version v1, yet a v2 visitor neither matches it nor finds it by name.
  EXPECT_EQ(Try({9, "v2", "eve"}, net::JoinRandom{"hall", 2}), JoinError::kNoMatch);
  EXPECT_EQ(Try({9, "v2", "eve"}, net::Join{"older"}), JoinError::kNoSuchRoom);

  EXPECT_EQ(Try(cem, net::JoinRandom{"hall", 2}), kJoined);
  EXPECT_EQ(RoomOf(cem).name, "older");
  Do(bob, net::CloseRoom{});
  EXPECT_EQ(Try(dee, net::JoinRandom{"hall", 2}), JoinError::kNoMatch);
  EXPECT_EQ(Try(dee, net::Join{"older"}), JoinError::kRoomFull);
  // Creating under a name in use is treated as joining that room. A closed room answers kRoomFull
  // even though bob sits there alone and one of its two seats is free.
  EXPECT_EQ(Try(dee, Create("newer", 2)), JoinError::kRoomFull);
}

TEST_F(RoomsTest, TwoWhoSearchAtTheSameMomentMeet) {
  for (const Visitor& searcher : {ann, bob}) Do(searcher, net::JoinRandom{"hall", 2});
  Do(ann, Create("ann's", 2));
  Do(cem, Create("cem's", 2));
  // Bob's earlier search found nothing, so his wish to create a room is met with the one ann has
  // opened since. Cem gets a room of his own because he goes straight to creating.
  Do(bob, Create("bob's", 2));
  EXPECT_EQ(RoomOf(bob).name, "ann's");
  EXPECT_EQ(RoomOf(cem).name, "cem's") << "Cem did not search";
}

TEST_F(RoomsTest, AnOpenRoomFreesASeatAtOnceAndEndsWithTheLast) {
  Do(ann, Create("r", 2));
  Do(bob, net::Join{"r"});
  rooms.Drop(ann, now);
  EXPECT_EQ(Take(bob).back(), R"(player_left {"actor":1,"master":2})");
  EXPECT_EQ(Try(ann, net::Rejoin{"r"}), JoinError::kNoSeatHeld);
  EXPECT_EQ(Try(cem, net::JoinRandom{"hall", 2}), kJoined);
  // Actor numbers are not reused: ann's seat was free again, but cem becomes 3, not 1.
  EXPECT_EQ(RoomOf(cem).players.back().actor, 3);

  Do(bob, net::Leave{});
  Do(cem, net::Leave{});
  EXPECT_THAT(Take(cem), ElementsAre(StartsWith("player_left"), "left {}"));
  EXPECT_EQ(rooms.RoomCount(), 0);
}

TEST_F(RoomsTest, AClosedRoomKeepsASeatForItsTimeToLive) {
  SeatThree();
  Do(ann, net::CloseRoom{});
  const Visitor bob_again{7, "v1", "bob"};
  // Bob's first connection still counts as present, so his second cannot take the seat until the
  // first is dropped.
  EXPECT_EQ(Try(bob_again, net::Rejoin{"r"}), JoinError::kStillActive);
  rooms.Drop(bob, now);
  Do(cem, net::Leave{});
  EXPECT_EQ(Try(dee, net::Rejoin{"r"}), JoinError::kNoSeatHeld);

  // Seats are held for 150 s from the moment of leaving. Bob comes back in the last millisecond
  // and keeps his; cem's runs out one millisecond later.
  Pass(150s - 1ms);
  Take(ann);
  EXPECT_EQ(Try(bob_again, net::Rejoin{"r"}), kJoined);
  Pass(1ms);
  EXPECT_THAT(Take(ann), ElementsAre(R"(player_activity {"actor":2,"inactive":false,"master":1})",
                                     R"(player_left {"actor":3,"master":1})"));
  EXPECT_EQ(Try(cem, net::Rejoin{"r"}), JoinError::kNoSeatHeld);
  // Bob's return cancelled his deadline and cem's has passed, so nothing is left to wait for.
  EXPECT_FALSE(rooms.NextDeadline());
}

TEST_F(RoomsTest, TheMasterRoleStaysWithAnActivePlayer) {
  SeatThree();
  Do(ann, net::CloseRoom{});
  // Bob is not the master, so his request changes nothing.
  Do(bob, net::SetMaster{2});
  EXPECT_EQ(RoomOf(ann).master, 1);
  Do(bob, net::Leave{});
  // The master cannot hand the role to a player who is away.
  Do(ann, net::SetMaster{2});
  EXPECT_EQ(RoomOf(ann).master, 1);

  Do(ann, net::Leave{});
  EXPECT_EQ(Take(cem).back(), R"(player_activity {"actor":1,"inactive":true,"master":3})");
  Do(cem, net::Leave{});
  // With everybody away, the first to return becomes master, and ann's return does not take the
  // role from bob.
  Do(bob, net::Rejoin{"r"});
  Do(ann, net::Rejoin{"r"});
  EXPECT_EQ(RoomOf(ann).master, 2);
  Do(bob, net::SetMaster{1});
  EXPECT_EQ(Take(ann).back(), R"(room_changed {"open":false,"master":1})");
}

TEST_F(RoomsTest, AUserHasOneSeat) {
  SeatThree();
  Do(ann, net::CloseRoom{});
  Do(bob, net::Leave{});
  // A join that fails leaves the held seat alone; the successful one below gives it up, which
  // leaves ann and cem in r.
  EXPECT_EQ(Try(bob, net::Join{"nowhere"}), JoinError::kNoSuchRoom);
  EXPECT_EQ(RoomOf(bob).name, "r");
  EXPECT_EQ(Try(bob, Create("next", 2)), kJoined);
  EXPECT_EQ(Try(dee, net::Join{"next"}), kJoined);
  EXPECT_EQ(RoomOf(ann).PlayerCount(), 2);

  // The first connection is dead, but the server has not noticed yet: its seat makes room.
  const Visitor bob_again{7, "v1", "bob"};
  EXPECT_EQ(Try(bob_again, net::Join{"next"}), kJoined);
  // The late end of the old connection must not touch the seat that the new one has taken over.
  rooms.Drop(bob, now);
  EXPECT_EQ(RoomOf(bob).PlayerCount(), 2);
  Do(dee, net::Leave{});
  // Bob is alone in "next", so his old seat goes first and the room ends with it. The name is then
  // free for a new room with three seats.
  EXPECT_EQ(Try(bob_again, Create("next", 3)), kJoined);
  EXPECT_EQ(RoomOf(bob).max_players, 3);
}

TEST_F(RoomsTest, EventsReachEveryActivePlayerInOrderUnderTheirTrueSender) {
  SeatThree();
  Do(dee, net::EventView{.code = 1, .content = "from outside"});
  // The frame claims sender 1, but the players hear it from bob's true number, 2.
  Do(bob, net::EventView{.code = 7, .sender = 1, .content = "hello"});
  Do(ann, net::EventView{.code = 4, .kind = net::ContentKind::kInteger, .content = "3"});
  for (const Visitor& visitor : {ann, bob, cem}) {
    EXPECT_THAT(Take(visitor), ElementsAre("event 7 2 t hello", "event 4 1 i 3"));
  }
  EXPECT_THAT(Take(dee), IsEmpty());
}

TEST_F(RoomsTest, ALobbyListsItsRoomsWithTheShownPropertiesUntilItIsLeft) {
  Do(ann, Create("a", 2));
  Do(bob, Create("elsewhere", 2, "cellar"));
  Do(dee, net::JoinLobby{"hall"});
  Do(cem, Create("c", 2));
  Do(ann, net::Leave{});
  // The first list is a full one, marked true, and shows neither the hidden property nor the room
  // in the other lobby. Later frames carry just the changes.
  EXPECT_THAT(Take(dee),
              ElementsAre(HasSubstr(R"(true,"added":[{"name":"a","properties":{"shown":"1"}}],)"),
                          HasSubstr(R"(false,"added":[{"name":"c",)"),
                          HasSubstr(R"("added":[],"removed":["a"])")));
  Do(dee, net::JoinLobby{"hall"});
  EXPECT_THAT(Take(dee), ElementsAre(HasSubstr(R"(true,"added":[{"name":"c",)")));
  // Entering a room also leaves the lobby, so the end of c is not reported to dee.
  EXPECT_EQ(Try(dee, net::Join{"elsewhere"}), kJoined);
  Do(cem, net::Leave{});
  EXPECT_THAT(Take(dee), IsEmpty());
}

TEST_F(RoomsTest, WhatIsTooLargeOrAnonymousChangesNothing) {
  // Either half fits within the limit on properties, but both together do not. The second is
  // refused as a whole and the first stays.
  const net::Properties half{{"a", std::string(5000, 'x')}};
  const net::Properties other_half{{"b", std::string(5000, 'x')}};
  for (const net::Join& join : {Create("", 2), Create(std::string(129, 'n'), 2), Create("r", 0),
                                Create("r", 1), Create("r", 99), Create("r", 2, "")}) {
    EXPECT_EQ(Try(ann, join), JoinError::kNotAllowed);
  }
  EXPECT_EQ(Try({9, "v1", ""}, Create("r", 2)), JoinError::kNotAllowed);
  EXPECT_EQ(rooms.RoomCount(), 0);

  SeatThree();
  Do(ann, net::SetProperties{half});
  Do(ann, net::SetProperties{other_half});
  EXPECT_THAT(Take(ann), ElementsAre(StartsWith("refused")));
  EXPECT_THAT(Take(bob), ElementsAre(StartsWith(R"(player_properties {"actor":1,)")));
  EXPECT_EQ(RoomOf(ann).Player(1)->properties, half);
}

}  // namespace
}  // namespace tavlora::server
