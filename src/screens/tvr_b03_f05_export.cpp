#include "tvr_b03_f05_export.h"

#include "tvr_b03.h"

namespace orvane {

TFRMEX::TFRMEX() : TvrForm(ExportScreen, QStringLiteral("Tevra - Orvane 3 - Export")) { setObjectName(QStringLiteral("FRMEX")); }

void TFRMEX::RefreshExportScreen() {}

} // namespace orvane
