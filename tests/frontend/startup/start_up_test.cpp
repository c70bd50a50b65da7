/*
 * Follows a phone from launch to the menu through what may hold it up on the way: notices, a
 * maintenance, a refused version or a server that is down. A test builds a World, often with a
 * server config in JSON, adds phones, and then alternates between letting time pass, tapping and
 * looking at the scene or its texts. The lengths of the waits are part of what is tested, since
 * several expectations hold for just a stretch of time.
 */
#include <gmock/gmock.h>

#include "support/offline_phone.h"
#include "support/online_steps.h"

namespace tavlora::testing {
namespace {

using ::testing::Contains;

// The window opens at 00:00:30 and lasts 30 seconds, which lets a test look at the phone before,
// during and after it.
constexpr char kMaintenance[] = R"({"maintenance": [{"title": "Back soon", "msg": "Moving",
    "startDate": "2026-06-01 00:00:30", "stopDate": "2026-06-01 00:01:00"}]})";

TEST(StartUp, OpensTheLoginSceneShortlyAfterTheVersionCheck) {
  World world;
  Phone& phone = world.AddPhone();
  // This wait and the next add up to 3.0, so the scene has to change after 2.7 and no later than
  // 3.0.
  world.Wait(2.7);
  EXPECT_EQ(phone.Scene(), "Splash");
  EXPECT_FALSE(phone.Sees("WaitingPanel"));
  EXPECT_NE(phone.Stored("DeviceToken"), "");
  world.Wait(0.3);
  EXPECT_EQ(phone.Scene(), "Login");
}

TEST(StartUp, ShowsEachNoticeInTurnAndIsNotHeldUpByAMaintenanceWithoutADialog) {
  World world({.config = R"({"maintenance": [{"title": "Unseen", "isForcefully": true}],
      "notices": [{"title": "One", "msg": "Hello"}, {"title": "Two", "msg": "Closed",
                   "type": "Maintenance", "startDate": "dusk", "stopDate": "dawn"}]})"});
  Phone& phone = world.AddPhone();
  world.Wait(12);
  EXPECT_EQ(phone.Text("Title"), "One");
  EXPECT_EQ(phone.Text("TextMsg"), "Hello");
  phone.Tap("ok");
  world.Wait(4);
  EXPECT_EQ(phone.Scene(), "Splash");
  // The dates are shown as the config spells them and need not parse as dates.
  EXPECT_EQ(phone.Text("TextMsg"), "Closed\n\n from dusk\n\n to dawn");
  phone.Tap("ok");
  AwaitScene(world, phone, "Login");
  EXPECT_FALSE(phone.Sees("Title"));
}

TEST(StartUp, MaintenanceCoversTheMenuUntilItEndsAndThenLeadsToTheLogin) {
  World world({.config = kMaintenance});
  Phone& phone = *LogInGuests(world, 1)[0];
  EXPECT_FALSE(phone.Sees("MaintanaceMessage"));
  AwaitSight(world, phone, "MaintanaceMessage");
  EXPECT_EQ(phone.Text("MaintanaceMessage/Title"), "Back soon");
  // Neither tap may get past the message: its own button does not close it, and the options behind
  // it, with ButtonRateUS, do not open.
  phone.Tap("MaintanaceMessage/ok");
  phone.Tap("ButtonOptions");
  world.Wait(1);
  EXPECT_TRUE(phone.Sees("MaintanaceMessage"));
  EXPECT_FALSE(phone.Sees("ButtonRateUS"));

  AwaitScene(world, phone, "Login");
  EXPECT_FALSE(phone.Sees("MaintanaceMessage"));
  LogInAsGuest(world, phone);
  world.Wait(20);
  EXPECT_EQ(phone.Scene(), "Menu");
}

TEST(StartUp, AMaintenanceReadsWholeWhicheverOfItsDatesItNames) {
  struct Case {
    // Brings its own leading comma, so that it can be pasted right after the msg member.
    std::string dates;
    std::string text;
  };
  const std::vector<Case> cases{
      {R"(, "startDate": "dusk", "stopDate": "dawn")", "Moving\n\n from dusk\n\n to dawn"},
      {R"(, "startDate": "dusk")", "Moving\n\n from dusk\n\n until further notice"},
      {R"(, "stopDate": "dawn")", "Moving\n\n until dawn"},
      {"", "Moving\n\n until further notice"},
  };
  World world;
  Phone& phone = world.AddPhone();
  AwaitScene(world, phone, "Login");
  for (const Case& maintenance : cases) {
    // The phone stays on the login scene throughout, so each new config has to reach it while it
    // runs, within the wait below.
    world.server().WriteConfig(R"({"maintenance": [{"title": "Back soon", "msg": "Moving")" +
                               maintenance.dates + "}]}");
    world.Wait(5.5);
    EXPECT_EQ(phone.Text("MaintanaceMessage/TextMsg"), maintenance.text) << maintenance.dates;
  }
}

TEST(StartUp, AnyOtherVersionGetsNoFurtherThanTheUpdateLink) {
  for (const std::string version : {"2.0", "2.2"}) {
    World world(
        {.config = R"({"androidLink": "https://store.example/t", "appVersion": )" + version + "}"});
    Phone& phone = world.AddPhone();
    AwaitSight(world, phone, "UpdateApp");
    EXPECT_EQ(phone.Text("TextMsg"), "You are using outdated application \n Please Update");
    world.Wait(0.3);
    phone.Tap("UpdateApp/ok");
    EXPECT_THAT(phone.DeviceUse(), Contains("open https://store.example/t"));
    // Opening the link must not let the phone go on, however long it then waits.
    world.Wait(12);
    EXPECT_EQ(phone.Scene(), "Splash");
    EXPECT_TRUE(phone.Sees("UpdateApp"));
  }
}

TEST(StartUp, WaitsForItsServerUnlessThePlayerChoosesToPlayOffline) {
  World world({.config = kMaintenance});
  world.server().Stop();
  Phone& patient = world.AddPhone();
  Phone& offline = world.AddPhone();
  GoToOfflineMenu(offline);
  world.Wait(12);
  EXPECT_EQ(patient.Text("TextServer"), world.server().Url());

  world.server().Start();
  EXPECT_TRUE(world.WaitUntil([&] { return patient.Scene() == "Login"; }, 8));
  // Once the patient phone shows the message, the maintenance is known to be in force, so its
  // absence on the offline phone means something.
  AwaitSight(world, patient, "MaintanaceMessage");
  world.Wait(6);
  EXPECT_EQ(offline.Scene(), "Menu");
  EXPECT_FALSE(offline.Sees("MaintanaceMessage"));
}

}  // namespace
}  // namespace tavlora::testing
