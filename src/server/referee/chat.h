#pragma once

#include "server/referee/announcer.h"

namespace tavlora::server::referee {

// Passes a message, phrase or emoji on to the whole table, in the name of its true sender. False
// for an event that is no chat.
bool RelayChat(const Player& sender, const net::EventView& event, Announcer& announcer);

}  // namespace tavlora::server::referee
