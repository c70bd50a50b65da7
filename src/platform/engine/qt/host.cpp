/*
 * Hands what the scene files report on to the engine's input.
 */
#include "platform/engine/qt/host.h"

#include <QPointF>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/qt/modal_guard.h"

namespace tavlora {

void Host::pointer(double x, double y, bool down) {
  // The surface's y runs downwards and the engine's z upwards, so y = 0 becomes z = kScreenHeight.
  Input::MovePointer({x, 0, kScreenHeight - y}, down);
}

void Host::back() { Input::PressBack(); }

bool Host::dialogTakes(double x, double y) { return DialogTakesPress({x, y}); }

void Host::buttonTapped() {
  Engine::Post([] { Input::ButtonTapped.Emit(); });
}

}  // namespace tavlora
