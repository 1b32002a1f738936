#include "tvr_b03_f03_session.h"

#include "tvr_b03.h"

namespace orvane {

TFRMSC::TFRMSC() : TvrForm(SessionScreen, QStringLiteral("Tevra - Orvane 3 - Session Control")) { setObjectName(QStringLiteral("FRMSC")); }

void TFRMSC::RefreshSessionScreen() {}

} // namespace orvane
