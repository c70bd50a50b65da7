/*
 * Puts two tests ahead of an action: the device's network state, known at once, and then a timed
 * probe that runs on the owner.
 */
#include "core/network_check.h"

#include "core/internet_checker.h"

namespace tavlora {

void WhenOnline(Scope& owner, Action proceed, std::function<void(const std::string&)> report,
                const std::string& no_network) {
  if (!InternetChecker::CheckInternet()) return report(no_network);
  owner.Run(InternetChecker::CheckConnectionSpeed(
      [proceed](const std::string&) { proceed(); },
      [report](const std::string&) { report("Internet speed is too Slow"); }));
}

}  // namespace tavlora
