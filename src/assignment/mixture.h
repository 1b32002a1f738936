// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two concentrations of a mixture of two absorbing substances, from the
// student's own calibration slopes (Beer–Lambert is additive: at each
// wavelength A = k₁ c₁ + k₂ c₂, with k the slope of a substance's calibration
// line there, its ε times the path).
//
//  - At two wavelengths (the textbook method): the 2 × 2 system
//        | k₁(λ₁) k₂(λ₁) | |c₁|   |A(λ₁)|
//        | k₁(λ₂) k₂(λ₂) | |c₂| = |A(λ₂)|
//    solved exactly; the standard uncertainties propagate those of the
//    absorbances and the slopes (first order).
//  - By classical least squares over a range of the spectrum: c minimises
//    Σ (A − k₁c₁ − k₂c₂)², with the covariance s² (KᵀK)⁻¹, s² = Σ r² / (n − 2).
// Both report the condition number of their system (the 2-norm's, the ratio
// of its largest to its smallest singular value): the larger it is, the more
// alike the two spectra are where they are used, and the less a small error
// in an absorbance leaves the concentrations where they are.

#include <optional>
#include <span>
#include <vector>

namespace orvane {

// Above this condition number the two substances cannot be told apart well
// at the wavelengths chosen: a 1 % error in an absorbance can move a
// concentration by more than 20 %.
inline constexpr double kIllConditioned = 20.0;

struct MixtureSolution {
    double concentration[2]{};
    double uncertainty[2]{}; // standard uncertainties, mol/L
    double condition = 0.0;
    std::vector<double> residuals; // A − K c at each wavelength used
    bool illConditioned() const { return condition > kIllConditioned; }
};

struct SlopeAt {
    double slope = 0.0;       // absorbance per mol/L
    double uncertainty = 0.0; // its standard uncertainty
};

// The two-wavelength solution; nothing when the system is singular or a
// value is not finite.
// slopes[i][j]: substance j at wavelength i; absorbances[i] with its standard
// uncertainty absorbanceUncertainty[i].
std::optional<MixtureSolution> SolveAtTwoWavelengths(const SlopeAt (&slopes)[2][2],
                                                     const double (&absorbances)[2],
                                                     const double (&absorbanceUncertainty)[2]);

// The least-squares solution over n ≥ 3 wavelengths: first[i], second[i] the
// two substances' slopes at wavelength i, absorbances[i] the mixture's.
// Nothing for mismatched lengths, fewer than 3 points, a singular system or
// a value that is not finite.
std::optional<MixtureSolution> SolveByLeastSquares(std::span<const double> first,
                                                   std::span<const double> second,
                                                   std::span<const double> absorbances);

} // namespace orvane
