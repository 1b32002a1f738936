// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the results screen shows of one session, without the screen: the
// chosen material, which of its spectra are shown, the plot's mode, range and
// cursor, the calibration wavelength, the points left out or put back, and the
// unknown. It only reads the session record; nothing here changes it.
//
// The calibration uses the shown spectra except the one picked as unknown. Its
// wavelength follows the default (the band maximum of the usable readings of
// the calibration spectra within the range, DefaultCalibrationIndex) until one
// is typed or taken from the cursor. Picking the unknown never moves it.

#include "calibration.h"
#include "calibration_table.h"
#include "instrument.h"

#include <array>
#include <optional>
#include <vector>

namespace orvane {

inline constexpr int kNoUnknown = 0;
inline constexpr int kTypedUnknown = -1;
// The narrowest plot range, nm, as on the spectrometer.
inline constexpr int kNarrowestRangeNm = 10;

// Where the calibration wavelength came from.
enum class WavelengthSource {
    BandMaximum,  // the default: the band maximum of the usable readings
    NoUsableBand, // the default found no wavelength with enough usable readings: the range start
    Typed,
    Cursor,
};

struct ResultsCalibration {
    int index = 0; // grid index of the calibration wavelength
    WavelengthSource source = WavelengthSource::BandMaximum;
    std::vector<CalibrationPoint> points;
    CalibrationFits fits;
    double libraryAbsorptivity = 0.0; // library.absorptivity
    LibraryReference library;
    // The unknown as its label and reading; read back from the lines unless refused.
    std::optional<CalibrationUnknown> unknown;
    UnknownCheck unknownCheck;
};

class ResultsModel {
public:
    // Reads the record afresh; keeps the material when it still has spectra
    // and the session is the same one.
    // The record (and the companion, which tells the editions the spectra
    // were measured with) must outlive the model's use of them.
    void open(const SessionRecord& record, const SessionCompanion* companion = nullptr);

    const std::vector<int>& materials() const { return m_materials; }
    int material() const { return m_material; } // 0 when no spectrum is measured
    // Shows every measured spectrum of m over the span their scans cover.
    bool chooseMaterial(int m);
    const std::vector<int>& spectra() const { return m_spectra; }
    double concentration(int j) const;

    bool shown(int j) const;
    void setShown(int j, bool shown);
    std::vector<int> shownSpectra() const;

    DisplayMode mode() const { return m_mode; }
    void setMode(DisplayMode mode) { m_mode = mode; }

    int rangeStartNm() const { return m_rangeStart; }
    int rangeEndNm() const { return m_rangeEnd; }
    // Whole nm within 200..800, at least 10 nm apart; false changes nothing.
    bool setRange(int startNm, int endNm);

    int cursorIndex() const { return m_cursor; }
    void setCursor(int index); // held within the range
    void stepCursor(int steps);

    int calibrationIndex() const { return m_calibrationIndex; }
    bool wavelengthChosen() const { return m_wavelengthChosen; }
    WavelengthSource wavelengthSource() const { return m_source; }
    // A wavelength on the 0.5 nm grid within 200..800; false changes nothing.
    bool setCalibrationWavelength(double nm);
    void useCursorForCalibration();
    void useDefaultWavelength();

    // Puts a point in or out of the fit against its default (out when
    // marked); a point not scanned at the wavelength stays out.
    void setPointUsed(int j, bool used);

    int unknown() const { return m_unknown; }
    // Nothing until one is typed (for this material).
    std::optional<double> typedAbsorbance() const { return m_typedAbsorbance; }
    // A shown or not shown measured spectrum of the material, kTypedUnknown or
    // kNoUnknown. The calibration wavelength stays where it is.
    void setUnknown(int j);
    // A finite absorbance; false changes nothing.
    bool setTypedAbsorbance(double absorbance);

    ResultsCalibration calibration() const;
    CalibrationTableInput tableInput(bool withLibrary) const;

private:
    void followDefaultWavelength();
    void forgetPointChoices() { m_pointChoice.fill(-1); }

    const SessionRecord* m_record = nullptr;
    const SessionCompanion* m_companion = nullptr;
    std::string m_reference; // the session last opened
    std::vector<int> m_materials;
    int m_material = 0;
    std::vector<int> m_spectra;
    std::array<bool, kMeasurementCount + 1> m_shown{};
    DisplayMode m_mode = DisplayMode::Absorbance;
    int m_rangeStart = kGridFirstNm;
    int m_rangeEnd = kGridLastNm;
    int m_cursor = 0;
    int m_calibrationIndex = 0;
    bool m_wavelengthChosen = false;
    WavelengthSource m_source = WavelengthSource::BandMaximum;
    std::array<int, kMeasurementCount + 1> m_pointChoice{}; // −1 default, 0 out, 1 in
    int m_unknown = kNoUnknown;
    std::optional<double> m_typedAbsorbance;
};

} // namespace orvane
