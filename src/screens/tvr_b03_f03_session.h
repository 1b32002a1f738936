#pragma once
// Session control screen: logins and the two-step work plan.

#include "tvr_form.h"

namespace orvane {

class TFRMSC final : public TvrForm {
    Q_OBJECT
public:
    TFRMSC();
    void RefreshOnShow() override { RefreshSessionScreen(); }
    void RefreshSessionScreen();
};

} // namespace orvane
