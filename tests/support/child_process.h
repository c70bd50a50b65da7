#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlora::testing {

// One of the project's programs, which lie beside the running one.
std::filesystem::path ProgramPath(std::string_view name);

// A program that is spoken to in lines. It never outlives this object or its parent.
class ChildProcess {
 public:
  // The program's path, then its arguments.
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Kill(); }

  pid_t pid() const { return pid_; }
  // Readable when the child has written.
  int descriptor() const { return channel_; }

  void WriteLine(std::string_view line);
  // None when no whole line came in that time, or the child's output has ended.
  std::optional<std::string> ReadLine(std::chrono::milliseconds patience);
  bool OutputEnded() const { return output_ended_; }

  // Ends its input and waits for it: its exit code, or -1 when a signal ended it.
  int Finish();
  void Kill();

 private:
  pid_t pid_ = -1;
  int channel_ = -1;
  int exit_code_ = -1;
  std::string buffer_;
  bool output_ended_ = false;
};

}  // namespace tavlora::testing
