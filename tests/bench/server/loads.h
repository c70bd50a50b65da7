#pragma once

namespace tavlora::bench {

// What the bare relay needed in the same run, the yardstick for the server's figures.
struct BareRelay {
  double microseconds_per_event = 0;
  double kib_per_phone = 0;
};

// A match is cut short every tenth of a second of the run, each at a table of its own.
inline constexpr int kFewestTables = 300;
inline constexpr int kTablesByDefault = 2500;

// Each starts its own server on loopback and prints its figures.
BareRelay MeasureRelay();
// With that many tables of four playing at once.
void MeasureTables(const BareRelay& bare, int tables);

}  // namespace tavlora::bench
