#pragma once

namespace tavlora::bench {

// What the bare relay needed in the same run, the yardstick for the server's figures.
struct BareRelay {
  double microseconds_per_event = 0;
  double kib_per_phone = 0;
};

// Each starts its own server on loopback and prints its figures.
BareRelay MeasureRelay();
void MeasureTables(const BareRelay& bare);

}  // namespace tavlora::bench
