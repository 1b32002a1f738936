// SPDX-License-Identifier: GPL-3.0-or-later
// Band model of the spectral library; see spectral_bands.txt for the
// description it reads and what each keyword means.
#include "spectra_generator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace orvane::spectra {
namespace {

constexpr double kLn2 = 0.693147180559945309417;
constexpr int kWindow = 20;                         // +-10 nm in grid steps: "stands out within +-10 nm"
constexpr double kSechScale = 0.881373587019543025; // acosh(sqrt 2): sech^2 is 1/2 at r = 1
constexpr double kStandOutShare = 0.15;             // a band that reaches 15 % of the row's strongest value

double NmOfIndex(int k) {
    return 200.0 + 0.5 * k;
}
int IndexOfNm(double nm) {
    return static_cast<int>(std::lround((nm - 200.0) * 2.0));
}
double Wavenumber(double nm) {
    return 1.0e7 / nm;
} // cm^-1

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

std::string Format(const char* pattern, double a, double b = 0.0, double c = 0.0, double d = 0.0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

// ---------------------------------------------------------------------------
// Deterministic irregularity: a hash of (row, grid index, stream), never a
// time-seeded generator, so every run gives the same tables.

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

double Uniform(int row, int k, int stream) {
    const std::uint64_t key = (static_cast<std::uint64_t>(row) << 40) ^
                              (static_cast<std::uint64_t>(stream) << 32) ^ static_cast<std::uint32_t>(k);
    return static_cast<double>(Mix(key) >> 11) * 0x1.0p-53;
}

double Signed(int row, int k, int stream) {
    return 2.0 * Uniform(row, k, stream) - 1.0;
}

// Noise that wanders over a few nm: cosine interpolation between random knots.
double Wander(int row, int k, int knotSpacing) {
    const int knot = k / knotSpacing;
    const double t = static_cast<double>(k % knotSpacing) / knotSpacing;
    const double blend = 0.5 - 0.5 * std::cos(t * 3.14159265358979323846);
    return (1.0 - blend) * Signed(row, knot, 3) + blend * Signed(row, knot + 1, 3);
}

// ---------------------------------------------------------------------------
// Reading the description.

struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

std::vector<SourceLine> SplitLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        ++number;
        SourceLine line{number, {}};
        std::string word;
        bool quoted = false;
        bool inWord = false;
        for (char c : raw) {
            if (quoted) {
                if (c == '"')
                    quoted = false;
                else
                    word += c;
                continue;
            }
            if (c == '#')
                break;
            if (c == '"') {
                quoted = true;
                inWord = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord)
                    line.words.push_back(word);
                word.clear();
                inWord = false;
            } else {
                word += c;
                inWord = true;
            }
        }
        if (inWord)
            line.words.push_back(word);
        if (!line.words.empty())
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::optional<double> Number(const std::string& word) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Decimals written in a tabled value ("7.3" has one): the rounding it claims.
int DecimalsOf(const std::string& word) {
    const auto dot = word.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(word.size() - dot - 1);
}

struct Tabled {
    double value = 0.0;
    int decimals = 0;
    bool matches(float v) const {
        const double scale = std::pow(10.0, decimals);
        return std::round(static_cast<double>(v) * scale) == std::round(value * scale);
    }
};

enum class BandKind { Height, Peak, Value, Plateau };

struct Band {
    double nm = 0.0;         // nominal centre
    double widthCm = 2000.0; // full width at half maximum, cm^-1
    double skew = 1.0;       // short-wavelength half width over long-wavelength half width
    double power = 2.0;      // 2 Gaussian; larger is flatter on top
    double wing = 0.25;      // share of the sech^2 profile that gives the band real wings
    double splitCm = 0.0;    // a band of two equal halves this far apart (a broad flat top)
    BandKind kind = BandKind::Height;
    Tabled amount;       // height, or the value the row must have
    double fromNm = 0.0; // Value: where; Plateau: the flat range
    double toNm = 0.0;
    double centreCm = 0.0; // working centre, moved so the maximum lands on the grid point
    double amplitude = 0.0;

    double targetNm() const {
        switch (kind) {
        case BandKind::Value:
            return fromNm;
        case BandKind::Plateau:
            return 0.5 * (fromNm + toNm);
        default:
            return nm;
        }
    }
    bool isTarget() const { return kind != BandKind::Height; }
    bool isMaximum() const { return kind == BandKind::Peak || kind == BandKind::Plateau; }

    double shape(double lambdaNm) const {
        const double x = Wavenumber(lambdaNm) - centreCm;
        if (splitCm > 0.0)
            return 0.5 * (profile(x - 0.5 * splitCm) + profile(x + 0.5 * splitCm));
        return profile(x);
    }

    // x in cm^-1 from the centre, positive toward short wavelengths.
    double profile(double x) const {
        const double redHalf = widthCm / (1.0 + skew);
        const double half = x > 0.0 ? redHalf * skew : redHalf;
        const double r = std::fabs(x) / half;
        const double p = power == 2.0 ? r * r : std::pow(r, power);
        // sech^2 of the same half width: exponential wings fill the valleys
        // between bands the way measured spectra show them.
        const double sech = 1.0 / std::cosh(kSechScale * r);
        return (1.0 - wing) * std::exp(-kLn2 * p) + wing * sech * sech;
    }
};

struct AbsorptivitySpec {
    int number = 0;
    std::string name;
    std::string source; // where the row's values come from (required in an edition)
    double fromNm = 200.0;
    double toNm = 800.0;
    double tail = 0.0;     // level of the irregular weak tail, L mol^-1 cm^-1
    double ripple = 0.006; // share of the value the weak parts ripple by
    std::optional<double> strongestNm;
    Tabled strongest;
    std::vector<Band> bands;
};

struct Anchor {
    double nm = 0.0;
    double value = 0.0;
};

struct SolventSpec {
    int number = 0;
    std::string name;
    double loss = 0.0; // the part every wavelength shares; the rest is interpolated in log
    std::optional<double> clip;
    std::vector<Anchor> points;
};

struct LampLine {
    double nm = 0.0;
    double widthNm = 0.0;
    double peak = 0.0;
};

struct SumRequirement {
    double nm = 0.0;
    double low = 0.0;
    double high = 0.0;
};

struct LampSpec {
    std::string name;
    std::string source; // an edition's lamp: where its lines come from
    std::optional<Anchor> flat;
    std::vector<Anchor> points;
    std::vector<LampLine> lines;
    std::optional<Anchor> sumMinimum;
    std::optional<Anchor> sumMaximum;
    std::vector<SumRequirement> sums;
};

struct Description {
    std::vector<AbsorptivitySpec> absorptivity;
    std::vector<SolventSpec> solvents;
    std::optional<LampSpec> ultraviolet;
    std::optional<LampSpec> visible;
};

class Parser {
public:
    explicit Parser(std::vector<std::string>& problems) : m_problems(problems) {}

    Description parse(std::string_view text) {
        Description description;
        const auto lines = SplitLines(text);
        std::size_t i = 0;
        while (i < lines.size()) {
            const SourceLine& head = lines[i];
            const std::string& keyword = head.words[0];
            std::size_t end = i + 1;
            while (end < lines.size() && lines[end].words[0] != "end")
                ++end;
            if (end == lines.size()) {
                fail(head, "block has no 'end'");
                break;
            }
            std::vector<SourceLine> body(lines.begin() + static_cast<long>(i) + 1,
                                         lines.begin() + static_cast<long>(end));
            if (keyword == "absorptivity")
                description.absorptivity.push_back(absorptivity(head, body));
            else if (keyword == "solvent")
                description.solvents.push_back(solvent(head, body));
            else if (keyword == "lamp" && head.words.size() == 2 && head.words[1] == "ultraviolet")
                description.ultraviolet = lamp(head, body);
            else if (keyword == "lamp" && head.words.size() == 2 && head.words[1] == "visible")
                description.visible = lamp(head, body);
            else
                fail(head, "unknown block '" + keyword + "'");
            i = end + 1;
        }
        return description;
    }

private:
    std::vector<std::string>& m_problems;

    void fail(const SourceLine& line, const std::string& what) {
        m_problems.push_back("line " + std::to_string(line.number) + ": " + what);
    }

    double number(const SourceLine& line, std::size_t at) {
        if (at >= line.words.size()) {
            fail(line, "a number is missing");
            return 0.0;
        }
        const auto value = Number(line.words[at]);
        if (!value) {
            fail(line, "'" + line.words[at] + "' is not a number");
            return 0.0;
        }
        return *value;
    }

    // A wavelength that must be a grid point.
    double gridNm(const SourceLine& line, std::size_t at) {
        const double nm = number(line, at);
        if (nm < 200.0 || nm > 800.0 || (nm - 200.0) * 2.0 != std::round((nm - 200.0) * 2.0))
            fail(line,
                 "wavelength " + (at < line.words.size() ? line.words[at] : "") + " is not a grid point");
        return nm;
    }

    Tabled tabled(const SourceLine& line, std::size_t at) {
        return {number(line, at), at < line.words.size() ? DecimalsOf(line.words[at]) : 0};
    }

    AbsorptivitySpec absorptivity(const SourceLine& head, const std::vector<SourceLine>& body) {
        AbsorptivitySpec spec;
        if (head.words.size() != 3)
            fail(head, "expected: absorptivity <number> \"<name>\"");
        spec.number = static_cast<int>(number(head, 1));
        spec.name = head.words.size() > 2 ? head.words[2] : "";
        for (const auto& line : body) {
            const std::string& key = line.words[0];
            if (key == "range") {
                spec.fromNm = gridNm(line, 1);
                spec.toNm = gridNm(line, 2);
                if (spec.fromNm >= spec.toNm)
                    fail(line, "the range must rise");
            } else if (key == "tail") {
                spec.tail = number(line, 1);
            } else if (key == "ripple") {
                spec.ripple = number(line, 1);
                if (spec.ripple < 0.0 || spec.ripple > 0.1)
                    fail(line, "a ripple is a share within 0..0.1");
            } else if (key == "source") {
                if (line.words.size() != 2 || line.words[1].empty())
                    fail(line, "expected: source \"<where the values come from>\"");
                else
                    spec.source = line.words[1];
            } else if (key == "strongest") {
                spec.strongestNm = gridNm(line, 1);
                spec.strongest = tabled(line, 2);
            } else if (key == "band") {
                spec.bands.push_back(band(line));
            } else {
                fail(line, "unknown keyword '" + key + "'");
            }
        }
        return spec;
    }

    Band band(const SourceLine& line) {
        Band b;
        b.nm = number(line, 1);
        bool amountGiven = false;
        for (std::size_t at = 2; at < line.words.size(); ++at) {
            const std::string& key = line.words[at];
            if (key == "width") {
                b.widthCm = number(line, ++at);
            } else if (key == "skew") {
                b.skew = number(line, ++at);
            } else if (key == "power") {
                b.power = number(line, ++at);
            } else if (key == "wing") {
                b.wing = number(line, ++at);
            } else if (key == "split") {
                b.splitCm = number(line, ++at);
            } else if (key == "height") {
                b.kind = BandKind::Height;
                b.amount = tabled(line, ++at);
                amountGiven = true;
            } else if (key == "peak") {
                b.kind = BandKind::Peak;
                gridNm(line, 1);
                b.amount = tabled(line, ++at);
                amountGiven = true;
            } else if (key == "value") {
                b.kind = BandKind::Value;
                b.fromNm = gridNm(line, ++at);
                b.amount = tabled(line, ++at);
                amountGiven = true;
            } else if (key == "plateau") {
                b.kind = BandKind::Plateau;
                b.fromNm = gridNm(line, ++at);
                b.toNm = gridNm(line, ++at);
                b.amount = tabled(line, ++at);
                amountGiven = true;
            } else {
                fail(line, "unknown band keyword '" + key + "'");
            }
        }
        if (!amountGiven)
            fail(line, "a band needs height, peak, value or plateau");
        if (b.nm <= 0.0)
            fail(line, "a band's centre must be a positive wavelength");
        if (b.widthCm <= 0.0 || b.skew <= 0.0 || b.power < 1.0 || b.wing < 0.0 || b.wing > 1.0)
            fail(line, "band width and skew must be positive, power at least 1, wing within 0..1");
        b.centreCm = Wavenumber(b.nm);
        b.amplitude = b.kind == BandKind::Height ? b.amount.value : 0.0;
        return b;
    }

    std::vector<Anchor> anchors(const SourceLine& line, std::vector<Anchor> list) {
        list.push_back({gridNm(line, 1), number(line, 2)});
        if (list.size() > 1 && list[list.size() - 2].nm >= list.back().nm)
            fail(line, "points must rise in wavelength");
        if (list.back().value <= 0.0)
            fail(line, "a point's value must be positive");
        return list;
    }

    SolventSpec solvent(const SourceLine& head, const std::vector<SourceLine>& body) {
        SolventSpec spec;
        if (head.words.size() != 3)
            fail(head, "expected: solvent <number> \"<name>\"");
        spec.number = static_cast<int>(number(head, 1));
        spec.name = head.words.size() > 2 ? head.words[2] : "";
        for (const auto& line : body) {
            const std::string& key = line.words[0];
            if (key == "loss")
                spec.loss = number(line, 1);
            else if (key == "clip")
                spec.clip = number(line, 1);
            else if (key == "point")
                spec.points = anchors(line, std::move(spec.points));
            else
                fail(line, "unknown keyword '" + key + "'");
        }
        return spec;
    }

    LampSpec lamp(const SourceLine& head, const std::vector<SourceLine>& body) {
        LampSpec spec;
        spec.name = head.words[1] == "ultraviolet" ? "Ultraviolet" : "Visible";
        for (const auto& line : body) {
            const std::string& key = line.words[0];
            if (key == "point") {
                spec.points = anchors(line, std::move(spec.points));
            } else if (key == "flat") {
                spec.flat = Anchor{gridNm(line, 1), number(line, 2)};
            } else if (key == "line") {
                LampLine l;
                l.nm = gridNm(line, 1);
                for (std::size_t at = 2; at + 1 < line.words.size(); at += 2) {
                    if (line.words[at] == "width")
                        l.widthNm = number(line, at + 1);
                    else if (line.words[at] == "peak")
                        l.peak = number(line, at + 1);
                    else
                        fail(line, "unknown line keyword '" + line.words[at] + "'");
                }
                if (l.widthNm <= 0.0 || l.peak <= 0.0)
                    fail(line, "a lamp line needs a width and a peak");
                spec.lines.push_back(l);
            } else if (key == "sum-minimum") {
                spec.sumMinimum = Anchor{gridNm(line, 1), number(line, 2)};
            } else if (key == "sum-maximum") {
                spec.sumMaximum = Anchor{gridNm(line, 1), number(line, 2)};
            } else if (key == "sum-between") {
                spec.sums.push_back({gridNm(line, 1), number(line, 2), number(line, 3)});
            } else if (key == "source") {
                if (line.words.size() != 2 || line.words[1].empty())
                    fail(line, "expected: source \"<where the values come from>\"");
                else
                    spec.source = line.words[1];
            } else {
                fail(line, "unknown keyword '" + key + "'");
            }
        }
        return spec;
    }
};

// ---------------------------------------------------------------------------
// Monotone piecewise-cubic (Hermite) interpolation, Fritsch-Butland slopes:
// passes through every anchor and never overshoots between them.

class Hermite {
public:
    Hermite(std::vector<double> x, std::vector<double> y) : m_x(std::move(x)), m_y(std::move(y)) {
        const std::size_t n = m_x.size();
        m_d.assign(n, 0.0);
        if (n < 2)
            return;
        std::vector<double> secant(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i)
            secant[i] = (m_y[i + 1] - m_y[i]) / (m_x[i + 1] - m_x[i]);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const double a = secant[i - 1];
            const double b = secant[i];
            if (a * b <= 0.0) {
                m_d[i] = 0.0;
            } else {
                const double h0 = m_x[i] - m_x[i - 1];
                const double h1 = m_x[i + 1] - m_x[i];
                const double w0 = 2.0 * h1 + h0;
                const double w1 = h1 + 2.0 * h0;
                m_d[i] = (w0 + w1) / (w0 / a + w1 / b);
            }
        }
        m_d[0] = EndSlope(m_x[1] - m_x[0], n > 2 ? m_x[2] - m_x[1] : 1.0, secant[0],
                          n > 2 ? secant[1] : secant[0]);
        m_d[n - 1] = EndSlope(m_x[n - 1] - m_x[n - 2], n > 2 ? m_x[n - 2] - m_x[n - 3] : 1.0, secant[n - 2],
                              n > 2 ? secant[n - 3] : secant[n - 2]);
    }

    void setSlope(std::size_t i, double slope) { m_d[i] = slope; }

    double operator()(double x) const {
        const std::size_t n = m_x.size();
        if (x <= m_x[0])
            return m_y[0] + m_d[0] * (x - m_x[0]);
        if (x >= m_x[n - 1])
            return m_y[n - 1] + m_d[n - 1] * (x - m_x[n - 1]);
        const std::size_t i =
            static_cast<std::size_t>(std::upper_bound(m_x.begin(), m_x.end(), x) - m_x.begin()) - 1;
        const double h = m_x[i + 1] - m_x[i];
        const double t = (x - m_x[i]) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * m_y[i] + (t3 - 2 * t2 + t) * h * m_d[i] +
               (-2 * t3 + 3 * t2) * m_y[i + 1] + (t3 - t2) * h * m_d[i + 1];
    }

private:
    std::vector<double> m_x, m_y, m_d;

    static double EndSlope(double h0, double h1, double s0, double s1) {
        double d = ((2.0 * h0 + h1) * s0 - h0 * s1) / (h0 + h1);
        if (d * s0 <= 0.0)
            d = 0.0;
        else if (s0 * s1 <= 0.0 && std::fabs(d) > std::fabs(3.0 * s0))
            d = 3.0 * s0;
        return d;
    }
};

// ---------------------------------------------------------------------------
// Small dense solve for the band amplitudes.

bool Solve(std::vector<std::vector<double>> a, std::vector<double> b, std::vector<double>& x) {
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (std::fabs(a[pivot][col]) < 1e-300)
            return false;
        std::swap(a[pivot], a[col]);
        std::swap(b[pivot], b[col]);
        for (std::size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            for (std::size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    x.assign(n, 0.0);
    for (std::size_t r = n; r-- > 0;) {
        double s = b[r];
        for (std::size_t c = r + 1; c < n; ++c)
            s -= a[r][c] * x[c];
        x[r] = s / a[r][r];
    }
    return true;
}

double BandSum(const std::vector<Band>& bands, double nm) {
    double s = 0.0;
    for (const auto& b : bands)
        s += b.amplitude * b.shape(nm);
    return s;
}

// Where the smooth row has its largest value within +-3 nm of nm.
double MaximumNear(const std::vector<Band>& bands, double nm) {
    double best = nm;
    double bestValue = -1.0;
    for (int i = -1500; i <= 1500; ++i) {
        const double x = nm + i * 0.002;
        const double v = BandSum(bands, x);
        if (v > bestValue) {
            bestValue = v;
            best = x;
        }
    }
    // Parabola through the best sample and its neighbours.
    const double h = 0.002;
    const double l = BandSum(bands, best - h);
    const double r = BandSum(bands, best + h);
    const double denom = l - 2.0 * bestValue + r;
    if (denom < 0.0)
        best += 0.5 * h * (l - r) / denom;
    return best;
}

// Which grid points are the largest value within +-10 nm (ties count) and reach
// the share of the row's strongest value.
std::vector<int> StandingMaxima(const Row& v) {
    const float strongest = *std::max_element(v.begin(), v.end());
    std::vector<int> maxima;
    for (int k = 0; k < kPoints; ++k) {
        if (v[k] <= 0.0f || v[k] < kStandOutShare * strongest)
            continue;
        bool largest = true;
        for (int j = std::max(0, k - kWindow); j <= std::min(kPoints - 1, k + kWindow) && largest; ++j)
            largest = v[j] <= v[k];
        if (largest)
            maxima.push_back(k);
    }
    return maxima;
}

bool StrictMaximum(const Row& v, int k) {
    for (int j = std::max(0, k - kWindow); j <= std::min(kPoints - 1, k + kWindow); ++j)
        if (j != k && v[j] >= v[k])
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Absorptivity rows.

class AbsorptivityBuilder {
public:
    AbsorptivityBuilder(const AbsorptivitySpec& spec, GenerationResult& out) : m_spec(spec), m_out(out) {}

    NamedRow build() {
        NamedRow row{m_spec.name, {}, m_spec.source};
        std::vector<Band> bands = m_spec.bands;
        if (!fit(bands))
            return row;
        std::array<double, kPoints> smooth{};
        for (int k = 0; k < kPoints; ++k)
            smooth[k] = BandSum(bands, NmOfIndex(k));
        taper(smooth);
        roughen(smooth, row.values);
        check(row.values);
        return row;
    }

private:
    const AbsorptivitySpec& m_spec;
    GenerationResult& m_out;

    void problem(const std::string& what) {
        m_out.problems.push_back("absorptivity " + std::to_string(m_spec.number) + " (" + m_spec.name +
                                 "): " + what);
    }
    void note(const std::string& what) {
        m_out.notes.push_back("absorptivity " + std::to_string(m_spec.number) + ": " + what);
    }

    // Solve the free amplitudes so each target value is met, then move the
    // centres of peak bands until the row's maximum sits on the tabled point.
    bool fit(std::vector<Band>& bands) {
        std::vector<std::size_t> free;
        for (std::size_t i = 0; i < bands.size(); ++i)
            if (bands[i].isTarget())
                free.push_back(i);
        for (int round = 0; round < 400; ++round) {
            std::vector<std::vector<double>> a(free.size(), std::vector<double>(free.size()));
            std::vector<double> rhs(free.size());
            for (std::size_t t = 0; t < free.size(); ++t) {
                const double at = bands[free[t]].targetNm();
                double fixed = 0.0;
                for (const auto& b : bands)
                    if (!b.isTarget())
                        fixed += b.amplitude * b.shape(at);
                rhs[t] = bands[free[t]].amount.value - fixed;
                for (std::size_t f = 0; f < free.size(); ++f)
                    a[t][f] = bands[free[f]].shape(at);
            }
            std::vector<double> x;
            if (!Solve(a, rhs, x)) {
                problem("the band amplitudes cannot be solved");
                return false;
            }
            for (std::size_t f = 0; f < free.size(); ++f)
                bands[free[f]].amplitude = x[f];
            std::vector<double> found(free.size(), 0.0);
            double worst = 0.0;
            for (std::size_t f = 0; f < free.size(); ++f) {
                const Band& b = bands[free[f]];
                if (!b.isMaximum())
                    continue;
                found[f] = MaximumNear(bands, b.targetNm());
                worst = std::max(worst, std::fabs(found[f] - b.targetNm()));
            }
            if (worst < 0.001)
                break; // amplitudes above belong to these centres
            if (round == 399) {
                problem(Format("band maxima do not settle (off by %.3f nm)", worst));
                break;
            }
            for (std::size_t f = 0; f < free.size(); ++f)
                if (bands[free[f]].isMaximum())
                    bands[free[f]].centreCm += Wavenumber(bands[free[f]].targetNm()) - Wavenumber(found[f]);
        }
        for (const auto& b : bands) {
            if (b.amplitude <= 0.0)
                problem(Format("band at %.1f nm needs a negative amplitude", b.nm));
            if (b.isMaximum() && std::fabs(1.0e7 / b.centreCm - b.nm) > 2.0)
                note(Format("band at %.1f nm moved to %.2f nm", b.nm, 1.0e7 / b.centreCm));
        }
        return true;
    }

    // A row that ends before 800 nm fades to nothing over its last 30 nm.
    void taper(std::array<double, kPoints>& smooth) const {
        if (m_spec.toNm >= 800.0)
            return;
        for (int k = 0; k < kPoints; ++k)
            smooth[k] *= 1.0 - SmoothStep(m_spec.toNm - 30.0, m_spec.toNm, NmOfIndex(k));
    }

    double featureDistance(double nm) const {
        double nearest = 1e9;
        for (const auto& b : m_spec.bands) {
            if (!b.isTarget())
                continue;
            const double lo = b.kind == BandKind::Plateau ? b.fromNm : b.targetNm();
            const double hi = b.kind == BandKind::Plateau ? b.toNm : b.targetNm();
            nearest = std::min(nearest, nm < lo ? lo - nm : (nm > hi ? nm - hi : 0.0));
        }
        return nearest;
    }

    // Measured rows are not perfectly smooth where they are weak: a small ripple
    // and a baseline wander that touches 0 now and then, kept off the features.
    void roughen(const std::array<double, kPoints>& smooth, Row& out) const {
        const int row = m_spec.number;
        double strongest = 0.0;
        for (double s : smooth)
            strongest = std::max(strongest, s);
        const int first = IndexOfNm(m_spec.fromNm);
        const int last = IndexOfNm(m_spec.toNm);
        for (int k = 0; k < kPoints; ++k) {
            if (k < first || k > last) {
                out[k] = 0.0f;
                continue;
            }
            const double nm = NmOfIndex(k);
            const double weak = 1.0 - SmoothStep(0.004, 0.02, smooth[k] / strongest);
            const double apart = SmoothStep(12.0, 20.0, featureDistance(nm));
            const double w = weak * apart;
            const double wander = 0.55 + 0.5 * Signed(row, k, 1) + 0.6 * Wander(row, k, 7);
            double v = smooth[k] * (1.0 + m_spec.ripple * w * Signed(row, k, 2)) + m_spec.tail * w * wander;
            if (v < 0.0)
                v = 0.0;
            // The ends of the non-zero range are real readings, never 0.
            if ((k == first || k == last) && v <= 0.0)
                v = m_spec.tail * (0.2 + 0.3 * Uniform(row, k, 4));
            out[k] = static_cast<float>(v);
        }
    }

    void check(const Row& v) {
        const int first = IndexOfNm(m_spec.fromNm);
        const int last = IndexOfNm(m_spec.toNm);
        int zeros = 0;
        for (int k = 0; k < kPoints; ++k) {
            if (!std::isfinite(v[k]) || v[k] < 0.0f)
                problem(Format("value at %.1f nm is negative or not finite", NmOfIndex(k)));
            if ((k < first || k > last) && v[k] != 0.0f)
                problem(Format("value at %.1f nm lies outside the non-zero range", NmOfIndex(k)));
            if (k >= first && k <= last && v[k] == 0.0f)
                ++zeros;
        }
        if (v[first] <= 0.0f || v[last] <= 0.0f)
            problem("an end of the non-zero range is 0");
        note(Format("%.0f zero points inside %.1f-%.1f nm", zeros, m_spec.fromNm, m_spec.toNm));

        const int strongestAt = static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());
        if (!m_spec.strongestNm || strongestAt != IndexOfNm(*m_spec.strongestNm) ||
            !m_spec.strongest.matches(v[strongestAt]))
            problem(Format("strongest value %.3f at %.1f nm", v[strongestAt], NmOfIndex(strongestAt)));

        std::vector<std::pair<int, int>> tabled; // grid ranges a standing maximum may occupy
        for (const auto& b : m_spec.bands) {
            if (!b.isMaximum())
                continue;
            const int lo = IndexOfNm(b.kind == BandKind::Plateau ? b.fromNm : b.nm);
            const int hi = IndexOfNm(b.kind == BandKind::Plateau ? b.toNm : b.nm);
            tabled.emplace_back(lo, hi);
            int best = lo;
            for (int k = lo; k <= hi; ++k) {
                if (v[k] > v[best])
                    best = k;
                if (!b.amount.matches(v[k]))
                    problem(Format("band %.1f nm: %.3f at %.1f nm", b.nm, v[k], NmOfIndex(k)));
            }
            if (!StrictMaximum(v, best) || v[best] < kStandOutShare * v[strongestAt])
                problem(Format("band %.1f nm is not the largest value within 10 nm", b.nm));
        }
        if (m_spec.strongestNm)
            tabled.emplace_back(IndexOfNm(*m_spec.strongestNm), IndexOfNm(*m_spec.strongestNm));
        for (const auto& b : m_spec.bands) // a described edge value, such as a rise toward 200 nm
            if (b.kind == BandKind::Value)
                tabled.emplace_back(IndexOfNm(b.fromNm), IndexOfNm(b.fromNm));
        for (int k : StandingMaxima(v)) {
            const bool listed = std::any_of(tabled.begin(), tabled.end(),
                                            [k](const auto& r) { return k >= r.first && k <= r.second; });
            if (!listed)
                problem(Format("untabled band stands out at %.1f nm (%.1f)", NmOfIndex(k), v[k]));
        }
        std::string maxima;
        for (int k = 1; k + 1 < kPoints; ++k)
            if (v[k] > v[k - 1] && v[k] >= v[k + 1] && v[k] > 0.01f * v[strongestAt])
                maxima += Format(" %.1f(%.0f)", NmOfIndex(k), v[k]);
        note("local maxima above 1 %:" + maxima);
        note(Format("at first %.1f nm: %.2f, 5 nm on: %.2f, at last: %.3f", NmOfIndex(first), v[first],
                    v[std::min(first + 10, kPoints - 1)], v[last]));
    }
};

// ---------------------------------------------------------------------------
// Solvent rows: the cuvette's loss plus the solvent's own absorption,
// interpolated in log between anchors; toluene clipped where it is opaque.

NamedRow BuildSolvent(const SolventSpec& spec, GenerationResult& out) {
    NamedRow row{spec.name, {}, {}};
    auto problem = [&](const std::string& what) {
        out.problems.push_back("solvent " + spec.name + ": " + what);
    };
    std::vector<double> x, y;
    for (const auto& p : spec.points) {
        if (p.value <= spec.loss) {
            problem(Format("anchor at %.1f nm is not above the loss", p.nm));
            return row;
        }
        x.push_back(p.nm);
        y.push_back(std::log(p.value - spec.loss));
    }
    if (x.size() < 2 || !std::is_sorted(x.begin(), x.end())) {
        problem("needs at least two anchors in rising wavelength");
        return row;
    }
    const Hermite curve(x, y);
    for (int k = 0; k < kPoints; ++k) {
        double v = spec.loss + std::exp(curve(NmOfIndex(k)));
        if (spec.clip)
            v = std::min(v, *spec.clip);
        row.values[k] = static_cast<float>(v);
    }
    for (const auto& p : spec.points) // anchors are exact
        row.values[IndexOfNm(p.nm)] = static_cast<float>(spec.clip ? std::min(p.value, *spec.clip) : p.value);
    for (int k = 0; k < kPoints; ++k)
        if (!std::isfinite(row.values[k]) || row.values[k] < 0.031f)
            problem(Format("value at %.1f nm falls below 0.031", NmOfIndex(k)));
    return row;
}

// ---------------------------------------------------------------------------
// Lamp rows.

// The visible lamp: flat up to the flat point, then rising as the cube of the
// distance from it times a smooth envelope fitted through the anchors.
std::function<double(double)> VisibleCurve(const LampSpec& spec, std::vector<std::string>& problems) {
    const Anchor flat = spec.flat.value_or(Anchor{200.0, 0.0});
    if (spec.points.size() < 2) {
        problems.push_back("visible lamp: needs at least two points");
        return [](double) { return 0.0; };
    }
    std::vector<double> x, y;
    for (const auto& p : spec.points) {
        const double reach = (p.nm - flat.nm) / (800.0 - flat.nm);
        if (reach <= 0.0 || p.value <= flat.value) {
            problems.push_back(Format("visible lamp: anchor at %.1f nm must lie above the flat part", p.nm));
            return [](double) { return 0.0; };
        }
        x.push_back(p.nm);
        y.push_back(std::log((p.value - flat.value) / (reach * reach * reach)));
    }
    auto envelope = std::make_shared<Hermite>(x, y);
    return [flat, envelope](double nm) {
        if (nm <= flat.nm)
            return flat.value;
        const double reach = (nm - flat.nm) / (800.0 - flat.nm);
        return flat.value + reach * reach * reach * std::exp((*envelope)(nm));
    };
}

double LineShape(const LampLine& line, double nm) {
    const double r = (nm - line.nm) / (0.5 * line.widthNm);
    return std::exp(-kLn2 * r * r);
}

void BuildLamps(const LampSpec& uvSpec, const LampSpec& visSpec, GenerationResult& out) {
    auto& problems = out.problems;
    const auto visible = VisibleCurve(visSpec, problems);
    NamedRow vis{"Visible", {}, {}};
    for (int k = 0; k < kPoints; ++k)
        vis.values[k] = static_cast<float>(visible(NmOfIndex(k)));
    for (const auto& p : visSpec.points)
        vis.values[IndexOfNm(p.nm)] = static_cast<float>(p.value);
    if (visSpec.flat)
        for (int k = 0; k <= IndexOfNm(visSpec.flat->nm); ++k)
            vis.values[k] = static_cast<float>(visSpec.flat->value);

    // Ultraviolet: a continuum through the anchors (less the lines' share there)
    // plus narrow lines; where the sum of both lamps is to be smallest the
    // continuum's slope cancels the visible lamp's.
    std::vector<Anchor> anchors = uvSpec.points;
    std::optional<std::size_t> minimumAnchor;
    if (anchors.size() < 2) {
        problems.push_back("ultraviolet lamp: needs at least two points");
        return;
    }
    if (uvSpec.sumMinimum) {
        const double at = uvSpec.sumMinimum->nm;
        if (std::any_of(anchors.begin(), anchors.end(), [at](const Anchor& a) { return a.nm == at; })) {
            problems.push_back("ultraviolet lamp: the sum's minimum cannot also be a point");
            return;
        }
        anchors.push_back({at, uvSpec.sumMinimum->value - visible(at)});
        std::sort(anchors.begin(), anchors.end(),
                  [](const Anchor& a, const Anchor& b) { return a.nm < b.nm; });
        for (std::size_t i = 0; i < anchors.size(); ++i)
            if (anchors[i].nm == at)
                minimumAnchor = i;
    }
    std::vector<LampLine> lines = uvSpec.lines;
    for (auto& l : lines)
        l.peak = 0.0; // the continuum's part at each line is found below
    auto linesAt = [&lines](double nm, const LampLine* except) {
        double s = 0.0;
        for (const auto& l : lines)
            if (&l != except)
                s += l.peak * LineShape(l, nm);
        return s;
    };
    std::shared_ptr<Hermite> continuum;
    for (int round = 0; round < 200; ++round) {
        std::vector<double> x, y;
        for (const auto& a : anchors) {
            const double rest = a.value - linesAt(a.nm, nullptr);
            if (rest <= 0.0) {
                problems.push_back(Format("ultraviolet lamp: lines exceed the anchor at %.1f nm", a.nm));
                return;
            }
            x.push_back(a.nm);
            y.push_back(std::log(rest));
        }
        continuum = std::make_shared<Hermite>(x, y);
        if (minimumAnchor) {
            // Zero slope of the sum at the minimum, and at the next anchor the
            // slope a parabola through both sums would have.
            const auto visibleSlope = [&](double nm) {
                return (visible(nm + 0.01) - visible(nm - 0.01)) / 0.02;
            };
            const Anchor& low = anchors[*minimumAnchor];
            continuum->setSlope(*minimumAnchor, -visibleSlope(low.nm) / low.value);
            if (*minimumAnchor + 1 < anchors.size()) {
                const Anchor& next = anchors[*minimumAnchor + 1];
                const double rise = (next.value + visible(next.nm)) - (low.value + visible(low.nm));
                const double sumSlope = 2.0 * rise / (next.nm - low.nm);
                continuum->setSlope(*minimumAnchor + 1, (sumSlope - visibleSlope(next.nm)) / next.value);
            }
        }
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i].peak =
                uvSpec.lines[i].peak - std::exp((*continuum)(lines[i].nm)) - linesAt(lines[i].nm, &lines[i]);
    }
    NamedRow uv{"Ultraviolet", {}, uvSpec.source};
    for (int k = 0; k < kPoints; ++k) {
        const double nm = NmOfIndex(k);
        uv.values[k] = static_cast<float>(std::exp((*continuum)(nm)) + linesAt(nm, nullptr));
    }
    for (const auto& a : uvSpec.points)
        uv.values[IndexOfNm(a.nm)] = static_cast<float>(a.value);

    // Checks: the lines are peaks, and the sums the spectrometer relies on.
    for (const auto& l : uvSpec.lines) {
        const int k = IndexOfNm(l.nm);
        if (std::fabs(uv.values[k] - l.peak) > 0.00005 || !StrictMaximum(uv.values, k))
            problems.push_back(Format("ultraviolet line %.1f nm: %.5f is not the peak", l.nm, uv.values[k]));
    }
    Row sum{};
    for (int k = 0; k < kPoints; ++k) {
        sum[k] = uv.values[k] + vis.values[k];
        if (!(uv.values[k] > 0.0f) || !(vis.values[k] > 0.0f) || !std::isfinite(sum[k]))
            problems.push_back(Format("lamp value at %.1f nm is not positive", NmOfIndex(k)));
        if (k > 0 && visSpec.flat && NmOfIndex(k) > visSpec.flat->nm && !(vis.values[k] > vis.values[k - 1]))
            problems.push_back(Format("visible lamp does not rise at %.1f nm", NmOfIndex(k)));
    }
    const int low = static_cast<int>(std::min_element(sum.begin(), sum.end()) - sum.begin());
    const int high = static_cast<int>(std::max_element(sum.begin(), sum.end()) - sum.begin());
    out.notes.push_back(Format("lamp sum: smallest %.7f at %.1f nm, largest %.7f at %.1f nm", sum[low],
                               NmOfIndex(low), sum[high], NmOfIndex(high)));
    if (uvSpec.sumMinimum && (low != IndexOfNm(uvSpec.sumMinimum->nm) ||
                              std::round(sum[low] * 1e4) != std::round(uvSpec.sumMinimum->value * 1e4)))
        problems.push_back(Format("lamp sum smallest %.6f at %.1f nm", sum[low], NmOfIndex(low)));
    if (uvSpec.sumMaximum && (high != IndexOfNm(uvSpec.sumMaximum->nm) ||
                              std::round(sum[high] * 1e4) != std::round(uvSpec.sumMaximum->value * 1e4)))
        problems.push_back(Format("lamp sum largest %.6f at %.1f nm", sum[high], NmOfIndex(high)));
    for (const auto& s : uvSpec.sums) {
        const float total = sum[IndexOfNm(s.nm)];
        out.notes.push_back(Format("lamp sum at %.1f nm: %.9f", s.nm, total));
        if (total < s.low || total > s.high)
            problems.push_back(Format("lamp sum at %.1f nm is %.9f, outside its range", s.nm, total));
    }
    out.tables.ultraviolet = uv;
    out.tables.visible = vis;
}

std::string Csv(const std::vector<const NamedRow*>& rows) {
    std::string text = "wavelength_nm";
    for (const auto* r : rows)
        text += "," + r->name;
    text += "\n";
    for (int k = 0; k < kPoints; ++k) {
        text += FloatText(static_cast<float>(NmOfIndex(k)));
        for (const auto* r : rows)
            text += "," + FloatText(r->values[k]);
        text += "\n";
    }
    return text;
}

} // namespace

std::string FloatText(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    std::string s(text, ec == std::errc() ? end : text);
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

GenerationResult GenerateSpectralTables(std::string_view description) {
    GenerationResult result;
    Parser parser(result.problems);
    const Description d = parser.parse(description);
    if (!result.problems.empty())
        return result;
    for (std::size_t i = 0; i < d.absorptivity.size(); ++i) {
        if (d.absorptivity[i].number != static_cast<int>(i) + 1)
            result.problems.push_back("absorptivity rows must be numbered 1, 2, ... in order");
        result.tables.absorptivity.push_back(AbsorptivityBuilder(d.absorptivity[i], result).build());
    }
    for (std::size_t i = 0; i < d.solvents.size(); ++i) {
        if (d.solvents[i].number != static_cast<int>(i) + 1)
            result.problems.push_back("solvent rows must be numbered 1, 2, ... in order");
        result.tables.solvents.push_back(BuildSolvent(d.solvents[i], result));
    }
    if (!d.ultraviolet || !d.visible)
        result.problems.push_back("both lamps must be described");
    else
        BuildLamps(*d.ultraviolet, *d.visible, result);
    return result;
}

GenerationResult GenerateLiteratureEdition(std::string_view standard, std::string_view edition) {
    GenerationResult result = GenerateSpectralTables(standard);
    if (!result.problems.empty())
        return result;
    std::vector<std::string> problems;
    Parser parser(problems);
    const Description d = parser.parse(edition);
    for (auto& p : problems)
        result.problems.push_back("edition: " + p);
    if (!result.problems.empty())
        return result;
    if (!d.solvents.empty() || d.visible)
        result.problems.push_back(
            "edition: an edition replaces absorptivity rows and the ultraviolet lamp only");
    if (d.ultraviolet) {
        // The edition's ultraviolet lamp beside the standard visible lamp, held
        // to the same sums.
        std::vector<std::string> ignored;
        Parser standardParser(ignored);
        const Description s = standardParser.parse(standard);
        if (d.ultraviolet->source.empty())
            result.problems.push_back("edition: the ultraviolet lamp names its source");
        if (s.visible)
            BuildLamps(*d.ultraviolet, *s.visible, result);
    }
    auto& rows = result.tables.absorptivity;
    std::vector<bool> replaced(rows.size(), false);
    for (const auto& spec : d.absorptivity) {
        const std::string which = "edition row " + std::to_string(spec.number);
        if (spec.number < 1 || spec.number > static_cast<int>(rows.size())) {
            result.problems.push_back(which + ": no such row");
            continue;
        }
        const auto at = static_cast<std::size_t>(spec.number - 1);
        if (spec.name != rows[at].name)
            result.problems.push_back(which + ": named \"" + spec.name + "\", the row is \"" + rows[at].name +
                                      "\"");
        if (spec.source.empty())
            result.problems.push_back(which + ": every row of an edition names its source");
        if (replaced[at])
            result.problems.push_back(which + ": described twice");
        replaced[at] = true;
        rows[at] = AbsorptivityBuilder(spec, result).build();
    }
    return result;
}

std::string AbsorptivityCsv(const SpectralTables& tables) {
    std::vector<const NamedRow*> rows;
    for (const auto& r : tables.absorptivity)
        rows.push_back(&r);
    return Csv(rows);
}

std::string SolventCsv(const SpectralTables& tables) {
    std::vector<const NamedRow*> rows;
    for (const auto& r : tables.solvents)
        rows.push_back(&r);
    return Csv(rows);
}

std::string LampCsv(const SpectralTables& tables) {
    return Csv({&tables.ultraviolet, &tables.visible});
}

} // namespace orvane::spectra
