#pragma once

#include <functional>
#include <memory>

#include "server/referee/treasury.h"
#include "server/rooms/room_plugin.h"

namespace tavlora::server {

using PluginMaker =
    std::function<std::unique_ptr<RoomPlugin>(std::unique_ptr<referee::Treasury> treasury)>;

// Makes a room's referee through `make`, and keeps it to that room: a fault in it, on whatever it
// is told or whatever its treasury answers, closes that table alone. The phones are sent back to
// the menu, the fault is logged, and the stakes go back when the room ends. Null when `make` gives
// none, or fails.
std::unique_ptr<RoomPlugin> MakeGuarded(PluginHost& room,
                                        std::unique_ptr<referee::Treasury> treasury,
                                        const PluginMaker& make);

}  // namespace tavlora::server
