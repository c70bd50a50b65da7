/*
 * Runs a single Driver from standard input: each line goes to Execute and its answer is printed
 * and flushed before the next is read. CommandReader holds the driver's engine, so the sockets are
 * served while it waits for a line. End of input or a quitting engine stops the loop; an exception
 * that gets this far is printed as a failed outcome, with exit status 1.
 */
#include <unistd.h>

#include <QSocketNotifier>
#include <iostream>
#include <optional>

#include "drive/answers.h"
#include "drive/driver.h"
#include "platform/json/json.h"

namespace tavlora::drive {
namespace {

// Lines of standard input. While none comes the sockets are served, as a real phone's are.
class CommandReader {
 public:
  explicit CommandReader(Engine& engine) : engine_(engine) {
    notifier_.setEnabled(false);
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { ReadSome(); });
  }

  std::optional<std::string> Next() {
    notifier_.setEnabled(true);
    while (!ended_ && buffer_.find('\n') == std::string::npos) engine_.ServeEvents(60);
    notifier_.setEnabled(false);
    if (buffer_.empty()) return std::nullopt;
    std::string line = buffer_.substr(0, buffer_.find('\n'));
    // One more than the line, for its newline. A last line without a newline is taken whole, as
    // erase stops at the end.
    buffer_.erase(0, line.size() + 1);
    return line;
  }

 private:
  void ReadSome() {
    char chunk[4096];
    const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
    // Zero is the end of input and a negative size an error; both end the reading, but lines
    // already buffered are still handed out.
    ended_ = size <= 0;
    if (!ended_) buffer_.append(chunk, size);
  }

  Engine& engine_;
  QSocketNotifier notifier_{STDIN_FILENO, QSocketNotifier::Read};
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace
}  // namespace tavlora::drive

int main(int argc, char** argv) try {
  using namespace tavlora;
  const auto parsed = ParseOptions(Program::kDrive, argc, argv);
  if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;

  drive::Driver driver(std::get<Options>(parsed));
  drive::CommandReader commands(driver.engine());
  while (!Engine::IsQuitting()) {
    const auto line = commands.Next();
    if (!line) break;
    std::cout << driver.Execute(*line) << std::endl;
  }
} catch (const std::exception& error) {
  std::cout << tavlora::json::Write(tavlora::drive::Outcome{false, error.what()}) << std::endl;
  return 1;
}
