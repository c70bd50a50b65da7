/*
 * Splits a command line into words and checks them. What does not fit is thrown as a Refusal,
 * whose text becomes the answer.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/decimal.h"

namespace tavlora::drive {

// A command cannot be carried out; the phone goes on.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Takes the first word off the line.
inline std::string_view TakeWord(std::string_view& line) {
  // "Name two words" gives "Name" and leaves "two words". Without a blank the whole line is the
  // word and nothing is left; a leading blank gives an empty word.
  const std::size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  return word;
}

template <class Number>
Number NumberBetween(std::string_view word, int lowest, int highest) {
  const auto number = ParseDecimal<Number>(word);
  // Both ends of the range are allowed.
  if (number && *number >= lowest && *number <= highest) return *number;
  throw Refusal(Quoted(word) + " is not a number from " + std::to_string(lowest) + " to " +
                std::to_string(highest));
}

inline bool OnOrOff(std::string_view word) {
  if (word != "on" && word != "off") throw Refusal("say on or off, not " + Quoted(word));
  return word == "on";
}

}  // namespace tavlora::drive
