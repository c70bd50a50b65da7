/*
 * Chooses the text a player sees for a failure by testing whether the exception is a Refusal.
 */
#include "server/backend/guarded.h"

#include <spdlog/spdlog.h>

#include "server/backend/refusal.h"

namespace tavlora::server::backend {

Error Explain(const std::exception& failure) {
  if (dynamic_cast<const Refusal*>(&failure)) return {failure.what()};
  spdlog::error("backend: {}", failure.what());
  return {"The server cannot do this just now. Please try again"};
}

}  // namespace tavlora::server::backend
