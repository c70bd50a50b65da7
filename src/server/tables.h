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

// Puts a user out of a room, if it is still there, with the reason.
using ShowOut = std::function<void(RoomId room, const backend::UserId& user,
                                   const std::string& reason, Time now)>;

// Puts a referee into every room, with the dice that `make_dice` gives; without it, into none,
// keeps the forfeits and shows out of a league's table whoever is not listed. Either way, the
// stakes that are left when a room ends go back.
House MakeHouse(BackendDesk& desk, Forfeits& forfeits, std::function<referee::Dice()> make_dice,
                std::function<Time()> clock, ShowOut show_out);

}  // namespace tavlora::server
