/*
 * Derives a whole match setup from its seed by taking remainders, so the same kind, seed and fault
 * flag give the same plan again.
 */
#include "soak/plan.h"

#include <array>

#include "rules/board.h"

namespace tavlora::soak {
namespace {

using testing::TableKind;

struct Table {
  TableKind kind;
  int players;
};

// Seven, so that any 21 seeds in a row pair each table with each variant.
constexpr std::array<Table, 7> kTables{{{TableKind::OneOnOne, 2},
                                        {TableKind::FourPlayers, 4},
                                        {TableKind::Private, 2},
                                        {TableKind::Team, 4},
                                        {TableKind::Private, 3},
                                        {TableKind::OneOnOne, 2},
                                        {TableKind::Private, 4}}};

}  // namespace

// Seed 9 leaves 2 when divided by the seven tables, which picks the private table for two. Kind
// and players come from the same entry and so fit together.
Plan::Plan(Kind kind, unsigned seed, bool faults)
    : kind(kind),
      seed(seed),
      faults(faults),
      variant(rules::NameOf(rules::kVariants[seed % rules::kVariants.size()])),
      table(kTables[seed % kTables.size()].kind),
      players(kTables[seed % kTables.size()].players) {}

// A local match takes nothing from the table but whether it is a team game, so "private" is left
// out there.
std::string Plan::Describe() const {
  const bool is_private = table == TableKind::Private && kind != Kind::kLocal;
  return variant + ", " + std::to_string(players) + " players" +
         (table == TableKind::Team ? " in teams" : "") + (is_private ? ", private" : "");
}

}  // namespace tavlora::soak
