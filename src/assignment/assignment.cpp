// SPDX-License-Identifier: GPL-3.0-or-later
#include "assignment.h"

#include "closed_text.h"
#include "materials.h"
#include "random.h"
#include "session_companion.h"
#include "wavelength_grid.h"
#include "whole_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace orvane {

namespace {

// Draws, checks, stores and marks unknown samples. DrawAssignment builds an Assignment without
// judging it; AssignmentProblem holds the rules, and both WriteAssignment and ParseAssignment
// apply them, so an assignment that breaks them is neither written nor read back. On disk it is
// plain lines sealed by ClosedText, and ParseAssignment undoes what AssignmentText wrote. Answers
// take a separate path as single lines through AnswerLine and ParseAnswerLine, and MarkAnswer
// compares one with the assignment. No state is kept between calls apart from that of the random
// generator.
constexpr double kSolventLeavesLight = 0.5;

// Splits at every single space, so two spaces in a row or a trailing one give an empty word, which
// the callers' word counts or parseNumber then refuse. An empty line gives one empty word, so w[0]
// always exists. The views point into `line` and last only as long as its text.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t stop = std::min(line.find(' ', start), line.size());
        out.push_back(line.substr(start, stop - start));
        start = stop + 1;
    }
    return out;
}

// Succeeds only when the number takes up the whole text: "12x", " 12" and "+12" all fail. `value`
// may already have changed on failure ("12x" leaves 12), so callers must drop it. For a double,
// from_chars also reads "inf" and "nan", so callers have to check the range themselves.
template <typename Number> bool parseNumber(std::string_view text, Number& value) {
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A concentration as the files keep it: shortest text that reads back exactly.
std::string molarText(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("nan");
}

// Run before a number from a file or caller is used to look up a material or its spectra.
bool validMaterial(int m) {
    return m >= 1 && m <= kMaterialCount;
}

// The power of ten puts four digits before the decimal point: 0.00021374 has a floored logarithm
// of -4, so the scale is 10^7, 2137.4 rounds to 2137 and the result is 0.0002137. Zero, negative
// values and NaN come back unchanged, since they have no usable logarithm.
double roundedToFourDigits(double value) {
    if (!(value > 0.0))
        return value;
    const double scale = std::pow(10.0, 3 - static_cast<int>(std::floor(std::log10(value))));
    return std::round(value * scale) / scale;
}

// Compares with UnknownKindName's own words, so reading and writing cannot drift apart. A new kind
// must be added to this list as well, or its files will not be read.
std::optional<UnknownKind> parseKind(std::string_view text) {
    for (auto kind : {UnknownKind::Single, UnknownKind::Identify, UnknownKind::Mixture})
        if (text == UnknownKindName(kind))
            return kind;
    return std::nullopt;
}

} // namespace

// These words are part of the file format: changing one makes existing assignment files
// unreadable.
std::string_view UnknownKindName(UnknownKind kind) {
    switch (kind) {
    case UnknownKind::Identify:
        return "identify";
    case UnknownKind::Mixture:
        return "mixture";
    case UnknownKind::Single:
        break;
    }
    return "single";
}

// The order of the checks matters: materials are validated before Material() is asked for their
// solvents, and the count before substances[0] and [1] are used. Only the first problem found is
// reported.
DisplayText AssignmentProblem(const Assignment& a) {
    for (const AssignedSubstance& s : a.substances) {
        if (!validMaterial(s.material))
            return {ORVANE_TEXT("CoreMessages", "An unknown names no substance of the library."), {}};
        // Written as a negated "inside the range" so that NaN, for which every comparison is
        // false, is refused too; the tolerance check below does the same.
        if (!(s.molar > 0.0 && s.molar < 1.0))
            return {ORVANE_TEXT("CoreMessages", "An unknown's concentration must lie between 0 and 1 mol/L."),
                    {}};
    }
    const std::size_t wanted = a.kind == UnknownKind::Mixture ? 2 : 1;
    if (a.substances.size() != wanted)
        return {a.kind == UnknownKind::Mixture
                    ? ORVANE_TEXT("CoreMessages", "A mixture is of two substances.")
                    : ORVANE_TEXT("CoreMessages", "An unknown of one substance names one substance."),
                {}};
    if (a.kind == UnknownKind::Mixture) {
        const int first = a.substances[0].material;
        const int second = a.substances[1].material;
        if (first == second)
            return {ORVANE_TEXT("CoreMessages", "A mixture is of two different substances."), {}};
        if (Material(first).Solvent != Material(second).Solvent)
            return {ORVANE_TEXT("CoreMessages", "The two substances of a mixture must share their solvent."),
                    {}};
    }
    if (a.kind == UnknownKind::Identify) {
        // Works on a copy, so the candidates keep the order in which they are offered. A repeat
        // shows as a shorter list: 3, 7, 3 becomes 3, 7, and 2 differs from 3.
        std::vector<int> distinct = a.candidates;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        const bool valid = std::all_of(distinct.begin(), distinct.end(), validMaterial);
        if (!valid || distinct.size() < 2 || distinct.size() != a.candidates.size() ||
            std::find(distinct.begin(), distinct.end(), a.substances[0].material) == distinct.end())
            return {ORVANE_TEXT("CoreMessages",
                                "An unknown to identify is one of two or more different substances offered."),
                    {}};
    }
    if (!(a.tolerance > 0.0 && a.tolerance <= 1.0))
        return {ORVANE_TEXT("CoreMessages", "The tolerance must lie above 0 and at most 100 %."), {}};
    if (a.number < 1)
        return {ORVANE_TEXT("CoreMessages", "An assignment's number starts at 1."), {}};
    return {};
}

StoredAssignment ReadAssignment(const std::filesystem::path& folder, const std::string& reference) {
    std::string text;
    // The limit is one byte above what ParseAssignment accepts, so that a longer file can be told
    // from one of exactly the permitted size. A missing file means no assignment, while any other
    // failure to open counts as damaged, so callers can tell the two apart.
    switch (ReadRegularFile(AssignmentPath(folder, reference), kMaxAssignmentBytes + 1, text)) {
    case OpenStatus::Missing:
        return {};
    case OpenStatus::Opened:
        break;
    default:
        return {AssignmentStatus::Damaged, {}};
    }
    std::optional<Assignment> read = ParseAssignment(text, reference);
    if (!read)
        return {AssignmentStatus::Damaged, {}};
    return {AssignmentStatus::Read, std::move(*read)};
}

bool WriteAssignment(const std::filesystem::path& folder, const std::string& reference,
                     const Assignment& assignment) {
    // Checked before anything is written, so a faulty assignment leaves the stored one untouched.
    if (AssignmentProblem(assignment).text)
        return false;
    ReplaceOptions options;
    options.temporaryStem = reference + ".tva";
    return ReplaceFileWhole(AssignmentPath(folder, reference), AssignmentText(assignment, reference), options)
        .ok();
}

std::string AssignmentText(const Assignment& a, const std::string& reference) {
    std::string text(kAssignmentFirstLine);
    text += "\nsession " + reference + "\n";
    text += "number " + std::to_string(a.number) + "\n";
    text += "kind " + std::string(UnknownKindName(a.kind)) + "\n";
    if (a.kind == UnknownKind::Identify) {
        text += "candidates";
        for (const int m : a.candidates)
            text += " " + std::to_string(m);
        text += "\n";
    }
    for (const AssignedSubstance& s : a.substances)
        text += "substance " + std::to_string(s.material) + " " + molarText(s.molar) + "\n";
    // The tolerance uses the same shortest exact form as concentrations, so it reads back as the
    // identical double.
    text += "tolerance " + molarText(a.tolerance) + "\n";
    text += std::string("feedback ") + (a.feedback ? "yes" : "no") + "\n";
    text += "assigned " + std::to_string(a.assignedAt) + "\n";
    return ClosedText(std::move(text));
}

// After the first line the lines may come in any order, but an unknown key, a wrong word count or
// a second line of a flagged key refuses the whole text. Values are parsed straight into `a`
// within the conditions; that is harmless because a failed parse ends in nullopt.
std::optional<Assignment> ParseAssignment(std::string_view text, const std::string& reference) {
    const std::optional<std::string_view> body = ClosedTextBody(text);
    if (text.size() > kMaxAssignmentBytes || !body)
        return std::nullopt;
    // The body's length serves as an offset into `text`, so the loop stops before the closing
    // "end" line.
    const std::size_t endLine = body->size();
    Assignment a;
    // Zero stands for "no tolerance line yet". With the default of 0.05 left in place a missing
    // line would go unnoticed; as it is, AssignmentProblem refuses the remaining zero.
    a.tolerance = 0.0;
    bool named = false, numbered = false, kinded = false, fed = false, dated = false;
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < endLine) {
        const std::size_t stop = text.find('\n', start);
        const std::string_view line = text.substr(start, stop - start);
        // Moved on before the line is examined, because the first line leaves through `continue`.
        start = stop + 1;
        if (++lineNumber == 1) {
            if (line != kAssignmentFirstLine)
                return std::nullopt;
            continue;
        }
        const std::vector<std::string_view> w = wordsOf(line);
        const std::string_view key = w[0];
        // "session " is 8 characters long, and the rest of the line is compared whole, so a
        // reference containing spaces still matches. The min keeps substr from throwing on a
        // shorter line.
        if (key == "session" && !named && line.substr(std::min<std::size_t>(8, line.size())) == reference &&
            line.size() > 8) {
            named = true;
        } else if (key == "number" && !numbered && w.size() == 2 && parseNumber(w[1], a.number)) {
            numbered = true;
        } else if (key == "kind" && !kinded && w.size() == 2 && parseKind(w[1])) {
            a.kind = *parseKind(w[1]);
            kinded = true;
        } else if (key == "candidates" && a.candidates.empty() && w.size() >= 2) {
            for (std::size_t i = 1; i < w.size(); ++i) {
                int m = 0;
                if (!parseNumber(w[i], m))
                    return std::nullopt;
                a.candidates.push_back(m);
            }
        } else if (key == "substance" && w.size() == 3) {
            AssignedSubstance s;
            if (!parseNumber(w[1], s.material) || !parseNumber(w[2], s.molar))
                return std::nullopt;
            // The number of substance lines is not limited here, since the kind may only follow
            // later; AssignmentProblem compares the two at the end.
            a.substances.push_back(s);
        } else if (key == "tolerance" && a.tolerance == 0.0 && w.size() == 2 &&
                   parseNumber(w[1], a.tolerance)) {
        } else if (key == "feedback" && !fed && w.size() == 2 && (w[1] == "yes" || w[1] == "no")) {
            a.feedback = w[1] == "yes";
            fed = true;
        } else if (key == "assigned" && !dated && w.size() == 2 && parseNumber(w[1], a.assignedAt)) {
            dated = true;
        } else {
            return std::nullopt;
        }
    }
    // Substances, candidates and tolerance have no flag of their own here: when missing, they fail
    // AssignmentProblem if the kind needs them.
    if (!named || !numbered || !kinded || !fed || !dated || AssignmentProblem(a).text)
        return std::nullopt;
    // AssignmentProblem looks at candidates only for Identify, so stray ones on another kind are
    // refused here.
    if (a.kind != UnknownKind::Identify && !a.candidates.empty())
        return std::nullopt;
    return a;
}

// Absorbance in a 1 cm cuvette is absorptivity times concentration, so each limit is divided by
// the strongest usable absorptivity: with 50000 L/(mol cm), 0.2 to 1.0 becomes 4e-6 to 2e-5 mol/L.
// An unknown material, or one with no absorption where the solvent lets light through, gives the
// range 0 to 0 and avoids dividing by zero.
ConcentrationRange MeasurableRange(int material, SpectralEdition edition, double lowest, double highest) {
    if (!validMaterial(material))
        return {};
    const float* epsilon = MolarAbsorptivityRow(material, edition);
    const float* solvent = SolventAbsorbanceRow(Material(material).Solvent);
    double strongest = 0.0;
    for (int i = 0; i < kGridPoints; ++i)
        if (solvent[i] < kSolventLeavesLight)
            strongest = std::max(strongest, static_cast<double>(epsilon[i]));
    if (!(strongest > 0.0))
        return {};
    return {lowest / strongest, highest / strongest};
}

// Rounding comes last, so a draw close to a limit may end up just outside it. The range 0 to 0
// gives 0, which AssignmentProblem refuses.
double DrawConcentration(const ConcentrationRange& range) {
    return roundedToFourDigits(range.lowest + RandomUniform() * (range.highest - range.lowest));
}

Assignment DrawAssignment(UnknownKind kind, const std::vector<int>& materials, SpectralEdition edition,
                          int number, std::int64_t now) {
    Assignment a;
    a.kind = kind;
    a.number = number;
    a.assignedAt = now;
    // Returns early because the cases below index materials[0] and compute size() - 1, which would
    // wrap round for an empty list. The result has no substance, so WriteAssignment will not store
    // it.
    if (materials.empty())
        return a;
    switch (kind) {
    case UnknownKind::Single:
        a.substances.push_back({materials[0], DrawConcentration(MeasurableRange(materials[0], edition))});
        break;
    case UnknownKind::Identify: {
        a.candidates = materials;
        // Scales the random fraction to an index: with 4 materials, 0.62 gives 2.48 and so index
        // 2. The min keeps the index inside the list even if the product reaches its size.
        const auto pick =
            std::min(materials.size() - 1, static_cast<std::size_t>(RandomUniform() * materials.size()));
        a.substances.push_back(
            {materials[pick], DrawConcentration(MeasurableRange(materials[pick], edition))});
        break;
    }
    case UnknownKind::Mixture:
        // Each at most half the scale at its own band: the two together stay below 1.
        for (std::size_t i = 0; i < std::min<std::size_t>(2, materials.size()); ++i)
            a.substances.push_back(
                {materials[i], DrawConcentration(MeasurableRange(materials[i], edition, 0.15, 0.5))});
        break;
    }
    return a;
}

std::string AnswerLine(const Answer& answer) {
    std::string line = "answer " + std::to_string(answer.number) + " " + std::to_string(answer.handedIn);
    for (const AssignedSubstance& v : answer.values)
        line += " " + std::to_string(v.material) + " " + molarText(v.molar);
    return line;
}

std::optional<Answer> ParseAnswerLine(std::string_view line) {
    const std::vector<std::string_view> w = wordsOf(line);
    // Three leading words and two per substance make 5 words for one substance and 7 for two; the
    // even count 6 is a material without its value.
    if (w.size() < 5 || w.size() > 7 || w.size() % 2 == 0 || w[0] != "answer")
        return std::nullopt;
    Answer answer;
    if (!parseNumber(w[1], answer.number) || !parseNumber(w[2], answer.handedIn) || answer.number < 1)
        return std::nullopt;
    for (std::size_t i = 3; i + 1 < w.size(); i += 2) {
        AssignedSubstance v;
        // The finite check is needed because "nan" and "inf" parse as numbers. Zero and negative
        // concentrations pass and are simply marked as wrong.
        if (!parseNumber(w[i], v.material) || !validMaterial(v.material) || !parseNumber(w[i + 1], v.molar) ||
            !std::isfinite(v.molar))
            return std::nullopt;
        answer.values.push_back(v);
    }
    return answer;
}

std::vector<Answer> AnswersIn(const std::vector<std::string>& lines) {
    std::vector<Answer> answers;
    // Lines that are not well-formed answers are skipped without notice, as the companion's lines
    // hold other things too.
    for (const std::string& line : lines)
        if (std::optional<Answer> answer = ParseAnswerLine(line))
            answers.push_back(std::move(*answer));
    return answers;
}

// Fills in the details even when the answer names another assignment's number or the wrong
// substances; only `correct` demands everything at once. The true concentrations must be above
// zero, as AssignmentProblem ensures, because the error is divided by them.
Mark MarkAnswer(const Assignment& assignment, const Answer& answer) {
    Mark mark;
    mark.answersThisAssignment = answer.number == assignment.number;
    std::vector<int> assigned;
    std::vector<int> answered;
    for (const AssignedSubstance& s : assignment.substances)
        assigned.push_back(s.material);
    for (const AssignedSubstance& v : answer.values)
        answered.push_back(v.material);
    // Sorted so that a mixture's substances may be answered in either order.
    std::sort(assigned.begin(), assigned.end());
    std::sort(answered.begin(), answered.end());
    mark.substancesRight = assigned == answered;
    for (const AssignedSubstance& truth : assignment.substances) {
        const auto given =
            std::find_if(answer.values.begin(), answer.values.end(),
                         [&](const AssignedSubstance& v) { return v.material == truth.material; });
        // A substance the student did not name gets no entry, so the list may be shorter than the
        // assignment's, though it keeps its order.
        if (given == answer.values.end())
            continue;
        SubstanceMark s;
        s.material = truth.material;
        s.answered = given->molar;
        s.truth = truth.molar;
        // Signed, so that too high an answer is positive: 2.08e-5 for a true 2e-5 gives 0.04,
        // which is within a tolerance of 0.05.
        s.relativeError = (given->molar - truth.molar) / truth.molar;
        // A hair's breadth over from rounding the printed answer still counts.
        s.within = std::abs(s.relativeError) <= assignment.tolerance * (1.0 + 1e-9);
        mark.substances.push_back(s);
    }
    // The sizes are compared because all_of looks only at the entries present and would hold for
    // an empty list.
    mark.correct = mark.answersThisAssignment && mark.substancesRight &&
                   mark.substances.size() == assignment.substances.size() &&
                   std::all_of(mark.substances.begin(), mark.substances.end(),
                               [](const SubstanceMark& s) { return s.within; });
    return mark;
}

} // namespace orvane
