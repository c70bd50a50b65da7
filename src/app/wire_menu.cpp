#include "app/wiring.h"
#include "core/decor/decorate.h"
#include "frontend/friends/player_profile_setup_game_play.h"
#include "frontend/friends/popup_friends_active.h"
#include "frontend/friends/popup_friends_inactive.h"
#include "frontend/menu/menu.h"
#include "frontend/offline/popup_variation_play_offline.h"
#include "frontend/options/menu_popup_handeller.h"
#include "frontend/profile/popup_profile.h"
#include "frontend/profile/popup_watch_video.h"
#include "frontend/tables/popup_variation_private_table.h"
#include "frontend/tables/popup_variation_team_up.h"
#include "frontend/tables/random_table_popups.h"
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

template <class T>
void WhenMade(const Object& canvas, std::string_view name) {
  canvas.Find(name).WhenMade([](const Object& popup) { popup.Add<T>(); });
}

// Made when first opened.
void WireLaunchPopups(const Object& canvas) {
  WhenMade<PopupVariation1On1>(canvas, "ImagePopupVariation1On1");
  WhenMade<PopupVariation4Players>(canvas, "ImagePopupVariation4Players");
  WhenMade<PopupVariationPrivateTable>(canvas, "ImagePopupVariationPrivateTable");
  WhenMade<PopupVariationTeamUp>(canvas, "ImagePopupVariationTeamUp");
  WhenMade<PopupVariationPlayOffline>(canvas, "ImagePopupVariationPlayOffline");
}

}  // namespace

void WireMenu(const Object& canvas) {
  const Menu& menu = canvas.Add<Menu>();
  canvas.Add<ExitGameHandeller>([&menu] { return menu.StepBack(); });
  WireAccount(canvas);
  WireLaunchPopups(canvas);
  Decorate(canvas);
  canvas.Find("OptionsPanel").Add<Menu_PopupHandeller>(canvas.Find("ButtonOptions"));
}

}  // namespace tavlora
