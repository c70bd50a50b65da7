/*
 * Starts a server program and learns from its first line of output which port it took, since the
 * port 0 in Command leaves that choice to the system.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json/decimal.h"
#include "support/child_process.h"

namespace tavlora::testing {

// A program that begins by saying on which port it listens.
class ServerProcess : public ChildProcess {
 public:
  // Blocks for up to a minute; without a line by then, first_line_ stays empty.
  explicit ServerProcess(const std::vector<std::string>& command)
      : ChildProcess(command), first_line_(ReadLine(std::chrono::minutes(1)).value_or("")) {}

  static std::vector<std::string> Command(const std::filesystem::path& data_folder,
                                          std::vector<std::string> options = {}) {
    options.insert(options.begin(),
                   {ProgramPath("tavlora-server"), "--port", "0", "--data", data_folder});
    return options;
  }

  const std::string& first_line() const { return first_line_; }
  unsigned short Port() const {
    // Only what follows the last colon counts: "a:b:8080" gives 8080.
    return ParseDecimal<unsigned short>(first_line_.substr(first_line_.rfind(':') + 1)).value();
  }

 private:
  std::string first_line_;
};

}  // namespace tavlora::testing
