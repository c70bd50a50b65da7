// Plays whole matches with the real phones and the real server, on a clock of its own.

#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "soak/workers.h"

namespace tavlora::soak {
namespace {

// The names serve both as the values that --kind accepts and as the lookup in Soak, so at() finds
// whatever passed the parser.
const std::map<std::string, Kind> kKinds{
    {"local", Kind::kLocal}, {"refereed", Kind::kRefereed}, {"peer", Kind::kPeer}};

struct Options {
  std::string kind;
  unsigned games = 1;
  unsigned seed = 1;
  bool faults = false;
  // hardware_concurrency may answer 0 when it cannot tell, and at least one job is needed.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

void Describe(CLI::App& parser, Options& options) {
  parser.add_option("--kind", options.kind, "Who runs the matches")
      ->required()
      ->check(CLI::IsMember(kKinds));
  parser.add_option("--games", options.games, "How many")->check(CLI::PositiveNumber);
  parser.add_option("--seed", options.seed, "Of the first match; each further one takes the next");
  parser.add_flag("--faults", options.faults, "Delay, drop, suspend and kill phones and server");
  parser.add_option("--jobs", options.jobs, "Matches at a time")->check(CLI::PositiveNumber);
}

// Turns the options into one plan per game and gives the exit code: 0 when no match failed,
// otherwise 1. With --seed 5 and --games 3 the plans get seeds 5, 6 and 7, so any one of them can
// be replayed alone.
int Soak(const Options& options) {
  std::vector<Plan> plans;
  for (unsigned game = 0; game < options.games; ++game) {
    plans.emplace_back(kKinds.at(options.kind), options.seed + game, options.faults);
  }
  // This also runs inside workers, which leave through _exit; without the flush their text would
  // be lost in the buffer.
  const Total total = PlayAll(plans, options.jobs, [&](const Plan& plan, const std::string& why) {
    std::cout << "FAILED (" + plan.Describe() + "): " + why + "\n  replay: tavlora-soak --kind " +
                     options.kind + " --games 1 --seed " + std::to_string(plan.seed) +
                     (plan.faults ? " --faults\n" : "\n")
              << std::flush;
  });
  std::cout << options.games << " games (" << total.tally.refunds << " refunded), "
            << total.tally.faults << " faults, " << total.failures << " failures\n";
  return total.failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tavlora::soak

// The try spans the whole body, so a failure to set up the run also ends in a message and code 1.
int main(int argc, char** argv) try {
  CLI::App parser("Plays whole matches and checks boards, turns and gold.", "tavlora-soak");
  tavlora::soak::Options options;
  tavlora::soak::Describe(parser, options);
  // The macro returns from main by itself on a bad option or a call for help.
  CLI11_PARSE(parser, argc, argv);
  // Set before any worker is forked, so that they all inherit it.
  spdlog::set_level(spdlog::level::warn);
  return tavlora::soak::Soak(options);
} catch (const std::exception& error) {
  std::cerr << "tavlora-soak: " << error.what() << '\n';
  return 1;
}
