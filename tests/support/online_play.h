#pragma once

// Playing at an online table by taps alone, whoever runs the match.

#include <functional>
#include <optional>
#include <string>

#include "support/online_steps.h"

namespace tavlora::testing {

// It runs, shows the game scene, and neither a result nor a loader or lost connection covers it.
bool IsPlaying(Phone& phone);
bool ShowsResult(Phone& phone);
// Its seat is home, and its partner plays on.
bool ToldHomeBeforePartner(Phone& phone);

// Taps the die or a marked pin, if it is this phone's turn to. It captures when it can, and
// otherwise runs with its foremost pin.
bool TapIfDue(Phone& phone, const std::string& variant);
// What that would tap.
std::optional<std::string> DueTarget(const drive::BoardAnswer& board, const std::string& user,
                                     const std::string& variant);

// Waits until one of the phones may roll, and gives that one.
Phone& AwaitRoller(World& world, const Phones& phones);
// One roll and its move, up to the moment when somebody may roll again or the result is shown.
void PlayTurn(World& world, const Phones& phones, const std::string& variant = "Classic");
// Plays until each of the phones shows a result, looking at them after each turn. Boards that
// disagree between two turns, and a table that stalls, throw a PhoneFailure.
void PlayToResult(World& world, const Phones& phones, const std::string& variant = "Classic",
                  const std::function<void()>& after_each_turn = {});

// Each player's colour and pins and whose turn it is, in the same words on every phone.
std::string DescribeBoard(const drive::BoardAnswer& board);
// How the boards of the playing phones differ, if they do.
std::optional<std::string> Disagreement(const Phones& phones);

}  // namespace tavlora::testing
