#include "app/wiring.h"
#include "core/constants.h"
#include "frontend/menu/menu.h"
#include "frontend/offline/popup_variation_play_offline.h"
#include "frontend/options/menu_popup_handeller.h"
#include "match/exit/exit_game_handeller.h"

namespace tavlora {

void WireMenu(const Object& canvas) {
  canvas.Add<Menu>();
  canvas.Add<ExitGameHandeller>();
  canvas.Find("OptionsPanel").Add<Menu_PopupHandeller>(canvas.Find("ButtonOptions"));
  const Object offline = canvas.Find("ImagePopupVariationPlayOffline");
  const Scope& owner = offline.Add<PopupVariationPlayOffline>();
  ui::Button(canvas.Find("ButtonPlayOffline")).OnClick(owner, [offline] {
    Constants::GamePlay = Constants::GamePlay_Local;
    offline.Show();
  });
}

}  // namespace tavlora
