#pragma once

#include <functional>
#include <string>

#include "platform/engine/routine.h"

namespace tavlora {

class InternetChecker {
 public:
  using Verdict = std::function<void(const std::string& text)>;

  // Whether the device has a network at all. It sends nothing.
  static bool CheckInternet();
  // Asks our server for a page. Slow means no answer in 5 s; a failure is an answer too.
  static Routine CheckConnectionSpeed(Verdict IsConnectionGood, Verdict IsConnectionSlow);
};

}  // namespace tavlora
