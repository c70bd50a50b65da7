/*
 * Locks a file in the data folder for as long as the object lives. An empty folder name, which
 * means a database in memory, takes no lock.
 */
#include "server/backend/store/folder_lock.h"

#include <sys/file.h>

#include <stdexcept>

namespace tavlora::server::backend {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  // True only when the folder is new, so an existing one keeps its permissions.
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  // The e closes the file on exec, so a child program cannot go on holding the lock.
  file_.reset(std::fopen((folder / "lock").c_str(), "we"));
  if (!file_) throw std::runtime_error("cannot write to " + folder.string());
  // LOCK_NB fails at once instead of waiting for the other server to end.
  if (flock(fileno(file_.get()), LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error("another server is using " + folder.string());
  }
}

}  // namespace tavlora::server::backend
