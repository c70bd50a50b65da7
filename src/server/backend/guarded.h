#pragma once

#include <exception>
#include <type_traits>

#include "platform/json/result.h"
#include "server/backend/store/database.h"

namespace tavlora::server::backend {

// A Refusal speaks for itself. Anything else is logged, and the player is told less.
Error Explain(const std::exception& failure);

// Runs `work` as one transaction, which a failure undoes.
template <class Work>
Result<std::invoke_result_t<Work>> Guarded(Database& database, Work work) {
  try {
    return database.Atomically(work);
  } catch (const std::exception& failure) {
    return Explain(failure);
  }
}

}  // namespace tavlora::server::backend
