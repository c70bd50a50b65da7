#pragma once

#include <map>
#include <vector>

#include "support/server_process.h"
#include "support/swarm.h"

namespace tavlora::bench {

// Sends an event through the bare relay now and then and times its way back, so that a server
// figure has beside it what the same trip costs on the same machine at the same moment.
class RelayProbe {
 public:
  explicit RelayProbe(testing::Swarm& swarm);

  // Leaves the sending to the swarm, which has to run meanwhile.
  void Send(int times, testing::Swarm::Clock::duration apart);
  const std::vector<double>& Milliseconds() const { return milliseconds_; }

 private:
  void Heard(const std::string& frame);

  testing::Swarm& swarm_;
  testing::ServerProcess relay_;
  testing::Swarm::Client* sender_ = nullptr;
  std::map<int, testing::Swarm::Clock::time_point> sent_;
  std::vector<double> milliseconds_;
};

}  // namespace tavlora::bench
