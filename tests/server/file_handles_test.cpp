/*
 * Checks that a server which runs out of file descriptors keeps serving the phones it has, logs
 * the shortage once, and accepts the waiting connection when descriptors are free again. Two
 * scoped helpers set this up: one redirects the log into memory, the other lowers the limit of the
 * process, and both undo it when they go out of scope. The server runs in the same process as the
 * test, so the limit applies to both.
 */
#include <fcntl.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "support/room_requests.h"
#include "support/wire_phone.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// What the server logs while this lives.
class CapturedLog {
 public:
  CapturedLog() : saved_(spdlog::default_logger()) {
    // The sink writes to text_ by reference, so the old logger must be back in place before text_
    // is destroyed. The destructor's body sees to that, as it runs before the members go.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(
        "captured", std::make_shared<spdlog::sinks::ostream_sink_st>(text_)));
  }
  ~CapturedLog() { spdlog::set_default_logger(saved_); }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream text(text_.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::shared_ptr<spdlog::logger> saved_;
  std::ostringstream text_;
};

// The process may open one more file, while this lives.
class LastFileHandle {
 public:
  LastFileHandle() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    // POSIX gives out the lowest free number, so all numbers below it are in use.
    const int lowest_free = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(lowest_free);
    rlimit lowered = saved_;
    // The limit is one more than the highest number allowed: if 9 is the lowest free one, a limit
    // of 10 leaves just 9. The hard limit stays as it was, so the old value can be restored.
    lowered.rlim_cur = lowest_free + 1;
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~LastFileHandle() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

TEST(OutOfFileHandles, TheServerSaysSoOnceServesItsPhonesAndTheNewOnesWhenHandlesComeBack) {
  TestServer server;
  WirePhone ann(server);
  ann.LogInAsGuest(1);
  const CapturedLog log;
  std::optional<BareSocket> late;
  {
    const LastFileHandle last;
    // This socket takes the last handle. The system completes the connection by itself, but the
    // server has no handle left to accept it with.
    late.emplace(server.Port());
    late->Upgrade();
    // Several beats meet the same shortage, and still there must be one line about it.
    for (int beat = 0; beat < 3; ++beat) server.Beat();
    ann.Send(RpcRequest(Constants::BET_LIST));
    EXPECT_THAT(ann.Take(), ElementsAre(StartsWith("rpc_reply")));
    late->Read();
    EXPECT_THAT(late->Input(), IsEmpty());
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("out of file handles")));
  }
  server.Beat();
  late->Read();
  EXPECT_THAT(late->Input(), StartsWith("HTTP/1.1 101"));
  // The captured text is not cleared between checks, so the first line here is the one already
  // seen above.
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("may hold"), HasSubstr("free again")));
  EXPECT_THAT(server.Audit().faults, IsEmpty());
}

}  // namespace
}  // namespace tavlora::testing
