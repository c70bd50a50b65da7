/*
 * Reads the terms from the room's properties and builds a table on them, or returns null when they
 * cannot be read.
 */
#include "server/referee/referee.h"

#include "server/referee/table.h"

namespace tavlora::server::referee {

std::unique_ptr<RoomPlugin> MakeReferee(PluginHost& room, std::unique_ptr<Treasury> treasury,
                                        Dice dice, Time now) {
  const std::optional<Terms> terms = ReadTerms(room.Info());
  if (!terms) return nullptr;
  return std::make_unique<Table>(room, *terms, std::move(treasury), std::move(dice), now);
}

}  // namespace tavlora::server::referee
