// SPDX-License-Identifier: GPL-3.0-or-later
#include "password.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PasswordCheckValue, IsSaltedPrintableAndNeverTheClearText) {
    const std::string a = MakePasswordCheckValue("tulip");
    const std::string b = MakePasswordCheckValue("tulip");
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.substr(0, 4), "$a2$");
    EXPECT_NE(a, b) << "two check values of one password must differ by their salt";
    EXPECT_EQ(a.find("tulip"), std::string::npos);
    for (char c : a)
        EXPECT_TRUE(c >= 0x21 && c <= 0x7E) << "not printable: " << int(c);
    EXPECT_TRUE(IsPasswordCheckValue(a));
    EXPECT_TRUE(MakePasswordCheckValue("").empty());
}

struct LoginCase {
    const char* name;
    std::string stored;
    const char* typed;
    bool accepted;
};

class PasswordLogin : public ::testing::TestWithParam<LoginCase> {};

TEST_P(PasswordLogin, FollowsTheLoginRule) {
    EXPECT_EQ(PasswordAccepted(GetParam().stored, GetParam().typed), GetParam().accepted);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordLogin,
    ::testing::Values(LoginCase{"EmptyFieldEmptyTyped", "", "", true},
                      LoginCase{"EmptyFieldAnyTyped", "", "x", false},
                      LoginCase{"DigestRightPassword", MakePasswordCheckValue("tulip"), "tulip", true},
                      LoginCase{"DigestWrongPassword", MakePasswordCheckValue("tulip"), "Tulip", false},
                      LoginCase{"DigestEmptyTyped", MakePasswordCheckValue("tulip"), "", false},
                      LoginCase{"DigestTypedIsTheCheckValue", "$a2$AAAAAAAAAAAAAAAAAAAAAAAAAAAA", "$a2$AAAAAAAAAAAAAAAAAAAAAAAAAAAA", false},
                      LoginCase{"PlainTextEqual", "oldpass", "oldpass", true},
                      LoginCase{"PlainTextDiffers", "oldpass", "oldpass ", false},
                      // Only the first 32 bytes count, as the file stores them.
                      LoginCase{"LongPasswordCutAt32", MakePasswordCheckValue(std::string(40, 'p')), "pppppppppppppppppppppppppppppppp", true},
                      // A character across the 32nd byte is left out whole, on both sides.
                      LoginCase{"LongNonAsciiTypedWhole", MakePasswordCheckValue("a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"),
                                "a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", true},
                      LoginCase{"LongNonAsciiTypedAsShown", MakePasswordCheckValue("a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"),
                                "a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", true}),
    [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SettingsPassword, VerifiesOnlyTheRightPassword) {
    const std::string hash = HashSettingsPassword("s3cret");
    EXPECT_EQ(hash.find("s3cret"), std::string::npos);
    EXPECT_TRUE(VerifySettingsPassword(hash, "s3cret"));
    EXPECT_FALSE(VerifySettingsPassword(hash, "s3cret!"));
    EXPECT_FALSE(VerifySettingsPassword("", "s3cret"));
}

} // namespace
} // namespace orvane
