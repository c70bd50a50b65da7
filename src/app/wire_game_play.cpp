#include "app/wiring.h"

namespace tavlora {

void WireGamePlay(const Object&) {}

}  // namespace tavlora
