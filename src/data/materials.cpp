// SPDX-License-Identifier: GPL-3.0-or-later
#include "materials.h"

#include "display_text.h"

namespace orvane {
namespace {

using S = Solvent;

// The names are marked for translation: screens show them in the program's
// language, while the session files and the report keep them as written here.
constexpr std::array<MaterialRecord, kMaterialCount> kTable{{
    {ORVANE_TEXT("CoreMessages", "Acenaphthene in cyclohexane"), 1, S::Cyclohexane, 154.21f, 200.0f},
    {ORVANE_TEXT("CoreMessages", "Acenaphthene in toluene"), 2, S::Toluene, 154.21f, 200.0f},
    {ORVANE_TEXT("CoreMessages", "Anthracene in cyclohexane"), 3, S::Cyclohexane, 178.23f, 8.0f},
    {ORVANE_TEXT("CoreMessages", "Anthracene in toluene"), 4, S::Toluene, 178.23f, 8.0f},
    {ORVANE_TEXT("CoreMessages", "Allura red in water"), 5, S::Water, 496.42f, 225.0f},
    {ORVANE_TEXT("CoreMessages", "Benzene in cyclohexane"), 6, S::Cyclohexane, 78.11f, 460.0f},
    {ORVANE_TEXT("CoreMessages", "Brilliant blue FCF in water"), 7, S::Water, 792.85f, 30.0f},
    {ORVANE_TEXT("CoreMessages", "Cobalt nitrate in water"), 8, S::Water, 291.03f, 1338.0f},
    {ORVANE_TEXT("CoreMessages", "Congo red in water"), 9, S::Water, 696.66f, 33.0f},
    {ORVANE_TEXT("CoreMessages", "Crystal violet in water"), 10, S::Water, 407.98f, 4.0f},
    {ORVANE_TEXT("CoreMessages", "Fluorescein in ethanol"), 11, S::Ethanol, 332.31f, 20.0f},
    {ORVANE_TEXT("CoreMessages", "Fluorescein in water"), 12, S::Water, 376.27f, 0.8f},
    {ORVANE_TEXT("CoreMessages", "Malachite green in water"), 13, S::Water, 364.91f, 40.0f},
    {ORVANE_TEXT("CoreMessages", "Methylene blue in water"), 14, S::Water, 373.90f, 44.0f},
    {ORVANE_TEXT("CoreMessages", "Nickel chloride in water"), 15, S::Water, 237.70f, 1338.0f},
    {ORVANE_TEXT("CoreMessages", "Perylene in cyclohexane"), 16, S::Cyclohexane, 252.31f, 120.0f},
    {ORVANE_TEXT("CoreMessages", "Perylene in toluene"), 17, S::Toluene, 252.31f, 120.0f},
    {ORVANE_TEXT("CoreMessages", "Potassium chromate in water"), 18, S::Water, 194.21f, 629.0f},
    {ORVANE_TEXT("CoreMessages", "Potassium dichromate in water"), 19, S::Water, 294.22f, 49.0f},
    {ORVANE_TEXT("CoreMessages", "Potassium permanganate in water"), 20, S::Water, 158.03f, 64.0f},
    {ORVANE_TEXT("CoreMessages", "Pyrene in cyclohexane"), 21, S::Cyclohexane, 202.25f, 124.0f},
    {ORVANE_TEXT("CoreMessages", "Pyrene in toluene"), 22, S::Toluene, 202.25f, 124.0f},
    {ORVANE_TEXT("CoreMessages", "Rhodamine 6g in ethanol"), 23, S::Ethanol, 479.01f, 80.0f},
    {ORVANE_TEXT("CoreMessages", "Rose bengal in ethanol"), 24, S::Ethanol, 973.67f, 75.0f},
    {ORVANE_TEXT("CoreMessages", "Tartrazine in water"), 25, S::Water, 534.36f, 200.0f},
}};

} // namespace

const MaterialRecord& Material(int number) {
    return kTable[static_cast<std::size_t>(number - 1)];
}

const std::array<MaterialRecord, kMaterialCount>& MaterialTable() {
    return kTable;
}

std::string_view ReferenceLabel(Solvent solvent) {
    switch (solvent) {
    case Solvent::Cyclohexane:
        return ORVANE_TEXT("CoreMessages", "Reference / Cyclohexane");
    case Solvent::Ethanol:
        return ORVANE_TEXT("CoreMessages", "Reference / Ethanol");
    case Solvent::Toluene:
        return ORVANE_TEXT("CoreMessages", "Reference / Toluene");
    case Solvent::Water:
        return ORVANE_TEXT("CoreMessages", "Reference / Water");
    }
    return "Reference";
}

std::string_view SolventName(Solvent solvent) {
    switch (solvent) {
    case Solvent::Cyclohexane:
        return "Cyclohexane";
    case Solvent::Ethanol:
        return "Ethanol";
    case Solvent::Toluene:
        return "Toluene";
    case Solvent::Water:
        return "Water";
    }
    return "";
}

} // namespace orvane
