#pragma once

#include <string>

#include "core/table_launch.h"
#include "frontend/menu/go_online.h"
#include "frontend/menu/launcher.h"
#include "frontend/menu/matchmaking.h"
#include "frontend/menu/profile_poll.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

// The front of the menu scene: the desk of its popups, and the launches that they lead to.
class Menu : public Component,
             public MenuDesk,
             public Launcher,
             public Matchmaking,
             public TeamSeating {
 public:
  explicit Menu(Object canvas);

  static inline Ref<Menu> Instance;

  bool OnPrivateTableBtnClicked() override { return Launcher::OnPrivateTableBtnClicked(); }
  void CloseLaunchPopups() override { Launcher::CloseLaunchPopups(); }
  void RefreshProfile() override { poll_.RequestPlayerProfileData(); }
  // The back key gives up a launch by starting the menu afresh. False when there is none.
  bool StepBack() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void ListenToServer();
  void BindStoreButtons();
  void LeaveRoomMenu();

  ProfilePoll poll_;
  GoOnline go_online_{*this};
  const Object LoaderImage = LoaderPanel.Find("LoaderImage");
};

}  // namespace tavlora
