#pragma once

#include <string>

#include "core/table_launch.h"
#include "platform/engine/component.h"

namespace tavlora {

// The button that takes a listed player to the league's table.
class StartLeagueGame : public Component, public LeagueLaunch {
 public:
  using Component::Component;

  std::string TableCode;
  std::string WinGoldAmt;
};

}  // namespace tavlora
