// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares lines against certified reference results and small cases
// worked by hand in exact fractions.

#include "line_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace orvane {
namespace {

// Relative closeness to a certified value.
void expectClose(double actual, double certified, double relative, const char* what) {
    // The tolerance scales with the certified value, and std::abs keeps it positive for a negative
    // one such as B0: 0.262 × 1e-10 allows about 2.6e-11. A certified value of zero would allow no
    // difference at all.
    EXPECT_NEAR(actual, certified, std::abs(certified) * relative) << what;
}

// NIST StRD "Norris" (calibration of ozone monitors): 36 (x, y) pairs and the
// certified results of y = B0 + B1 x.
TEST(LineFitReference, NorrisMatchesCertifiedValues) {
    const std::vector<double> y{0.1,   338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1,
                                778.9, 559.2, 0.3,   0.1,   778.1, 668.8, 339.3, 448.9, 10.8,
                                557.7, 228.3, 998.0, 888.8, 119.6, 0.3,   0.6,   557.6, 339.3,
                                888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2};
    // Pairs match by position, so x[0] = 0.2 belongs to y[0] = 0.1. FitLine takes x first although
    // y is listed first here; swapping the two would still compile and would fit the inverse line.
    const std::vector<double> x{0.2,   337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6,
                                777.0, 558.2, 0.4,   0.6,   775.5, 666.9, 338.0, 447.5, 11.6,
                                556.0, 228.1, 995.8, 887.6, 120.2, 0.3,   0.3,   556.8, 339.1,
                                887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5};
    const auto fit = FitLine(x, y, false);
    ASSERT_TRUE(fit);
    expectClose(fit->intercept, -0.262323073774029, 1e-10, "B0");
    expectClose(fit->interceptError, 0.232818234301152, 1e-10, "sd B0");
    expectClose(fit->slope, 1.00211681802045, 1e-12, "B1");
    expectClose(fit->slopeError, 0.429796848199937e-03, 1e-10, "sd B1");
    expectClose(fit->residualSd, 0.884796396144373, 1e-10, "residual sd");
    // 1 − R² is only about 6.25e-6 here, so a looser tolerance would say little about the
    // residuals; 1e-13 still holds that small difference to about 2 parts in 1e8.
    expectClose(fit->rSquared, 0.999993745883712, 1e-13, "R squared");
    EXPECT_EQ(fit->degreesOfFreedom(), 34);
}

// NIST StRD "NoInt1" and "NoInt2": y = B1 x through the origin, where codes
// that use the centred R² report nonsense.
struct OriginReference {
    const char* name;
    std::vector<double> x;
    std::vector<double> y;
    double slope;
    double slopeSd;
    // With one coefficient the squared residuals are divided by n − 1. For NoInt2, SSE = 41 −
    // 56²/77 = 3/11, and √((3/11)/2) = 0.36927.
    double residualSd;
    // Taken against Σy², not against the spread about the mean: NoInt2 gives 1 − (3/11)/41 =
    // 0.99335, where the centred form would give 1 − (3/11)/(2/3) = 0.591.
    double rSquared;
};

class LineFitOriginReference : public ::testing::TestWithParam<OriginReference> {};

TEST_P(LineFitOriginReference, MatchesCertifiedValues) {
    const OriginReference& r = GetParam();
    const auto fit = FitLine(r.x, r.y, true);
    ASSERT_TRUE(fit);
    expectClose(fit->slope, r.slope, 1e-12, "B1");
    expectClose(fit->slopeError, r.slopeSd, 1e-10, "sd B1");
    expectClose(fit->residualSd, r.residualSd, 1e-10, "residual sd");
    expectClose(fit->rSquared, r.rSquared, 1e-12, "R squared");
    EXPECT_EQ(fit->intercept, 0.0);
    EXPECT_EQ(fit->interceptError, 0.0);
}

// Both ends are included: range(60, 70) gives 11 values, as many as the range(130, 140) it is
// paired with. This relies on whole-number steps, which a double holds exactly; fractional ones
// could miss the last value.
std::vector<double> range(double from, double to) {
    std::vector<double> v;
    for (double x = from; x <= to; x += 1.0)
        v.push_back(x);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Nist, LineFitOriginReference,
                         ::testing::Values(OriginReference{"NoInt1", range(60, 70), range(130, 140),
                                                           2.07438016528926, 0.165289256198347e-01,
                                                           3.56753034006338, 0.999365492298663},
                                           OriginReference{"NoInt2",
                                                           {4, 5, 6},
                                                           {3, 4, 4},
                                                           0.727272727272727,
                                                           0.420827318078432e-01,
                                                           0.369274472937998,
                                                           0.993348115299335}),
                         [](const auto& info) { return std::string(info.param.name); });

// Points (0, 0), (1, 1), (2, 3) worked by hand:
//   with an intercept: x̄ = 1, ȳ = 4/3, Sxx = 2, Sxy = 3, a = 3/2, b = −1/6,
//     residuals 1/6, −1/3, 1/6, SSE = 1/6, s² = 1/6 (1 degree of freedom),
//     se(a) = √(s²/Sxx) = √(1/12), se(b) = √(s² (1/3 + 1/2)) = √5 / 6,
//     Syy = 14/3, R² = 1 − (1/6)/(14/3) = 27/28;
//   through the origin: Σx² = 5, Σxy = 7, a = 7/5, residuals 0, −2/5, 1/5,
//     SSE = 1/5, s² = 1/10, se(a) = √(1/50), R² = 1 − (1/5)/10 = 49/50.
TEST(LineFitByHand, ThreePointsWithIntercept) {
    const std::vector<double> x{0, 1, 2};
    const std::vector<double> y{0, 1, 3};
    const auto fit = FitLine(x, y, false);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, 1.5, 1e-15);
    EXPECT_NEAR(fit->intercept, -1.0 / 6.0, 1e-15);
    EXPECT_NEAR(fit->slopeError, std::sqrt(1.0 / 12.0), 1e-15);
    EXPECT_NEAR(fit->interceptError, std::sqrt(5.0) / 6.0, 1e-15);
    EXPECT_NEAR(fit->rSquared, 27.0 / 28.0, 1e-15);
    ASSERT_EQ(fit->residuals.size(), 3u);
    EXPECT_NEAR(fit->residuals[0], 1.0 / 6.0, 1e-15);
    EXPECT_NEAR(fit->residuals[1], -1.0 / 3.0, 1e-15);
    EXPECT_NEAR(fit->residuals[2], 1.0 / 6.0, 1e-15);
}

TEST(LineFitByHand, ThreePointsThroughOrigin) {
    const std::vector<double> x{0, 1, 2};
    const std::vector<double> y{0, 1, 3};
    const auto fit = FitLine(x, y, true);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, 1.4, 1e-15);
    EXPECT_NEAR(fit->slopeError, std::sqrt(1.0 / 50.0), 1e-15);
    EXPECT_NEAR(fit->rSquared, 49.0 / 50.0, 1e-15);
    ASSERT_EQ(fit->residuals.size(), 3u);
    // The residual at x = 0 is y itself whatever the slope, so only the other two say anything
    // about the fit.
    EXPECT_NEAR(fit->residuals[1], -0.4, 1e-15);
    EXPECT_NEAR(fit->residuals[2], 0.2, 1e-15);
}

// A line through as many points as coefficients fits exactly but has no
// degrees of freedom left: the slope stands, its uncertainty is unknown.
TEST(LineFitByHand, NoDegreesOfFreedomLeavesErrorsUnknown) {
    const std::vector<double> x{1, 3};
    const std::vector<double> y{2, 6};
    const auto withIntercept = FitLine(x, y, false);
    ASSERT_TRUE(withIntercept);
    EXPECT_DOUBLE_EQ(withIntercept->slope, 2.0);
    // NaN and not zero: a zero would claim a perfectly known slope, while NaN carries through
    // later arithmetic.
    EXPECT_TRUE(std::isnan(withIntercept->slopeError));
    EXPECT_TRUE(std::isnan(withIntercept->interceptError));

    const auto origin = FitLine(std::vector<double>{2}, std::vector<double>{5}, true);
    ASSERT_TRUE(origin);
    EXPECT_DOUBLE_EQ(origin->slope, 2.5);
    EXPECT_TRUE(std::isnan(origin->slopeError));
    // Either outcome passes, no prediction at all or one whose uncertainty is not finite. The &&
    // tests the optional first, so an empty one is not dereferenced.
    EXPECT_FALSE(PredictX(*origin, 1.0) && std::isfinite(PredictX(*origin, 1.0)->uncertainty));
}

struct UnfittableCase {
    const char* name;
    std::vector<double> x;
    std::vector<double> y;
    bool throughOrigin;
};

class LineFitRefuses : public ::testing::TestWithParam<UnfittableCase> {};

TEST_P(LineFitRefuses, GivesNothing) {
    const UnfittableCase& c = GetParam();
    EXPECT_FALSE(FitLine(c.x, c.y, c.throughOrigin));
}

// SameX leaves Sxx = 0 and AllZeroXOrigin leaves Σx² = 0, so the slope would need a division by
// zero. OnePoint is refused because it asks for an intercept too; through the origin a single
// point does fit, as (2, 5) does above. The last two cases put a non-finite value in x and in y in
// turn.
INSTANTIATE_TEST_SUITE_P(Cases, LineFitRefuses,
                         ::testing::Values(UnfittableCase{"NoPoints", {}, {}, false},
                                           UnfittableCase{"NoPointsOrigin", {}, {}, true},
                                           UnfittableCase{"OnePoint", {1}, {1}, false},
                                           UnfittableCase{"SameX", {2, 2, 2}, {1, 2, 3}, false},
                                           UnfittableCase{"AllZeroXOrigin", {0, 0}, {1, 2}, true},
                                           UnfittableCase{"LengthsDiffer", {1, 2, 3}, {1, 2}, false},
                                           UnfittableCase{"NotANumber", {1, 2, NAN}, {1, 2, 3}, false},
                                           UnfittableCase{"Infinite", {1, 2, 3}, {1, INFINITY, 3}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Inverse prediction on the hand-worked points at y0 = 2:
//   with an intercept x0 = (2 + 1/6) / (3/2) = 13/9,
//     u = (s/a) √(1 + 1/3 + (2 − 4/3)² / (9/4 × 2)) = √(1/6) / 1.5 × √(116/81);
//   through the origin x0 = 2 / (7/5) = 10/7,
//     u = (s/a) √(1 + 4 / (49/25 × 5)) = √(1/10) / 1.4 × √(1 + 20/49).
TEST(InversePrediction, HandWorkedBothLines) {
    const std::vector<double> x{0, 1, 2};
    const std::vector<double> y{0, 1, 3};
    const auto p = PredictX(*FitLine(x, y, false), 2.0);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 13.0 / 9.0, 1e-14);
    // Under the root, 1 stands for the single reading of the unknown, 1/3 for the three
    // calibration points, and the last term for the distance from their centre: (4/9)/(9/2) =
    // 8/81, in total 116/81.
    EXPECT_NEAR(p->uncertainty, std::sqrt(1.0 / 6.0) / 1.5 * std::sqrt(116.0 / 81.0), 1e-14);

    const auto q = PredictX(*FitLine(x, y, true), 2.0);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 10.0 / 7.0, 1e-14);
    EXPECT_NEAR(q->uncertainty, std::sqrt(0.1) / 1.4 * std::sqrt(1.0 + 20.0 / 49.0), 1e-14);
}

// The uncertainty is least at the centre of the calibration and grows away
// from it; more replicate readings of the unknown shrink it.
TEST(InversePrediction, UncertaintyGrowsAwayFromTheCentreAndShrinksWithReplicates) {
    // The points must scatter: on an exact line the residual deviation would be zero or mere
    // rounding noise, and the strict comparisons below would mean nothing.
    const std::vector<double> x{1, 2, 3, 4, 5};
    const std::vector<double> y{1.1, 1.9, 3.2, 3.9, 5.1};
    const LineFit fit = *FitLine(x, y, false);
    const double atCentre = PredictX(fit, fit.meanY)->uncertainty;
    // The slope is 1 and Sxx is 10, so at the centre the sum under the root is 1 + 1/5 = 1.2; a
    // response 2 higher or lower adds 2²/10, giving 1.6.
    EXPECT_LT(atCentre, PredictX(fit, fit.meanY + 2.0)->uncertainty);
    EXPECT_LT(atCentre, PredictX(fit, fit.meanY - 2.0)->uncertainty);
    // Four replicates turn the leading 1 into 1/4, so 1.2 falls to 0.45 and the uncertainty to
    // about 61 % of its value.
    EXPECT_LT(PredictX(fit, fit.meanY, 4)->uncertainty, atCentre);
}

TEST(InversePrediction, RefusesAFlatLineOrAnUnreadableResponse) {
    // Level readings still make a valid fit, with slope 0, so the refusal falls to PredictX. The
    // response 2.0 lies on the line itself, where any x would answer and dividing by the slope
    // gives no result.
    const LineFit flat = *FitLine(std::vector<double>{1, 2, 3}, std::vector<double>{2, 2, 2}, false);
    EXPECT_FALSE(PredictX(flat, 2.0));
    const LineFit fit = *FitLine(std::vector<double>{1, 2, 3}, std::vector<double>{1, 2, 3}, false);
    EXPECT_FALSE(PredictX(fit, NAN));
    EXPECT_FALSE(PredictX(fit, 1.0, 0));
}

// Two-sided 95 % quantiles of Student's t as printed tables give them.
struct TQuantile {
    int dof;
    double t;
};
class StudentT : public ::testing::TestWithParam<TQuantile> {};
TEST_P(StudentT, MatchesThePrintedTable) {
    // Rounding to four decimals can shift a printed value by at most 5e-5.
    EXPECT_NEAR(StudentT95(GetParam().dof), GetParam().t, 5e-5);
    // The interval is the standard error times the quantile, so an error of 2.0 doubles the
    // table's rounding to 1e-4.
    EXPECT_NEAR(Interval95(2.0, GetParam().dof), 2.0 * GetParam().t, 1e-4);
}
INSTANTIATE_TEST_SUITE_P(Table, StudentT,
                         ::testing::Values(TQuantile{1, 12.7062}, TQuantile{2, 4.3027}, TQuantile{5, 2.5706},
                                           TQuantile{10, 2.2281}, TQuantile{30, 2.0423},
                                           TQuantile{31, 2.0395}, TQuantile{40, 2.0211},
                                           TQuantile{60, 2.0003}, TQuantile{120, 1.9799},
                                           TQuantile{100000, 1.9600}));

TEST(StudentTWithoutDegreesOfFreedom, IsNotANumber) {
    EXPECT_TRUE(std::isnan(StudentT95(0)));
    // The error passed in is an ordinary 1.0, so the NaN can come only from the degrees of
    // freedom.
    EXPECT_TRUE(std::isnan(Interval95(1.0, -1)));
}

} // namespace
} // namespace orvane
