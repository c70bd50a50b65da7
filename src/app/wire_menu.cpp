#include "app/wiring.h"

namespace tavlora {

void WireMenu(const Object&) {}

}  // namespace tavlora
