/*
 * Holds one shared stock per address, and reads the number of open connections from its use count.
 */
#include "server/net/allowance.h"

namespace tavlora::server {

AddressLimits::Ticket AddressLimits::Connect(const std::string& address) {
  const auto& use = UseOf(address);
  // The map's own reference counts too: with 255 tickets out the count is 256, and one more is
  // granted.
  return use.use_count() <= kMostConnections ? use : nullptr;
}

void AddressLimits::Beat() {
  for (const auto& [address, use] : uses_) use->Beat();
  // An address whose stock is not yet full stays, or it would come back with a whole burst.
  std::erase_if(uses_, [](const auto& entry) {
    return entry.second.use_count() == 1 && entry.second->IsFull();
  });
}

const std::shared_ptr<Allowance>& AddressLimits::UseOf(const std::string& address) {
  auto& use = uses_[address];
  if (!use) use = std::make_shared<Allowance>(kRequestsPerBeat, kRequestBurst);
  return use;
}

}  // namespace tavlora::server
