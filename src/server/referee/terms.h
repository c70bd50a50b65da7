#pragma once

#include <optional>

#include "platform/net/frames/room_info.h"
#include "rules/board.h"

namespace tavlora::server::referee {

enum class TableKind { Random, Private, Team };

// What is played at a table, and for how much. Leagues and challenges are private tables.
struct Terms {
  TableKind kind = TableKind::Random;
  rules::Variant variant = rules::Variant::Classic;
  int seats = 0;
  int bet = 0;
};

// A phone wrote the room's properties, so they may describe no table at all.
std::optional<Terms> ReadTerms(const net::RoomInfo& room);

}  // namespace tavlora::server::referee
