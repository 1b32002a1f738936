// SPDX-License-Identifier: GPL-3.0-or-later
// A text closed by its checksum reads back only as it was written.
#include "closed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(ClosedText, ReadsBackItsBody) {
    const std::string body = "Orvane 3 companion 1\nsession CHEM-01\n";
    const std::string closed = ClosedText(body);
    EXPECT_EQ(closed.substr(body.size(), 4), "end ");
    EXPECT_EQ(closed.size(), body.size() + 21);
    EXPECT_EQ(ClosedTextBody(closed), std::optional<std::string_view>(body));
    EXPECT_EQ(ClosedTextBody(ClosedText("")), std::optional<std::string_view>(""));
}

struct Damage {
    const char* name;
    std::string (*apply)(std::string);
};

class DamagedText : public ::testing::TestWithParam<Damage> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedText,
    ::testing::Values(Damage{"OneByteChanged", [](std::string t) { return t.replace(10, 1, "X"); }},
                      Damage{"CutShort", [](std::string t) { return t.substr(0, t.size() - 1); }},
                      Damage{"LineAdded", [](std::string t) { return t + "more\n"; }},
                      Damage{"LineRemoved", [](std::string t) { return t.erase(0, t.find('\n') + 1); }},
                      Damage{"Empty", [](std::string) { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedText, IsNoBody) {
    const std::string closed = ClosedText("Orvane 3 assignment 1\nsession CHEM-01\nnumber 2\n");
    EXPECT_FALSE(ClosedTextBody(GetParam().apply(closed)));
}

} // namespace
} // namespace orvane
