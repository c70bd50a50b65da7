#pragma once

namespace tavlora::constants {

// The scenes, and the words for what is played and by whom.
struct Names {
  static constexpr char Scene_SplashScene[] = "Splash";
  static constexpr char Scene_LoginScene[] = "Login";
  static constexpr char Scene_MenuScene[] = "Menu";
  static constexpr char Scene_GamePlayScene[] = "GamePlay";

  static constexpr char GameMode_Classic[] = "Classic";
  static constexpr char GameMode_Quick[] = "Quick";
  static constexpr char GameMode_Master[] = "Master";

  static constexpr char GAMETYPE_1_ON_1[] = "one_on_one";
  static constexpr char GAMETYPE_4_PLAYER[] = "four_player";
  static constexpr char GAMETYPE_PRIVATE_TABLE[] = "private_table";
  static constexpr char GAMETYPE_TEAM_UP[] = "team_up";

  static constexpr char GamePlay_Local[] = "GamePlay_Local";
  static constexpr char GamePlay_MultiPlayer[] = "GamePlay_MultiPlayer";

  static constexpr char FbLogin[] = "Facebook";
  static constexpr char GuestLogin[] = "Guest";
};

}  // namespace tavlora::constants
