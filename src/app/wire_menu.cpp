#include "app/wiring.h"
#include "core/constants.h"
#include "frontend/friends/player_profile_setup_game_play.h"
#include "frontend/friends/popup_friends_active.h"
#include "frontend/friends/popup_friends_inactive.h"
#include "frontend/menu/menu.h"
#include "frontend/offline/popup_variation_play_offline.h"
#include "frontend/options/menu_popup_handeller.h"
#include "frontend/profile/popup_profile.h"
#include "frontend/profile/popup_watch_video.h"
#include "match/exit/exit_game_handeller.h"

namespace tavlora {
namespace {

void WireAccount(const Object& canvas) {
  canvas.Add<PopupProfile>();
  canvas.Find("PopupWatchVideo").Add<PopupWatchVideo>(canvas.Find("ButtonBonus"));
  canvas.Find("PopupFriendsActive").Add<PopupFriendsActive>(canvas.Find("ButtonFriendsActive"));
  canvas.Find("PopupFriendsInactive")
      .Add<PopupFriendsInactive>(canvas.Find("ButtonFriendsInactive"));
  canvas.Find("MyPlayerProfile").Add<PlayerProfileSetup_GamePlay>();
}

}  // namespace

void WireMenu(const Object& canvas) {
  canvas.Add<Menu>();
  canvas.Add<ExitGameHandeller>();
  WireAccount(canvas);
  canvas.Find("OptionsPanel").Add<Menu_PopupHandeller>(canvas.Find("ButtonOptions"));
  const Object offline = canvas.Find("ImagePopupVariationPlayOffline");
  const Scope& owner = offline.Add<PopupVariationPlayOffline>();
  ui::Button(canvas.Find("ButtonPlayOffline")).OnClick(owner, [offline] {
    Constants::GamePlay = Constants::GamePlay_Local;
    offline.Show();
  });
}

}  // namespace tavlora
