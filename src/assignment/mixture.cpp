// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixture.h"

#include <cmath>

namespace orvane {

namespace {

// The 2-norm condition number of the symmetric positive matrix [[a, b], [b, d]]
// of KᵀK is its eigenvalue ratio; K's own is the square root of that.
double conditionOfNormal(double a, double b, double d) {
    const double mean = (a + d) / 2;
    const double spread = std::sqrt(((a - d) / 2) * ((a - d) / 2) + b * b);
    const double smallest = mean - spread;
    if (!(smallest > 0.0))
        return INFINITY;
    return std::sqrt((mean + spread) / smallest);
}

bool finite(std::span<const double> values) {
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

std::optional<MixtureSolution> SolveAtTwoWavelengths(const SlopeAt (&k)[2][2], const double (&a)[2],
                                                     const double (&ua)[2]) {
    const double det = k[0][0].slope * k[1][1].slope - k[0][1].slope * k[1][0].slope;
    if (!std::isfinite(det) || det == 0.0 || !std::isfinite(a[0]) || !std::isfinite(a[1]))
        return std::nullopt;
    // K⁻¹
    const double inv[2][2] = {{k[1][1].slope / det, -k[0][1].slope / det},
                              {-k[1][0].slope / det, k[0][0].slope / det}};
    MixtureSolution s;
    for (int m = 0; m < 2; ++m)
        s.concentration[m] = inv[m][0] * a[0] + inv[m][1] * a[1];
    // ∂c/∂A_i = K⁻¹[m][i]; ∂c/∂K_ij = −K⁻¹[m][i] c_j.
    for (int m = 0; m < 2; ++m) {
        double variance = 0.0;
        for (int i = 0; i < 2; ++i) {
            variance += inv[m][i] * inv[m][i] * ua[i] * ua[i];
            for (int j = 0; j < 2; ++j)
                variance += inv[m][i] * inv[m][i] * s.concentration[j] * s.concentration[j] *
                            k[i][j].uncertainty * k[i][j].uncertainty;
        }
        s.uncertainty[m] = std::sqrt(variance);
    }
    const double n00 = k[0][0].slope * k[0][0].slope + k[1][0].slope * k[1][0].slope;
    const double n01 = k[0][0].slope * k[0][1].slope + k[1][0].slope * k[1][1].slope;
    const double n11 = k[0][1].slope * k[0][1].slope + k[1][1].slope * k[1][1].slope;
    s.condition = conditionOfNormal(n00, n01, n11);
    s.residuals = {0.0, 0.0};
    return s;
}

std::optional<MixtureSolution> SolveByLeastSquares(std::span<const double> first,
                                                   std::span<const double> second,
                                                   std::span<const double> absorbances) {
    const std::size_t n = absorbances.size();
    if (first.size() != n || second.size() != n || n < 3 || !finite(first) || !finite(second) ||
        !finite(absorbances))
        return std::nullopt;
    double n00 = 0, n01 = 0, n11 = 0, b0 = 0, b1 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        n00 += first[i] * first[i];
        n01 += first[i] * second[i];
        n11 += second[i] * second[i];
        b0 += first[i] * absorbances[i];
        b1 += second[i] * absorbances[i];
    }
    const double det = n00 * n11 - n01 * n01;
    if (!(det > 0.0) || !std::isfinite(det))
        return std::nullopt;
    MixtureSolution s;
    s.concentration[0] = (n11 * b0 - n01 * b1) / det;
    s.concentration[1] = (n00 * b1 - n01 * b0) / det;
    double sse = 0.0;
    s.residuals.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double r = absorbances[i] - first[i] * s.concentration[0] - second[i] * s.concentration[1];
        s.residuals.push_back(r);
        sse += r * r;
    }
    const double variance = sse / static_cast<double>(n - 2);
    s.uncertainty[0] = std::sqrt(variance * n11 / det);
    s.uncertainty[1] = std::sqrt(variance * n00 / det);
    s.condition = conditionOfNormal(n00, n01, n11);
    return s;
}

} // namespace orvane
