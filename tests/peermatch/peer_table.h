#pragma once

#include "support/table_test.h"

namespace tavlora::testing {

// The server has no referee. The first phone is the first host.
class PeerTable : public TableTest {
 protected:
  PeerTable() : TableTest({.referee = false}) {}

  std::vector<std::int64_t> Gains() {
    std::vector<std::int64_t> gains;
    for (Phone* phone : phones) gains.push_back(Gain(*phone));
    return gains;
  }
};

}  // namespace tavlora::testing
