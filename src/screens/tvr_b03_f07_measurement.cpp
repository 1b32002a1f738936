#include "tvr_b03_f07_measurement.h"

#include "tvr_b03.h"

namespace orvane {

TFRMME::TFRMME() : TvrForm(MeasurementScreen, QStringLiteral("Tevra - Orvane 3 - Measurement")) { setObjectName(QStringLiteral("FRMME")); }

void TFRMME::RefreshMeasurementScreen() {}

} // namespace orvane
