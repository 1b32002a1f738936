// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(Random, UniformIsDrawTimesTwoToTheMinus32AndStaysBelowOne) {
    SetRandomSource(
        std::make_unique<ScriptedRandomSource>(std::vector<std::uint32_t>{0u, 0x80000000u, 0xFFFFFFFFu}));
    EXPECT_EQ(RandomUniform(), 0.0);
    EXPECT_EQ(RandomUniform(), 0.5);
    const double top = RandomUniform();
    EXPECT_LT(top, 1.0);
    EXPECT_EQ(top, 4294967295.0 / 4294967296.0);
}

TEST(Random, DrawForUniformGivesBackTheUniform) {
    for (double u : {0.0, 0.125, 0.5, 0.75, 0.999}) {
        SetRandomSource(
            std::make_unique<ScriptedRandomSource>(std::vector<std::uint32_t>{drawForUniform(u)}));
        EXPECT_NEAR(RandomUniform(), u, 1.0 / 4294967296.0);
    }
}

TEST(Random, SameSeedSameSequence) {
    SeedRandom(42);
    const double a = RandomUniform(), b = RandomUniform();
    SeedRandom(42);
    EXPECT_EQ(RandomUniform(), a);
    EXPECT_EQ(RandomUniform(), b);
}

} // namespace
} // namespace orvane
