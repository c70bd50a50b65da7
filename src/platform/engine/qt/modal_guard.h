#pragma once

class QPointF;

namespace tavlora {

// Whether the topmost dialog on show keeps a press at this point of the surface from whatever is
// drawn there: so it does outside it, whichever layer it lies in and whatever lies above it.
bool DialogTakesPress(const QPointF& point);

}  // namespace tavlora
