#include "soak/workers.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <span>

#include "soak/matches.h"

namespace tavlora::soak {
namespace {

using Report = std::function<void(const Plan&, const std::string&)>;

constexpr unsigned kLongestWallSeconds = 280;

// In memory that the workers share with their parent.
class SharedTallies {
 public:
  explicit SharedTallies(std::size_t count) {
    void* memory = mmap(nullptr, count * sizeof(Tally), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("there is no memory for so many games");
    all = {static_cast<Tally*>(memory), count};
  }
  ~SharedTallies() { munmap(all.data(), all.size_bytes()); }

  std::span<Tally> all;
};

int Work(const Plan& plan, Tally& tally, const Report& report) try {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  alarm(kLongestWallSeconds);
  (plan.kind == Kind::kLocal ? PlayLocalMatch : PlayOnlineMatch)(plan, tally);
  return 0;
} catch (const std::exception& failure) {
  report(plan, failure.what());
  return 1;
}

// Whether the next worker to end has passed.
bool Collect(std::map<pid_t, const Plan*>& workers, const Report& report) {
  int status = 0;
  const Plan& plan = *workers.extract(wait(&status)).mapped();
  if (WIFSIGNALED(status)) report(plan, strsignal(WTERMSIG(status)));
  return status == 0;
}

}  // namespace

Total PlayAll(const std::vector<Plan>& plans, unsigned jobs, const Report& report) {
  const SharedTallies tallies(plans.size());
  std::map<pid_t, const Plan*> workers;
  Total total;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (workers.size() == jobs) total.failures += !Collect(workers, report);
    const pid_t worker = fork();
    if (worker < 0) throw std::runtime_error("cannot start a worker");
    if (worker == 0) _exit(Work(plans[i], tallies.all[i], report));
    workers[worker] = &plans[i];
  }
  while (!workers.empty()) total.failures += !Collect(workers, report);
  for (const Tally& tally : tallies.all) {
    total.tally.faults += tally.faults;
    total.tally.refunds += tally.refunds;
  }
  return total;
}

}  // namespace tavlora::soak
