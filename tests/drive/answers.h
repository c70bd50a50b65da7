/*
 * Plain records that the driver fills and writes as JSON. Boost.Describe knows only the members
 * listed beneath each struct, so a new field must be added there too.
 */
#pragma once

// What tavlora-drive answers, beside "ok".

#include <array>
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace tavlora::drive {

// Written for refusals only; a success gets its "ok" put in front of the command's own answer.
struct Outcome {
  bool ok = false;
  std::string error;
};
BOOST_DESCRIBE_STRUCT(Outcome, (), (ok, error))

struct SeenObject {
  std::string name;
  std::string text;
  std::array<int, 4> rect{};
  bool button = false;
};
BOOST_DESCRIBE_STRUCT(SeenObject, (), (name, text, rect, button))

struct ScreenAnswer {
  std::string scene;
  std::vector<SeenObject> objects;
};
BOOST_DESCRIBE_STRUCT(ScreenAnswer, (), (scene, objects))

struct LookAnswer {
  std::string scene;
  bool visible = false;
  std::string text;
};
BOOST_DESCRIBE_STRUCT(LookAnswer, (), (scene, visible, text))

struct DeviceAnswer {
  std::vector<std::string> used;
};
BOOST_DESCRIBE_STRUCT(DeviceAnswer, (), (used))

struct StoredAnswer {
  // Left at its default when the key is not stored.
  json::Text value;
};
BOOST_DESCRIBE_STRUCT(StoredAnswer, (), (value))

struct LaunchAnswer {
  std::string type;
  std::string mode;
  int bet = 0;
  int seats = 0;
  bool teams = false;
};
BOOST_DESCRIBE_STRUCT(LaunchAnswer, (), (type, mode, bet, seats, teams))

}  // namespace tavlora::drive
