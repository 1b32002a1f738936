// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_fit.h"

#include <cmath>
#include <limits>

namespace orvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool allFinite(std::span<const double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

double mean(std::span<const double> values) {
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

} // namespace

std::optional<LineFit> FitLine(std::span<const double> x, std::span<const double> y, bool throughOrigin) {
    const std::size_t n = x.size();
    const std::size_t needed = throughOrigin ? 1 : 2;
    if (n != y.size() || n < needed || !allFinite(x) || !allFinite(y))
        return std::nullopt;

    LineFit fit;
    fit.throughOrigin = throughOrigin;
    fit.pointCount = static_cast<int>(n);
    fit.meanX = mean(x);
    fit.meanY = mean(y);

    // Centred sums (two passes) keep the digits that one-pass sums lose when
    // the x values sit far from zero relative to their spread.
    const double cx = throughOrigin ? 0.0 : fit.meanX;
    const double cy = throughOrigin ? 0.0 : fit.meanY;
    double sxx = 0.0;
    double sxy = 0.0;
    double syy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = x[i] - cx;
        const double dy = y[i] - cy;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    if (!(sxx > 0.0))
        return std::nullopt;

    fit.sumSquaresX = sxx;
    fit.slope = sxy / sxx;
    fit.intercept = throughOrigin ? 0.0 : fit.meanY - fit.slope * fit.meanX;

    double sse = 0.0;
    fit.residuals.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double r = y[i] - fit.valueAt(x[i]);
        fit.residuals.push_back(r);
        sse += r * r;
    }
    fit.rSquared = syy > 0.0 ? 1.0 - sse / syy : 1.0;

    const int dof = fit.degreesOfFreedom();
    if (dof <= 0) {
        fit.residualSd = kNaN;
        fit.slopeError = kNaN;
        fit.interceptError = throughOrigin ? 0.0 : kNaN;
        return fit;
    }
    const double variance = sse / dof;
    fit.residualSd = std::sqrt(variance);
    fit.slopeError = std::sqrt(variance / sxx);
    fit.interceptError =
        throughOrigin ? 0.0
                      : std::sqrt(variance * (1.0 / static_cast<double>(n) + fit.meanX * fit.meanX / sxx));
    return fit;
}

std::optional<InversePrediction> PredictX(const LineFit& fit, double y0, int replicates) {
    if (fit.slope == 0.0 || !std::isfinite(fit.slope) || !std::isfinite(y0) || replicates < 1)
        return std::nullopt;
    InversePrediction p;
    p.x = (y0 - fit.intercept) / fit.slope;
    const double a2 = fit.slope * fit.slope;
    double inner = 1.0 / replicates;
    if (fit.throughOrigin) {
        inner += y0 * y0 / (a2 * fit.sumSquaresX);
    } else {
        const double dy = y0 - fit.meanY;
        inner += 1.0 / fit.pointCount + dy * dy / (a2 * fit.sumSquaresX);
    }
    p.uncertainty = fit.residualSd / std::abs(fit.slope) * std::sqrt(inner);
    return p;
}

double StudentT95(int degreesOfFreedom) {
    // t(0.975, ν) for ν = 1..30.
    static constexpr double kTable[] = {12.7062047, 4.3026527, 3.1824463, 2.7764451, 2.5705818, 2.4469119,
                                        2.3646243,  2.3060041, 2.2621572, 2.2281389, 2.2009852, 2.1788128,
                                        2.1603687,  2.1447867, 2.1314495, 2.1199053, 2.1098156, 2.1009220,
                                        2.0930241,  2.0859634, 2.0796138, 2.0738731, 2.0686576, 2.0638986,
                                        2.0595386,  2.0555294, 2.0518305, 2.0484071, 2.0452296, 2.0422725};
    if (degreesOfFreedom < 1)
        return kNaN;
    if (degreesOfFreedom <= 30)
        return kTable[degreesOfFreedom - 1];
    // Cornish–Fisher expansion about the normal quantile z = 1.959964.
    const double z = 1.959963984540054;
    const double v = degreesOfFreedom;
    const double z3 = z * z * z;
    const double z5 = z3 * z * z;
    const double z7 = z5 * z * z;
    return z + (z3 + z) / (4.0 * v) + (5.0 * z5 + 16.0 * z3 + 3.0 * z) / (96.0 * v * v) +
           (3.0 * z7 + 19.0 * z5 + 17.0 * z3 - 15.0 * z) / (384.0 * v * v * v);
}

double Interval95(double standardUncertainty, int degreesOfFreedom) {
    return StudentT95(degreesOfFreedom) * standardUncertainty;
}

} // namespace orvane
