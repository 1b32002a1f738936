#include "tvr_b03_f04_supervisor.h"

#include "tvr_b03.h"

namespace orvane {

TFRMSU::TFRMSU() : TvrForm(SupervisorScreen, QStringLiteral("Orvane 3 - Supervisor Screen")) { setObjectName(QStringLiteral("FRMSU")); }

void TFRMSU::ClearSupervisorScreen() {}

} // namespace orvane
