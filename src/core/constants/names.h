/*
 * Gathers the fixed texts for scenes, game modes, table types and logins, so that code which
 * stores or compares one of them uses a single spelling.
 */
#pragma once

#include "rules/board.h"

namespace tavlora::constants {

// The scenes, and the words for what is played and by whom.
struct Names {
  static constexpr char Scene_SplashScene[] = "Splash";
  static constexpr char Scene_LoginScene[] = "Login";
  static constexpr char Scene_MenuScene[] = "Menu";
  static constexpr char Scene_GamePlayScene[] = "GamePlay";

  // The three mode names come from the rules at compile time, so a mode renamed there changes here
  // as well. NameOf has to stay constexpr for this.
  static constexpr const char* GameMode_Classic = rules::NameOf(rules::Variant::Classic);
  static constexpr const char* GameMode_Quick = rules::NameOf(rules::Variant::Quick);
  static constexpr const char* GameMode_Master = rules::NameOf(rules::Variant::Master);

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
