/*
 * Makes a driven phone wait in wall time for the server, with catching up on the room connection
 * ahead of waiting for open questions.
 */
#include "drive/network_pace.h"

#include <chrono>

#include "platform/net/network.h"

namespace tavlora::drive {
namespace {

constexpr std::chrono::seconds kPatience{2};

}  // namespace

void CatchUpWithServer(Engine& engine) {
  net::Network::Present().connection().CatchUp();
  AwaitAnswers(engine);
}

void AwaitAnswers(Engine& engine) {
  using Wall = std::chrono::steady_clock;
  net::RoomConnection& connection = net::Network::Present().connection();
  if (connection.HasSentSinceCatchUp()) connection.CatchUp();
  if (!Unanswered::Any()) return;
  // Each pass gets only what is left of the two seconds, so events that answer nothing cannot
  // prolong the wait.
  for (const auto end = Wall::now() + kPatience; Unanswered::Any() && Wall::now() < end;) {
    engine.ServeEvents(std::chrono::duration<double>(end - Wall::now()).count());
  }
  Unanswered::StopWaiting();
}

}  // namespace tavlora::drive
