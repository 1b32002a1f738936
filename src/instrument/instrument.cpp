// Placeholder until the instrument model lands.
#include "instrument.h"
namespace orvane {
std::int32_t LastScanStart = 200;
std::int32_t LastScanEnd = 800;
MeasurementState& Measurement() { static MeasurementState* s = new MeasurementState(); return *s; }
} // namespace orvane
