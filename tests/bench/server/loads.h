#pragma once

namespace tavlora::bench {

// Each starts its own server on loopback and prints its figures.
void MeasureRelay();
void MeasureTables();

}  // namespace tavlora::bench
