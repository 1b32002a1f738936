#pragma once
// Supervisor screen: creates session files and their text records.

#include "tvr_form.h"

namespace orvane {

class TFRMSU final : public TvrForm {
    Q_OBJECT
public:
    TFRMSU();
    void RefreshOnShow() override { ClearSupervisorScreen(); }
    void ClearSupervisorScreen();
};

} // namespace orvane
