#pragma once

#include <array>
#include <string>

#include "match/seats/action_time_controller.h"
#include "platform/ui/widgets.h"
#include "rules/geometry.h"

namespace tavlora {

// What a seat's panel shows of its player. The scene makes it when a player first takes the seat,
// so that a seat nobody takes has none.
class SeatLook : public Component {
 public:
  SeatLook(Object object, rules::Seat seat)
      : Component(std::move(object)),
        LeftPlayerPanel(Find("LeftPlayerPanel_" + std::to_string(seat))),
        PlayersToAssignRank(Find("PlayersToAssignRank_" + std::to_string(seat))) {}

  const ui::Text TxtName = Find("TxtName");
  const ui::Text TxtCountryName = Find("TxtCountryName");
  const ui::Text TxtTeam = Find("TxtTeam");
  const ui::Image ImgProfilePic = Find("ImgProfilePic");
  const ui::Image ImgCountryFlag = Find("ImgCountryFlag");
  const ui::FillImage PlayerTimerImage = Find("PlayerTimerImage");
  ActionTimeController& Timer = PlayerTimerImage.Add<ActionTimeController>();
  const std::array<Object, 5> RedBall = FindEach<Object, 5>("RedBall");
  const Object LeftPlayerPanel;
  const ui::Text PlayersToAssignRank;
};

}  // namespace tavlora
