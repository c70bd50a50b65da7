#include "platform/engine/background.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <memory>
#include <optional>

#include "platform/engine/unanswered.h"

namespace tavlora {

Routine InBackground(std::function<void()> work) {
  // Touched on this thread only, and let go once the work is done even if the routine has gone.
  const auto pending = std::make_shared<std::optional<Unanswered>>(std::in_place);
  QThreadPool::globalInstance()->start([pending, work = std::move(work)] {
    work();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [pending] { pending->reset(); });
  });
  while (pending->has_value()) co_await NextFrame();
}

}  // namespace tavlora
