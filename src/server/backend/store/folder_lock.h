#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace tavlora::server::backend {

// Makes the data folder and keeps a second server out of it, which would refund the matches of
// the first. The lock ends with the process, however that ends.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Close> file_;
};

}  // namespace tavlora::server::backend
