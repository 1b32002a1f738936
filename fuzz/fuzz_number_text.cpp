// The number texts of the edits and the report: parsing never fails loudly,
// accepts only finite numbers, and formatting any float gives its fixed shape.

#include "numbertext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace orvane;

namespace {
void check(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    int whole = 0;
    if (ParseInteger(text, whole))
        check(FormatInteger(whole).size() <= 11);

    double real = 0.0;
    if (ParseReal(text, real)) {
        check(std::isfinite(real));
        const std::string fixed = FormatFixed(real, 1, 5);
        check(fixed.size() >= 5);
    }

    if (size >= 4) {
        float value;
        std::memcpy(&value, data, 4);
        const std::string exponent = FormatExponent(value);
        check(exponent.size() == 16);
        if (std::isfinite(value)) {
            check(exponent[2] == '.' && exponent[12] == 'E');
            // The text reads back within half a unit of its tenth digit.
            const double back = std::strtod(exponent.c_str(), nullptr);
            const double v = static_cast<double>(value);
            check(std::fabs(back - v) <= std::fabs(v) * 5.000001e-10 + 1e-300);
        }
        if (std::isfinite(value) && std::fabs(value) < 1e15f) {
            const std::string fixed = FormatFixed(value, 4, 6);
            check(fixed.size() >= 6);
        }
    }
    return 0;
}
