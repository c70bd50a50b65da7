#pragma once

// A room, seen as a table at which gold is staked.

#include <functional>

#include "server/backend/types.h"
#include "server/backend_desk.h"
#include "server/forfeits.h"
#include "server/referee/dice.h"
#include "server/rooms/rooms.h"

namespace tavlora::server {

backend::Table TableOf(const Room& room);
// With those who have given up a match without a referee.
backend::Table TableOf(const Room& room, const Forfeits& forfeits);

// Puts a referee into every room, with the dice that `make_dice` gives; without it, into none, and
// keeps the forfeits. Either way, the stakes that are left when a room ends go back.
House MakeHouse(BackendDesk& desk, Forfeits& forfeits, std::function<referee::Dice()> make_dice,
                std::function<Time()> clock);

}  // namespace tavlora::server
