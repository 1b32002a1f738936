// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Straight lines through measured points by ordinary least squares, with the
// standard errors of their coefficients, and the inverse prediction of x from
// a new y. Two models:
//   with an intercept     y = b + a x      (n ≥ 2; standard errors need n ≥ 3)
//   through the origin    y = a x          (n ≥ 1; standard errors need n ≥ 2)
// s² = SSE / (n − p) with p = 2 or 1 fitted coefficients. R² is the centred
// 1 − SSE / Σ(y − ȳ)² with an intercept and the uncentred 1 − SSE / Σy²
// through the origin, as statistical references certify them.

#include <optional>
#include <span>
#include <vector>

namespace orvane {

struct LineFit {
    bool throughOrigin = false;
    int pointCount = 0;
    double slope = 0.0;
    double slopeError = 0.0;     // standard error; NaN without degrees of freedom
    double intercept = 0.0;      // 0 through the origin
    double interceptError = 0.0; // standard error; 0 through the origin, NaN without degrees of freedom
    double rSquared = 0.0;
    double residualSd = 0.0; // s; NaN without degrees of freedom
    double meanX = 0.0;
    double meanY = 0.0;
    double sumSquaresX = 0.0;      // Σ(x − x̄)² with an intercept, Σx² through the origin
    std::vector<double> residuals; // y − fitted value, in the order of the points

    int degreesOfFreedom() const { return pointCount - (throughOrigin ? 1 : 2); }
    double valueAt(double x) const { return intercept + slope * x; }
};

// The least-squares line through (x[i], y[i]). Nothing when there are too few
// points, the lengths differ, a value is not finite, or all x are the same
// (all zero through the origin).
std::optional<LineFit> FitLine(std::span<const double> x, std::span<const double> y, bool throughOrigin);

// x of a new mean response y0 of `replicates` readings, read back from the line,
// and its standard uncertainty:
//   with an intercept   x0 = (y0 − b) / a,  u = s/|a| √(1/m + 1/n + (y0 − ȳ)² / (a² Σ(x − x̄)²))
//   through the origin  x0 = y0 / a,        u = s/|a| √(1/m + y0² / (a² Σx²))
// Nothing for a zero slope or y0 not finite; u is NaN when s is.
struct InversePrediction {
    double x = 0.0;
    double uncertainty = 0.0;
};
std::optional<InversePrediction> PredictX(const LineFit& fit, double y0, int replicates = 1);

// The two-sided 95 % quantile of Student's t with `degreesOfFreedom` (t such
// that P(|T| ≤ t) = 0.95): 12.706 for 1, 2.228 for 10, 1.960 in the limit.
// Exact to the printed digits from a table up to 30, an expansion in 1/ν
// beyond; NaN below 1.
double StudentT95(int degreesOfFreedom);

// A standard uncertainty u with ν degrees of freedom widened to the 95 %
// interval half-width t95(ν) × u; NaN without degrees of freedom.
double Interval95(double standardUncertainty, int degreesOfFreedom);

} // namespace orvane
