#include "tvr_b03_f06_makesolution.h"

#include "tvr_b03.h"

namespace orvane {

TFRMMS::TFRMMS() : TvrForm(PreparationScreen, QStringLiteral("Tevra - Orvane 3 - Solutions Preparation")) { setObjectName(QStringLiteral("FRMMS")); }

void TFRMMS::RefreshBench() {}

} // namespace orvane
