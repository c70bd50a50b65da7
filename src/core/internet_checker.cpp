/*
 * Tells a missing network from a slow one: one call reads the device's state at once, the other
 * sends a request and polls it frame by frame until it ends or its time is up.
 */
#include "core/internet_checker.h"

#include "core/build_settings.h"
#include "platform/engine/clock.h"
#include "platform/net/http_client.h"
#include "platform/net/reachability.h"

namespace tavlora {
namespace {

constexpr double kSlowSeconds = 5;

}  // namespace

bool InternetChecker::CheckInternet() { return net::IsNetworkReachable(); }

Routine InternetChecker::CheckConnectionSpeed(Verdict IsConnectionGood, Verdict IsConnectionSlow) {
  const auto probe = net::HttpRequest::Get(BuildSettings::Server + "/ping");
  const double limit = Clock::RealNow() + kSlowSeconds;
  while (!probe.IsDone() && Clock::RealNow() < limit) co_await NextFrame();
  // Asks the request and not the clock, so an answer that comes in the last frame still counts as
  // good.
  if (probe.IsDone()) {
    IsConnectionGood("Connection Speed Good!");
  } else {
    IsConnectionSlow("Connection Speed Slow!");
  }
}

}  // namespace tavlora
