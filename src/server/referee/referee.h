#pragma once

#include <memory>

#include "server/referee/dice.h"
#include "server/referee/treasury.h"
#include "server/rooms/room_plugin.h"

namespace tavlora::server::referee {

// The name by which a room's options ask for a referee.
inline constexpr char kPluginName[] = "CustomPlugin";

// The referee of a new room. Null when the room does not describe a table that can be played.
std::unique_ptr<RoomPlugin> MakeReferee(PluginHost& room, std::unique_ptr<Treasury> treasury,
                                        Dice dice, Time now);

}  // namespace tavlora::server::referee
