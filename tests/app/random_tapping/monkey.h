#pragma once

#include <deque>
#include <random>
#include <string>

#include "support/world.h"

namespace tavlora::testing {

// Uses a phone at random: taps, types, picks, presses back, and loses focus and network. A crash or
// a warning from a scene file throws a PhoneFailure.
class Monkey {
 public:
  Monkey(World& world, Phone& phone, unsigned seed) : world_(world), phone_(phone), random_(seed) {}

  void Act();
  // From wherever it is, to a menu whose buttons work; it throws when there is no way.
  void FindTheMenu();
  // The latest commands and what the phone shows.
  std::string Trail();

 private:
  void Do(const std::string& command);
  void Touch(const drive::ScreenAnswer& screen);
  const drive::SeenObject* PickButton(const drive::ScreenAnswer& screen);
  bool IsAtWorkingMenu();
  void RestartIfQuit();
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  World& world_;
  Phone& phone_;
  std::mt19937 random_;
  std::deque<std::string> trail_;
};

}  // namespace tavlora::testing
