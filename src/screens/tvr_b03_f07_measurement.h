#pragma once
// Measurement screen: the spectrometer with its scan view and plot.

#include "tvr_form.h"

namespace orvane {

class TFRMME final : public TvrForm {
    Q_OBJECT
public:
    TFRMME();
    void RefreshOnShow() override { RefreshMeasurementScreen(); }
    void RefreshMeasurementScreen();
};

} // namespace orvane
