#pragma once
// Export screen: choose measured spectra and write them into a report.

#include "tvr_form.h"

namespace orvane {

class TFRMEX final : public TvrForm {
    Q_OBJECT
public:
    TFRMEX();
    void RefreshOnShow() override { RefreshExportScreen(); }
    void RefreshExportScreen();
};

} // namespace orvane
