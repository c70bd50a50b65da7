/*
 * Tries the panels around an online match: chat, emoji, prize, private and league waiting rooms,
 * and the gold in the menu. Each test runs twice, with a referee and without. The fixture logs in
 * ann and bob one after the other, which makes them the first two entries of phones, and the tests
 * then seat them with SitDown or let them find their own table. Go taps through a row of buttons,
 * and what one player does is usually checked on the other's screen.
 */
#include <map>
#include <set>

#include "platform/json/date_time.h"
#include "support/table_test.h"

namespace tavlora::testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The same panels serve a table with a referee and one without.
class Panels : public ::testing::WithParamInterface<bool>, public TableTest {
 protected:
  Panels() : TableTest({.referee = GetParam()}) {}

  // Frame by frame, up to the menu's first.
  std::string FirstGoldOfTheMenu(Phone& phone) {
    // At most 600 frames of a sixtieth, or ten seconds. Longer steps could skip the first menu
    // frame and read a label that had been put right in the meantime.
    for (int frame = 0; frame < 600 && phone.Scene() != "Menu"; ++frame) phone.Wait(1.0 / 60);
    return phone.Text("GoldCounterLabel");
  }
  std::string GoldOf(Phone& phone) { return std::to_string(world.server().GoldOf(UserOf(phone))); }

  // The order of these two members decides the order in phones, and with it who is ann.
  Phone& ann = Guest();
  Phone& bob = Guest();

 private:
  Phone& Guest() { return *phones.emplace_back(LogInGuests(world, 1).front()); }
};

TEST_P(Panels, LinesPhrasesAndEmojiAppearBesideTheSendersSeatForAMoment) {
  SitDown(world, phones, TableKind::OneOnOne);
  // The send button is first tapped with nothing typed. The popup must stay open, and bob's list
  // at the end must hold no blank line.
  Go(ann, {"ChatButton", "ButtonSendMessage"});
  ASSERT_TRUE(ann.Sees("ChatPopup"));
  ann.Type("Message", "<b>Hi</b>");
  Go(ann, {"ButtonSendMessage"});
  // The tags have to show as typed and not turn into bold text.
  EXPECT_EQ(ann.Text("PlayerChatBox_0"), "<b>Hi</b>");
  EXPECT_EQ(bob.Text("PlayerChatBox_2"), "<b>Hi</b>");
  world.Wait(1.3);
  EXPECT_FALSE(bob.Sees("PlayerChatBox_2"));

  Go(bob, {"EmojiButton", "ChatTextButton"});
  EXPECT_EQ(ann.Text("PlayerChatBox_2"), "Good game!");
  Go(bob, {"EmojiButton", "wink"});
  EXPECT_TRUE(ann.Sees("PlayerEmojiBox_2"));
  Go(bob, {"ChatButton"});
  // Exactly one entry: the typed line is kept with its sender's name, the phrase and the emoji are
  // not.
  EXPECT_THAT(bob.Texts("PlayerchatPrefabs"),
              ElementsAre(ann.Stored("USER_NAME").str() + " : <b>Hi</b>"));
}

TEST_P(Panels, APhraseAndAnEmojiOfOneSeatStandSideBySideInEitherOrder) {
  const auto rect_of = [](Phone& phone, const std::string& name) {
    const auto objects = phone.Screen().objects;
    // Gives a copy of the rectangle, since the list of objects ends with the lambda. The name must
    // be on the screen, which the ASSERT below makes sure of before the rectangles are used.
    return std::ranges::find(objects, name, &drive::SeenObject::name)->rect;
  };
  const auto stand_apart = [&](Phone& phone, const std::string& seat) {
    const auto [x1, y1, w1, h1] = rect_of(phone, "PlayerChatBox_" + seat);
    const auto [x2, y2, w2, h2] = rect_of(phone, "PlayerEmojiBox_" + seat);
    // Two boxes are apart if one ends before the other starts, across or down. Both must also lie
    // within the screen's width of 540.
    const bool apart = x1 + w1 <= x2 || x2 + w2 <= x1 || y1 + h1 <= y2 || y2 + h2 <= y1;
    return apart && std::min(x1, x2) >= 0 && std::max(x1 + w1, x2 + w2) <= 540;
  };
  SitDown(world, phones, TableKind::OneOnOne);
  using Taps = std::array<const char*, 2>;
  for (const Taps& taps : {Taps{"ChatTextButton", "wink"}, Taps{"party", "ChatTextButton"}}) {
    for (const char* tap : taps) Go(bob, {"EmojiButton", tap});
    ASSERT_TRUE(ann.Sees("PlayerChatBox_2") && ann.Sees("PlayerEmojiBox_2"));
    EXPECT_TRUE(stand_apart(ann, "2")) << taps[0];
    EXPECT_TRUE(stand_apart(bob, "0")) << taps[0];
    // Lets both boxes go, so that the second order starts from an empty seat.
    world.Wait(1.6);
  }
}

TEST_P(Panels, AnOpenPopupCoversTheDieAndClosingItGivesTheDieBack) {
  SitDown(world, phones, TableKind::OneOnOne);
  Go(ann, {"ChatButton", "Dice"});
  // The tap on Dice met the chat popup, so nothing was rolled.
  EXPECT_EQ(ann.Board().die, 0);
  Go(ann, {"EmojiButton", "ButtonCloseEmoji", "ChatButton", "ButtonCloseChat", "Dice"});
  EXPECT_NE(ann.Board().die, 0);
}

TEST_P(Panels, WithChatOffThereIsNoChatButtonAndNoPhraseIsShown) {
  Go(bob, {"ButtonOptions", "ButtonSetting", "GameChatButton", "ButtonClose"});
  SitDown(world, phones, TableKind::OneOnOne);
  EXPECT_FALSE(bob.Sees("ChatButton"));
  Go(bob, {"EmojiButton", "ChatTextButton"});
  EXPECT_TRUE(ann.Sees("PlayerChatBox_2"));
  // Bob's phrase goes out to ann, but with chat off he does not even see his own.
  EXPECT_FALSE(bob.Sees("PlayerChatBox_0"));
}

TEST_P(Panels, EverySeatOfATeamTableNamesItsTeamAlikeOnEveryPhone) {
  for (Phone* phone : LogInGuests(world, 2)) phones.push_back(phone);
  SitDown(world, phones, TableKind::Team);
  // By user, as each phone shows them.
  std::vector<std::map<std::string, std::string>> teams_seen;
  for (Phone* phone : phones) {
    const drive::BoardAnswer board = phone->Board();
    auto& teams = teams_seen.emplace_back();
    for (int seat = 0; seat < 4; ++seat) {
      const std::string panel = "gamePlayers_" + std::to_string(seat);
      EXPECT_THAT(phone->Text(panel + "/TxtName"), HasSubstr("Guest"));
      // Keyed by user, because the same player sits at a different seat number on each phone.
      teams[board.seats[seat].user] = phone->Text(panel + "/TxtTeam");
    }
  }
  const auto team_of = [&](Phone& phone) { return teams_seen[0].at(UserOf(phone)); };
  // Once all the maps agree, the first phone's map can speak for every phone in the checks below.
  EXPECT_THAT(teams_seen, Each(teams_seen[0]));
  EXPECT_EQ(team_of(*phones[0]), team_of(*phones[1]));
  EXPECT_EQ(team_of(*phones[2]), team_of(*phones[3]));
  EXPECT_THAT((std::set{team_of(*phones[0]), team_of(*phones[2])}),
              ElementsAre("Team A", "Team B"));
}

TEST_P(Panels, APrivateTableCountsItsPlayersAndCanBeLeftAtNoCost) {
  const std::string code = OpenPrivateTable(world, ann, 3, "Classic");
  JoinPrivateTable(world, bob, code);
  world.Wait(0.5);
  EXPECT_EQ(ann.Text("TextPlayersHere"), "Players here: 2 of 3");
  EXPECT_FALSE(ann.Sees("StartGame"));
  Go(ann, {"ButtonShareCode"});
  EXPECT_THAT(ann.DeviceUse(), Contains(HasSubstr(code)));

  // No keeps bob at the table, so it takes a second question to leave.
  Go(bob, {"BackButton", "No", "BackButton", "Yes"});
  EXPECT_EQ(bob.Scene(), "Menu");
  EXPECT_EQ(ann.Text("TextPlayersHere"), "Players here: 1 of 3");
  EXPECT_EQ(Gain(bob), 0);
}

TEST_P(Panels, AShortLeagueTableStartsWhenItsWaitIsOver) {
  // Five seconds ahead on the server's clock, so the league opens during the wait of 6 seconds
  // below.
  const auto first = server::backend::ToSeconds(world.server().Now()) + std::chrono::seconds(5);
  world.server().WriteConfig(R"({"league": {"waitMinutes": 1, "first": ")" + FormatDateTime(first) +
                             "\"}}");
  for (Phone* phone : phones) Go(*phone, {"ButtonPlayerLeague"});
  world.Wait(6);
  for (Phone* phone : phones) Go(*phone, {"StartLeagueGame"});
  // This makes 61 seconds since the setup, and the minute that began when the league opened is not
  // over. The 7 seconds below lead past it, and the table starts with the two who came.
  world.Wait(55);
  EXPECT_TRUE(ann.Sees("TextWait"));
  EXPECT_FALSE(ann.Sees("Sharecode") || ann.Sees("BackButton"));
  world.Wait(7);
  EXPECT_FALSE(bob.Sees("PrivateTablePanel"));
  EXPECT_TRUE(ann.Board().canRoll);
}

TEST_P(Panels, ThePrizeOpensForTwoSecondsAndAResultCanBeShared) {
  SitDown(world, phones, TableKind::OneOnOne);
  world.Wait(2);
  Go(ann, {"ButtonWinPrize"});
  // The pot of two bets of 100.
  EXPECT_EQ(ann.Text("ButtonWinPrizePopup"), "200");
  world.Wait(1.8);
  EXPECT_FALSE(ann.Sees("ButtonWinPrizePopup"));

  Go(bob, {"ButtonMenu", "ButtonExit", "Button_Yes"});
  AwaitSight(world, ann, "WinPopup");
  Go(ann, {"Button_Share"});
  EXPECT_THAT(ann.DeviceUse(), Contains(HasSubstr("I won a game in Tavlora!")));
  // The size tells a real picture from an empty file.
  EXPECT_GT(std::filesystem::file_size(ann.Folder() / "cache" / "shared img.png"), 10'000u);
}

TEST_P(Panels, TheMenuOpensWithTheGoldThatTheTableHasLeft) {
  SitDown(world, phones, TableKind::OneOnOne);
  for (const char* button : {"ButtonMenu", "ButtonExit", "Button_Yes"}) bob.Tap(button);
  EXPECT_EQ(FirstGoldOfTheMenu(bob), GoldOf(bob));
  AwaitSight(world, ann, "WinPopup");
  ann.Back();
  ann.Tap("Button_Yes");
  EXPECT_EQ(FirstGoldOfTheMenu(ann), GoldOf(ann));
  // 2500 less the bet of 100, plus the pot of 200.
  EXPECT_EQ(GoldOf(ann), "2600");
}

INSTANTIATE_TEST_SUITE_P(Table, Panels, ::testing::Bool(),
                         [](const auto& referee) { return referee.param ? "Refereed" : "Hosted"; });

}  // namespace
}  // namespace tavlora::testing
