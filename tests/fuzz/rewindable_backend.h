#pragma once

#include <memory>

#include "server/backend/backend.h"
#include "support/temp_folder.h"

namespace tavlora::fuzz {

// A backend in memory that can go back to a marked state. Making a database and preparing its
// statements takes many times as long as an input does, so all inputs share one.
class RewindableBackend {
 public:
  // Once. The backend must live as long as this is used.
  std::unique_ptr<server::backend::Backend> Open();
  // While there is nothing but accounts and their opening gold.
  void Mark();
  // Its random numbers start over too, so that a finding can be replayed.
  void Rewind();
  server::backend::Audit Audit();

 private:
  server::backend::Services* services_ = nullptr;
  // Of the config, which lets the remote phones use the test sign-in.
  testing::TempFolder folder_;
};

}  // namespace tavlora::fuzz
