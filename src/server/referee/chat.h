#pragma once

#include "server/referee/announcer.h"

namespace tavlora::server::referee {

bool IsChat(net::EventCode code);

// Passes a message, phrase or emoji on to the whole table, in the name of its true sender.
void RelayChat(const Player& sender, const net::EventView& event, Announcer& announcer);

}  // namespace tavlora::server::referee
