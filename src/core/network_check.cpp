#include "core/network_check.h"

#include "platform/net/reachability.h"

namespace tavlora {

void WhenOnline(Scope&, Action proceed, std::function<void(const std::string&)> report,
                const std::string& no_network) {
  if (!net::IsNetworkReachable()) return report(no_network);
  proceed();
}

}  // namespace tavlora
