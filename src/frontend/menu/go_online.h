#pragma once

#include <string>

#include "platform/engine/scope.h"

namespace tavlora {

class Menu;

// The go-online popup: registers the player of an offline menu as a guest.
class GoOnline : public Scope {
 public:
  explicit GoOnline(Menu& menu);

  void GuestLogin();

 private:
  void Register();
  void OnRegistered(const std::string& text) const;
  void ShowProblem(const std::string& text) const;

  Menu& menu_;
};

}  // namespace tavlora
