#pragma once

#include <array>
#include <random>
#include <vector>

#include "platform/net/frames/event.h"
#include "rules/turn.h"
#include "support/swarm.h"

namespace tavlora::bench {

struct Tally {
  std::vector<double> roll_milliseconds;
  int matches_begun = 0;
  int matches_paid = 0;
  int missed_turns = 0;
};

// Four guests who play Classic at a refereed table, at the pace of people, one match after another.
class BotTable {
 public:
  BotTable(testing::Swarm& swarm, unsigned short port, int number, Tally& tally);

  void SitDown();
  // Three leave, so that the fourth is paid; then all sit down again.
  void CutShort();

 private:
  struct Bot {
    testing::Swarm::Client* phone;
    std::string user_id;
  };

  void Hear(Bot& bot, const std::string& frame);
  void Follow(const net::EventView& event);
  void BeginTurn(std::string_view content);
  void SeeRoll(std::string_view content);
  void Say(int after_ms, net::EventCode code, std::string content = "{}");

  testing::Swarm& swarm_;
  Tally& tally_;
  const int number_;
  std::minstd_rand random_;
  std::array<Bot, rules::kSeats> bots_;
  int match_ = 0;
  rules::Board board_;
  rules::Turn turn_;
  Bot* mover_ = nullptr;
  testing::Swarm::Clock::time_point asked_;
};

}  // namespace tavlora::bench
