// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {
namespace {

bool validMeasurement(int j) {
    return j >= 1 && j <= kMeasurementCount;
}

} // namespace

void ResultsModel::open(const SessionRecord& record, const SessionCompanion* companion) {
    m_record = &record;
    m_companion = companion;
    m_materials = MaterialsWithSpectra(record);
    const int keep = record.SessionReference == m_reference ? m_material : 0;
    m_reference = record.SessionReference;
    m_material = 0;
    m_spectra.clear();
    if (m_materials.empty())
        return;
    const bool stillThere = std::find(m_materials.begin(), m_materials.end(), keep) != m_materials.end();
    chooseMaterial(stillThere ? keep : m_materials.front());
}

bool ResultsModel::chooseMaterial(int m) {
    if (!m_record || std::find(m_materials.begin(), m_materials.end(), m) == m_materials.end())
        return false;
    m_material = m;
    m_spectra = MeasuredSpectra(*m_record, m);
    m_shown.fill(false);
    int start = kGridLastNm;
    int end = kGridFirstNm;
    for (int j : m_spectra) {
        m_shown[static_cast<std::size_t>(j)] = true;
        start = std::min(start, std::clamp(m_record->ScanStart[m][j], kGridFirstNm, kGridLastNm));
        end = std::max(end, std::clamp(m_record->ScanEnd[m][j], kGridFirstNm, kGridLastNm));
    }
    if (end - start < kNarrowestRangeNm) {
        start = kGridFirstNm;
        end = kGridLastNm;
    }
    m_rangeStart = start;
    m_rangeEnd = end;
    m_unknown = kNoUnknown;
    m_typedAbsorbance.reset();
    m_wavelengthChosen = false;
    forgetPointChoices();
    followDefaultWavelength();
    m_cursor = m_calibrationIndex;
    return true;
}

double ResultsModel::concentration(int j) const {
    return m_record ? SampleConcentration(*m_record, m_material, j) : 0.0;
}

bool ResultsModel::shown(int j) const {
    return validMeasurement(j) && m_shown[static_cast<std::size_t>(j)];
}

void ResultsModel::setShown(int j, bool shown) {
    if (std::find(m_spectra.begin(), m_spectra.end(), j) == m_spectra.end())
        return;
    m_shown[static_cast<std::size_t>(j)] = shown;
    followDefaultWavelength();
}

std::vector<int> ResultsModel::shownSpectra() const {
    std::vector<int> list;
    for (int j : m_spectra)
        if (shown(j))
            list.push_back(j);
    return list;
}

bool ResultsModel::setRange(int startNm, int endNm) {
    if (startNm < kGridFirstNm || endNm > kGridLastNm || endNm - startNm < kNarrowestRangeNm)
        return false;
    m_rangeStart = startNm;
    m_rangeEnd = endNm;
    setCursor(m_cursor);
    followDefaultWavelength();
    return true;
}

void ResultsModel::setCursor(int index) {
    m_cursor = std::clamp(index, IndexOfWholeWavelength(m_rangeStart), IndexOfWholeWavelength(m_rangeEnd));
}

void ResultsModel::stepCursor(int steps) {
    setCursor(m_cursor + steps);
}

bool ResultsModel::setCalibrationWavelength(double nm) {
    if (!std::isfinite(nm) || nm < kGridFirstNm || nm > kGridLastNm)
        return false;
    const int index = static_cast<int>(std::lround((nm - kGridFirstNm) * 2.0));
    if (index != m_calibrationIndex)
        forgetPointChoices();
    m_calibrationIndex = index;
    m_wavelengthChosen = true;
    m_source = WavelengthSource::Typed;
    return true;
}

void ResultsModel::useCursorForCalibration() {
    if (setCalibrationWavelength(WavelengthOfIndex(m_cursor)))
        m_source = WavelengthSource::Cursor;
}

void ResultsModel::useDefaultWavelength() {
    m_wavelengthChosen = false;
    followDefaultWavelength();
}

void ResultsModel::followDefaultWavelength() {
    if (m_wavelengthChosen || !m_record || m_material == 0)
        return;
    std::vector<int> candidates;
    for (int j : shownSpectra())
        if (j != m_unknown)
            candidates.push_back(j);
    const auto band =
        DefaultCalibrationIndex(*m_record, m_material, candidates, IndexOfWholeWavelength(m_rangeStart),
                                IndexOfWholeWavelength(m_rangeEnd), m_companion);
    m_source = band ? WavelengthSource::BandMaximum : WavelengthSource::NoUsableBand;
    const int chosen = band ? band->index : IndexOfWholeWavelength(m_rangeStart);
    if (chosen != m_calibrationIndex)
        forgetPointChoices();
    m_calibrationIndex = chosen;
}

void ResultsModel::setPointUsed(int j, bool used) {
    if (validMeasurement(j))
        m_pointChoice[static_cast<std::size_t>(j)] = used ? 1 : 0;
}

void ResultsModel::setUnknown(int j) {
    if (j == kNoUnknown || j == kTypedUnknown ||
        std::find(m_spectra.begin(), m_spectra.end(), j) != m_spectra.end())
        m_unknown = j;
}

bool ResultsModel::setTypedAbsorbance(double absorbance) {
    if (!std::isfinite(absorbance))
        return false;
    m_typedAbsorbance = absorbance;
    return true;
}

ResultsCalibration ResultsModel::calibration() const {
    ResultsCalibration result;
    result.index = m_calibrationIndex;
    if (!m_record || m_material == 0)
        return result;
    std::vector<int> used;
    for (int j : shownSpectra())
        if (j != m_unknown)
            used.push_back(j);
    result.points = CalibrationPoints(*m_record, m_material, used, m_calibrationIndex, m_companion);
    for (CalibrationPoint& p : result.points) {
        const int choice = m_pointChoice[static_cast<std::size_t>(p.measurement)];
        if (choice >= 0 && p.scanned())
            p.used = choice == 1;
    }
    result.fits = FitCalibration(result.points);
    static const SessionCompanion kNoCompanion;
    result.library = LibraryReferenceAt(*m_record, m_companion ? *m_companion : kNoCompanion, m_material,
                                        result.points, m_calibrationIndex);
    result.libraryAbsorptivity = result.library.absorptivity;
    result.source = m_source;

    if (m_unknown != kNoUnknown && (m_unknown != kTypedUnknown || m_typedAbsorbance)) {
        CalibrationUnknown u;
        DetectorLimit limit = DetectorLimit::None;
        if (m_unknown == kTypedUnknown) {
            u.label = "Typed absorbance";
            u.absorbance = *m_typedAbsorbance;
        } else {
            u.label = "Measurement " + std::to_string(m_unknown);
            limit = DetectorLimitAt(*m_record, m_material, m_unknown, m_calibrationIndex, m_companion);
            u.absorbance = limit == DetectorLimit::OutsideScan
                               ? std::numeric_limits<double>::quiet_NaN()
                               : m_record->AbsorbanceSpectrum[m_material][m_unknown]
                                                             [static_cast<std::size_t>(m_calibrationIndex)];
        }
        result.unknownCheck = CheckUnknown(limit, u.absorbance, result.points);
        if (!result.unknownCheck.refused()) {
            if (result.fits.withIntercept)
                u.withIntercept = PredictX(*result.fits.withIntercept, u.absorbance);
            if (result.fits.throughOrigin)
                u.throughOrigin = PredictX(*result.fits.throughOrigin, u.absorbance);
        }
        result.unknown = u;
    }
    return result;
}

CalibrationTableInput ResultsModel::tableInput(bool withLibrary) const {
    CalibrationTableInput input;
    const ResultsCalibration c = calibration();
    if (m_record)
        input.sessionReference = m_record->SessionReference;
    if (m_material != 0)
        input.materialName = std::string(Material(m_material).Name);
    input.wavelength_nm = WavelengthOfIndex(c.index);
    input.points = c.points;
    input.fits = c.fits;
    if (withLibrary)
        input.libraryAbsorptivity = c.libraryAbsorptivity;
    input.unknown = c.unknown;
    return input;
}

} // namespace orvane
