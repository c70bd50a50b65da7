#include "app/wiring.h"

namespace tavlora {

void WireSplash(const Object&) {}

}  // namespace tavlora
