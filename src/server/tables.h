#pragma once

// A room, seen as a table at which gold is staked.

#include <functional>

#include "server/backend/types.h"
#include "server/backend_desk.h"
#include "server/referee/dice.h"
#include "server/rooms/rooms.h"

namespace tavlora::server {

backend::Table TableOf(const Room& room);

// Puts a referee into every room, with the dice that `make_dice` gives; without it, into none.
// Either way, the stakes that are left when a room ends go back.
House MakeHouse(BackendDesk& desk, std::function<referee::Dice()> make_dice,
                std::function<Time()> clock);

}  // namespace tavlora::server
