#include "platform/engine/qt/host.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace tavlora {

void Host::pointer(double x, double y, bool down) {
  Input::MovePointer({x, 0, kScreenHeight - y}, down);
}

void Host::back() { Input::PressBack(); }

void Host::buttonTapped() {
  Engine::Post([] { Input::ButtonTapped.Emit(); });
}

}  // namespace tavlora
