#include "app/wiring.h"

namespace tavlora {

void WireLogin(const Object&) {}

}  // namespace tavlora
