#pragma once
// Solutions preparation screen: the bench for stock solutions and dilutions.

#include "tvr_form.h"

namespace orvane {

class TFRMMS final : public TvrForm {
    Q_OBJECT
public:
    TFRMMS();
    void RefreshOnShow() override { RefreshBench(); }
    void RefreshBench();
};

} // namespace orvane
