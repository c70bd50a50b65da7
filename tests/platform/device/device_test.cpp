/*
 * Checks what becomes of settings, files and the device's identity after a restart, damage or a
 * death in mid-write, and that a shared picture is saved unchanged. The StoreFile tests open a
 * store or device anew over real files in a temporary folder. SettingsStore is called through
 * static functions, so one of the two stays in scope around those calls.
 */
#include "platform/device/device.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/device/files.h"
#include "platform/engine/screen.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

namespace fs = std::filesystem;

struct StoreFile : ::testing::Test {
  testing::TempFolder folder;
  Engine engine{Engine::Display::kOffScreen};
  fs::path file = folder.path() / "settings.json";
};

TEST_F(StoreFile, ValuesSurviveARestartAndAreTheOwnersAlone) {
  {
    // This store is gone at the end of the block, so the checks below read what the file holds.
    const SettingsStore store(file);
    SettingsStore::SetString("Name", "Zoë \"Z\"\n");
    SettingsStore::SetString("Players", "three");
    SettingsStore::SetInt("Players", 3);
    SettingsStore::SetInt("Gone", 1);
    SettingsStore::Delete("Gone");
  }
  const SettingsStore store(file);
  EXPECT_EQ(SettingsStore::GetString("Name"), "Zoë \"Z\"\n");
  EXPECT_EQ(SettingsStore::GetInt("Players"), 3);
  EXPECT_EQ(SettingsStore::GetString("Players"), "");
  EXPECT_FALSE(SettingsStore::Has("Gone"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoreFile, ADamagedFileIsSetAside) {
  ASSERT_TRUE(ReplaceFile(file, R"({"texts":{"Name":"Zo)"));
  const SettingsStore store(file);
  EXPECT_FALSE(SettingsStore::Has("Name"));
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), R"({"texts":{"Name":"Zo)");
}

TEST_F(StoreFile, ADeathInMidWriteLeavesTheOldState) {
  ASSERT_TRUE(ReplaceFile(file, "old"));
  // The child dies in place of the test process, which goes on to look at the file.
  if (fork() == 0) {
    // Writing past this limit kills the process.
    const rlimit limit{100, 100};
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_FSIZE, &limit);
    setrlimit(RLIMIT_CORE, &no_core);
    // Were the signal ignored, the write would fail with an error and the child would live on.
    std::signal(SIGXFSZ, SIG_DFL);
    // A child that got past this write would exit normally, and WIFSIGNALED below would be false.
    _exit(ReplaceFile(file, std::string(1000, 'x')));
  }
  int status = 0;
  wait(&status);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(StoreFile, TheDeviceIdIsMadeOnceForAFolderAndOutlivesAClearedStore) {
  const auto id_of = [this](const char* name) {
    const Device device(Device::Kind::kSimulated, folder.path() / name);
    // Cleared before the id is read, so an id kept among the settings would not survive.
    SettingsStore::DeleteAll();
    return Device::UniqueId();
  };
  EXPECT_EQ(id_of("a").size(), 64u);
  EXPECT_EQ(id_of("a"), id_of("a"));
  EXPECT_NE(id_of("a"), id_of("b"));
}

using Sharing = testing::EngineTest;

TEST_F(Sharing, TheSheetShowsTheTextAndSavesThePicture) {
  const fs::path picture = Device::CacheFolder() / "won.png";
  ASSERT_TRUE(Screen::Capture(picture));
  Device::Share({"Look", "I won", picture});
  EXPECT_EQ(Screen::TextOf(Screen::Topmost("ShareText")), "I won");

  Screen::Tap(Screen::Topmost("ButtonShareSave"));
  Frame();
  const std::string outcome = Screen::TextOf(Screen::Topmost("ShareOutcome"));
  // The path runs from the first slash of the message to its end.
  EXPECT_EQ(ReadFile(outcome.substr(outcome.find('/'))), ReadFile(picture));

  Screen::PressBack();
  Frame();
  EXPECT_FALSE(Screen::Topmost("ShareSheet"));
}

}  // namespace
}  // namespace tavlora
