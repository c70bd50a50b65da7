/*
 * Runs each plan in a forked process, with at most `jobs` at a time. A worker writes its tally
 * into shared memory and tells of its failure by its exit status; the parent collects ended
 * workers, hands their places on and adds up the tallies once all are done.
 */
#include "soak/workers.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>
#include <span>

#include "soak/matches.h"

namespace tavlora::soak {
namespace {

using Report = std::function<void(const Plan&, const std::string&)>;

// Past this, SIGALRM ends the worker, and the parent reports the signal.
constexpr unsigned kLongestWallSeconds = 900;

// In memory that the workers share with their parent.
class SharedTallies {
 public:
  // Anonymous memory starts as zeros, so every tally begins empty. Being shared, it carries what a
  // worker writes after the fork back to the parent.
  explicit SharedTallies(std::size_t count) {
    void* memory = mmap(nullptr, count * sizeof(Tally), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("there is no memory for so many games");
    all = {static_cast<Tally*>(memory), count};
  }
  ~SharedTallies() { munmap(all.data(), all.size_bytes()); }

  std::span<Tally> all;
};

struct Worker {
  const Plan* plan;
  // No two workers have the same one at a time.
  unsigned place;
};

// A match's processes take turns, and waking one on another core costs more than its turn does.
void KeepToOneCore(unsigned place) {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
  // The parent's id is the same for all workers of a run, so neighbouring places get neighbouring
  // cores, while separate runs may start at different ones.
  const int chosen = (getppid() + place) % CPU_COUNT(&cores);
  for (int core = 0, index = 0; core < CPU_SETSIZE; ++core) {
    // The index moves on allowed cores alone: of cores 2, 4 and 6, a choice of 1 keeps 4.
    if (CPU_ISSET(core, &cores) && index++ != chosen) CPU_CLR(core, &cores);
  }
  sched_setaffinity(0, sizeof cores, &cores);
}

int Work(const Plan& plan, unsigned place, Tally& tally, const Report& report) try {
  // Workers must not play on once their parent is dead.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  KeepToOneCore(place);
  alarm(kLongestWallSeconds);
  (plan.kind == Kind::kLocal ? PlayLocalMatch : PlayOnlineMatch)(plan, tally);
  return 0;
} catch (const std::exception& failure) {
  report(plan, failure.what());
  return 1;
}

// Waits for the next worker to end, and gives its place.
unsigned Collect(std::map<pid_t, Worker>& workers, Total& total, const Report& report) {
  int status = 0;
  const Worker worker = workers.extract(wait(&status)).mapped();
  // A worker that threw has already reported it, so the parent speaks up for signals alone. Both
  // count as failures below.
  if (WIFSIGNALED(status)) report(*worker.plan, strsignal(WTERMSIG(status)));
  total.failures += status != 0;
  return worker.place;
}

}  // namespace

Total PlayAll(const std::vector<Plan>& plans, unsigned jobs, const Report& report) {
  const SharedTallies tallies(plans.size());
  std::map<pid_t, Worker> workers;
  Total total;
  for (unsigned i = 0; i < plans.size(); ++i) {
    // With four jobs, the first four plans take places 0 to 3, and the fifth waits for a worker to
    // end and takes over its place.
    const unsigned place = i < jobs ? i : Collect(workers, total, report);
    const pid_t worker = fork();
    if (worker < 0) throw std::runtime_error("cannot start a worker");
    // _exit keeps the child from running the parent's exit handlers or flushing its copied
    // buffers.
    if (worker == 0) _exit(Work(plans[i], place, tallies.all[i], report));
    workers[worker] = {&plans[i], place};
  }
  while (!workers.empty()) Collect(workers, total, report);
  for (const Tally& tally : tallies.all) {
    total.tally.faults += tally.faults;
    total.tally.refunds += tally.refunds;
  }
  return total;
}

}  // namespace tavlora::soak
