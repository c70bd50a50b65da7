/*
 * Plays matches at a table without a referee while phones lose their network, are killed, give up
 * or sit idle, then checks boards, popups and gold. Numbers queued with Dice belong to the phone
 * that draws them, which may be the host drawing for another seat. Tests therefore queue dice
 * before they let the world's time run. A six puts a pin on index 1, and the expected pin
 * positions are counted from there.
 */
#include <random>

#include "core/records/profile.h"
#include "peermatch/peer_table.h"
#include "platform/net/frames/event.h"
#include "support/wire_phone.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;

using PeerAbsence = PeerTable;

// As the gold tests of the menu read it.
std::int64_t StoredGold(Phone& phone) {
  // The result is dereferenced unchecked, so the phone must already have stored a readable
  // user_profile.
  return json::Read<ModelSocialProfile::UserProfile>(phone.Stored("user_profile").str())
      ->currentGold;
}

TEST_F(PeerAbsence, TheHostDropsInMidTurnTheGameGoesOnAndItReturnsToTheRightBoard) {
  Start(3);
  Phone& host = *phones[0];
  host.Dice({6});
  host.Tap("Dice");
  world.Wait(1);
  host.Network(false);

  // The new host picks a pin for the six, and rolls the extra turn.
  phones[1]->Dice({4, 6, 2});
  PlayTurn(world, {phones[1], phones[2]});
  PlayTurn(world, {phones[1], phones[2]});
  host.Network(true);
  AwaitReturn(host);
  // The six put seat 0's pin on 1 and the new host's 4 took it to 5. Seat 1 came out with the 6
  // and went on by 2 to 3.
  EXPECT_THAT(host.Board().seats[0].pins, ElementsAre(5, -1, -1, -1));
  EXPECT_THAT(host.Board().seats[1].pins, ElementsAre(3, -1, -1, -1));
  AwaitSight(world, host, "ResponsePopup");
  EXPECT_EQ(host.Text("TextMessage"), "Player Connected");

  world.Wait(2);
  for (int turn = 0; turn < 6; ++turn) PlayTurn(world, phones);
  AwaitReturn(host);
  EXPECT_GT(host.Board().seats[0].pins[0], 5);
}

TEST_F(PeerAbsence, TheHostHandsTheTurnOnTwoSecondsAfterItsEnd) {
  Start(2);
  phones[0]->Dice({1});
  phones[0]->Tap("Dice");
  world.Wait(2.2);
  // A one brings no pin out of the yard, so the turn ends with the roll. The checks at 2.2 and 3
  // seconds enclose the handover.
  EXPECT_FALSE(phones[1]->Board().canRoll);
  world.Wait(0.8);
  EXPECT_TRUE(phones[1]->Board().canRoll);
}

TEST_F(PeerAbsence, WhoeverDropsWheneverTheBoardsMeetAgain) {
  Start(3);
  // The fixed seed repeats the same drops on each run. A drawn switch may leave a network as it
  // was, and several phones may be away at once.
  std::mt19937 random(7);
  for (int round = 0; round < 10; ++round) {
    for (int step = 0; step < 60; ++step) {
      Phone& phone = *phones[random() % phones.size()];
      if (random() % 10 == 0) phone.Network(random() % 2);
      for (Phone* player : phones) TapIfDue(*player, "Classic");
      world.Wait(0.2);
    }
    for (Phone* phone : phones) phone->Network(true);
    for (Phone* phone : phones) AwaitReturn(*phone);
    const auto can_play = [](Phone* phone) { return TapIfDue(*phone, "Classic"); };
    // The condition itself plays: any_of stops at the first phone that had a tap due, so checking
    // whether the game goes on also moves it on.
    Await(
        world, "the game to go on", [&] { return std::ranges::any_of(phones, can_play); }, 5);
  }
}

TEST_F(PeerAbsence, ALeaverForfeitsTheBetAndTheLastOneLeftIsPaid) {
  Start(3);
  GiveUp(*phones[0]);
  PlayTurn(world, phones);
  // Seen from the second phone, the third sits at 1 and the first at 3, so these names belong to
  // the leaver, whose pin is still shown.
  EXPECT_TRUE(phones[1]->Sees("LeftPlayerPanel_3"));
  EXPECT_TRUE(phones[1]->Sees("GameObject_PinContainer_3/Pin_1"));
  GiveUp(*phones[1]);
  AwaitSight(world, *phones[2], "WinPopup");
  // Three stakes of 100 make a pot of 300, which leaves the winner 200 above its own stake.
  EXPECT_THAT(Gains(), ElementsAre(-100, -100, 200));
}

TEST_F(PeerAbsence, TheStoredGoldFollowsTheStakeAndThePotAtOnce) {
  Start(2);
  // The stake of 100 is already off the 2400; the pot of 200 then makes 2600.
  EXPECT_EQ(StoredGold(*phones[1]), 2400);
  GiveUp(*phones[0]);
  AwaitSight(world, *phones[1], "WinPopup");
  EXPECT_EQ(StoredGold(*phones[1]), 2600);
}

TEST_F(PeerAbsence, AHostThatNeverComesBackLosesWithItsSeat) {
  Start(2);
  phones[0]->Kill();
  world.SetStep(0.7);
  PlayToResult(world, {phones[1]});
  EXPECT_EQ(Gain(*phones[1]), 100);
}

TEST_F(PeerAbsence, AWinnerWhoMissedTheEndStillGetsThePot) {
  phones = LogInGuests(world, 4);
  SitDown(world, phones, TableKind::Team);
  phones[1]->Network(false);
  GiveUp(*phones[2]);
  GiveUp(*phones[3]);
  // The match has to be over before the partner's network returns, or its end would not have been
  // missed.
  AwaitSight(world, *phones[0], "WinPopup_TeamUp_Offline");
  phones[1]->Network(true);
  AwaitSight(world, *phones[1], "WinPopup_TeamUp_Offline");
  EXPECT_THAT(Gains(), ElementsAre(100, 100, -100, -100));
}

TEST_F(PeerAbsence, WhoseWinningPartnerGaveUpWinsTheWholePot) {
  phones = LogInGuests(world, 4);
  SitDown(world, phones, TableKind::Team);
  for (Phone* quitter : {phones[1], phones[2], phones[3]}) GiveUp(*quitter);
  AwaitSight(world, *phones[0], "WinPopup_TeamUp_Offline");
  EXPECT_EQ(phones[0]->Text("CoinsWin_0"), "400");
  // One player takes four stakes, 400 less its own 100. The long wait gives a late payment time to
  // show in the gains.
  world.Wait(200);
  EXPECT_THAT(Gains(), ElementsAre(300, -100, -100, -100));
}

TEST_F(PeerAbsence, WhoReturnsAloneToAMatchThatWasPaidOutIsShownNoWin) {
  Start(2, "Quick");
  Phone &winner = *phones[0], &late = *phones[1];
  late.Network(false);
  // The host draws for both: its one pin captures the other's on the way, and runs home.
  winner.Dice({6, 5, 1, 5, 1, 5, 1, 5, 6, 2, 5, 1, 4, 5, 1, 5, 1, 5, 1, 5, 6, 1, 5, 1, 2});
  // The host's pin goes from 1 by fives to 26, then by 4 to 30. The other pin, out with 6 and
  // moved by 2 and 1, stands on its own index 4, which is the host's 30. The capture earns another
  // roll, and five fives and a 2 lead from 30 to 57, home.
  PlayToResult(world, {&winner}, "Quick");
  winner.Tap("Button_Lobby");
  // The winner has left for the lobby first, so the late phone finds no opponent at the table.
  late.Network(true);
  world.SetStep(2);
  Await(
      world, "the refusal", [&] { return late.Sees("MultiplayerWork/ResponsePopup"); }, 200);
  EXPECT_FALSE(late.Sees("WinPopup"));
  Go(late, {"ok"});
  EXPECT_EQ(late.Scene(), "Menu");
  EXPECT_THAT(Gains(), ElementsAre(100, -100));
}

TEST_F(PeerAbsence, AnIdleSeatPlaysAutomaticallyUntilItsPlayerSwitchesThatOff) {
  Start(2);
  Phone& idle = *phones[0];
  idle.Dice({6, 2, 1});
  phones[1]->Dice({1, 1});
  world.Wait(29);
  EXPECT_FALSE(idle.Sees("PlayerAutoPlay"));
  PlayTurn(world, {phones[1]});
  // The six, 2 and 1 come from the idle phone's own queue: 1, then 3, then 4, without a tap on its
  // die.
  EXPECT_THAT(idle.Board().seats[0].pins, ElementsAre(4, -1, -1, -1));

  idle.Tap("PlayerAutoPlay");
  PlayTurn(world, phones);
  // With automatic play still on, the seat could roll by itself; a die that is still free after
  // the wait shows that it waits for its player.
  world.Wait(5);
  EXPECT_TRUE(idle.Board().canRoll);
  EXPECT_FALSE(idle.Sees("PlayerAutoPlay"));
}

TEST_F(PeerAbsence, ALoserWhoComesBackAfterTheEndIsSentAway) {
  Phone& host = *LogInGuests(world, 1).front();
  const std::string code = OpenPrivateTable(world, host, 2, "Classic");
  WirePhone loser(world.server());
  loser.LogInAsGuest(1);
  loser.Send(net::Join{code});
  AwaitRoller(world, {&host});
  // Event 15 announces a leaver, here actor 2, the loser itself. It goes out before the Leave that
  // takes the phone from the room.
  loser.Send(net::WriteEvent(15, 2));
  loser.Send(net::Leave{});
  AwaitSight(world, host, "WinPopup");
  // It never paid, so the host has beaten nobody who staked: its stake comes back, and no win.
  EXPECT_EQ(host.Text("WinningBetAmount"), "0");

  loser.Send(net::Rejoin{code});
  world.Wait(0.5);
  const net::EventView game_over{19, 1, net::ContentKind::kInteger, "2"};
  EXPECT_THAT(loser.Take(), ::testing::Contains(net::WriteEvent(game_over)));
}

TEST_F(PeerAbsence, AnOpponentWhoOnlyLiesAndStallsIsPlayedByTheHost) {
  Phone& host = *LogInGuests(world, 1).front();
  JoinRandomTable(world, host, 2, "Classic");
  WirePhone liar(world.server());
  liar.LogInAsGuest(1);
  liar.Send(net::JoinRandom{"one_on_one_Classic100", 2});
  AwaitRoller(world, {&host});

  // The content 1 is the host's actor number. If believed, 15 would take the host out of the
  // match; the next event claims a roll in the host's name.
  for (const std::uint8_t code : {4, 9, 15, 17, 18, 19}) liar.Send(net::WriteEvent(code, 1));
  liar.Send(net::WriteEvent(1, net::IntegerMap{{"senderid", 1}, {"dicenumber", 6}}));
  liar.Send(net::WriteEvent(8, "../trophy"));
  world.Wait(1);
  EXPECT_TRUE(IsPlaying(host) && host.Board().canRoll);
  EXPECT_FALSE(host.Sees("BuddyRequestAcceptedNotification"));

  host.Dice({1, 6, 3});
  PlayTurn(world, {&host});
  // The host draws 1 for itself, then 6 and 3 for the silent seat, whose pin goes to 1 and on to
  // 4.
  EXPECT_THAT(host.Board().seats[2].pins, ElementsAre(4, -1, -1, -1));
}

}  // namespace
}  // namespace tavlora::testing
