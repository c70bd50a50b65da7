/*
 * Checks that a second sound manager does not displace the first, and that the first one's volumes
 * follow the loaded scene and the sound switch.
 */
#include "core/game_sound_manger.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

using Sound = testing::EngineTest;

TEST_F(Sound, TheFirstManagerStaysAndFollowsTheSwitchAndTheScene) {
  const GameSoundManger& first = Scenes::Lasting().Instantiate("Holder").Add<GameSoundManger>();
  Show("", [](const Object& canvas) { canvas.Instantiate("Holder").Add<GameSoundManger>(); });
  EXPECT_EQ(GameSoundManger::instance.get(), &first);
  EXPECT_EQ(first.SoundBgMusic.Volume(), 1);

  // An empty scene under the game's name is enough, since the music is expected to stop on the
  // name alone while effects stay audible.
  Scenes::Register(Constants::Scene_GamePlayScene, [](const Object&) {});
  Scenes::Load(Constants::Scene_GamePlayScene);
  Pass(0.1);
  EXPECT_EQ(first.SoundBgMusic.Volume(), 0);
  EXPECT_EQ(first.DiceRoll.Volume(), 1);

  Preferences::SetSwitch(Constants::SOUND_ON, false);
  Frame();
  EXPECT_EQ(first.DiceRoll.Volume(), 0);
  EXPECT_EQ(first.SoundButtonClick.Volume(), 0);
  EXPECT_EQ(first.LoseScreen.Volume(), 0);
}

}  // namespace
}  // namespace tavlora
