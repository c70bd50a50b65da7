/*
 * Declares the start scene's component, whose two routines are started from Start.
 */
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The start scene. LatLongUnity decides when it ends.
class Splash : public Component {
 public:
  using Component::Component;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  Routine PrepareScenes();
  Routine Shine();

  // The widgets are looked up by name, so these strings must match the names in the scene.
  Object SplashAnimation = Find("SplashAnimation");
  Object WaitingPanel = Find("WaitingPanel");
  ui::Text TextServer = Find("TextServer");
  ui::Button ButtonOffline = Find("ButtonOffline");
};

}  // namespace tavlora
