/*
 * Equips the menu scene, leaving most popups unmade until they are needed. The menu component
 * comes first, because the click handlers are bound to it as their owner. Some popups are opened
 * by a button bound here, while the launch popups only get their component.
 */
#include <functional>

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
#include "platform/engine/made.h"

namespace tavlora {
namespace {

// The popup is made when its button is first tapped. `owner` binds the button.
template <class T, class Open>
void OpensWith(const Scope& owner, const Object& popup, const ui::Button& opener, Open T::*open) {
  // The click handler keeps a handle to the popup and dereferences it only on a tap, which is what
  // puts off the making. The member pointer says which method then opens it.
  opener.OnClick(owner, [made = Made<T>(popup), open] { std::invoke(open, *made); });
}

void WireAccount(const Object& canvas, const Menu& menu) {
  canvas.Add<PopupProfile>();
  AddWhenMade<PlayerProfileSetup_GamePlay>(canvas.Find("MyPlayerProfile"));
  OpensWith(menu, canvas.Find("PopupWatchVideo"), canvas.Find("ButtonBonus"),
            &PopupWatchVideo::OpenWatchVideoPopup);
  const Object friends = canvas.Find("PopupFriendsActive");
  OpensWith(menu, friends, canvas.Find("ButtonFriendsActive"),
            &PopupFriendsActive::OpenProfilePopup);
  // Its button lies in the friends popup.
  friends.WhenMade([&menu, inactive = canvas.Find("PopupFriendsInactive")](const Object& made) {
    // The inner button can be found only in the made friends popup, so its binding waits for this
    // callback. The menu owns this click too.
    OpensWith(menu, inactive, made.Find("ButtonFriendsInactive"),
              &PopupFriendsInactive::OpenProfilePopup);
  });
}

// Made when first opened.
void WireLaunchPopups(const Object& canvas) {
  AddWhenMade<PopupVariation1On1>(canvas.Find("ImagePopupVariation1On1"));
  AddWhenMade<PopupVariation4Players>(canvas.Find("ImagePopupVariation4Players"));
  AddWhenMade<PopupVariationPrivateTable>(canvas.Find("ImagePopupVariationPrivateTable"));
  AddWhenMade<PopupVariationTeamUp>(canvas.Find("ImagePopupVariationTeamUp"));
  AddWhenMade<PopupVariationPlayOffline>(canvas.Find("ImagePopupVariationPlayOffline"));
}

}  // namespace

void WireMenu(const Object& canvas) {
  const Menu& menu = canvas.Add<Menu>();
  // StepBack lets the menu deal with the back key through the handler and reports its result.
  canvas.Add<ExitGameHandeller>([&menu] { return menu.StepBack(); });
  WireAccount(canvas, menu);
  WireLaunchPopups(canvas);
  Decorate(canvas);
  AddWhenMade<Menu_PopupHandeller>(canvas.Find("OptionsPanel"));
  const Object options = canvas.Find("OptionsPanel");
  // The handler holds its own copy of the object handle, as the local one is gone by the time of a
  // tap.
  ui::Button(canvas.Find("ButtonOptions")).OnClick(menu, [options] { options.Show(); });
}

}  // namespace tavlora
