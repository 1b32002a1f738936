// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An unknown sample a supervisor assigns to a session, the student's answers
// and their marks.
//
// The assignment is the supervisor's: it lives beside the session as
// "REF.tva", a text file the supervisor writes (and, in the shared-folder
// layout, owns), so that a student cannot change what is asked or its true
// values:
//
//   Orvane 3 assignment 1
//   session CHEM-01
//   number 2
//   kind mixture
//   substance 25 2.1375e-05
//   substance 7 3.84e-06
//   tolerance 0.05
//   feedback yes
//   assigned 1766048400
//   end 5d1e0a6f3b2c7d94
//
// "number" counts the assignments this session has had: a new unknown gets
// the next number, and answers name the number they answer. "kind" is
// "single" (one named substance), "identify" (one substance of the
// "candidates" line, which the student names) or "mixture" (two substances
// of the same solvent). Each "substance" line gives a material and its true
// molar concentration; "tolerance" the relative error still marked correct;
// "feedback" whether the student sees the mark on handing in. "end" closes
// the file with the checksum of every byte before its line: a file cut short
// or changed by hand is no assignment.
//
// The student's answers are the student's: they live in the session's
// companion file as lines
//
//   answer NUMBER SECONDS M VALUE [M VALUE]
//
// (the assignment they answer, when, and each substance's concentration in
// mol/L), one per hand-in; the last one counts and the earlier ones are its
// history.

#include "display_text.h"
#include "spectral_library.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr std::string_view kAssignmentFirstLine = "Orvane 3 assignment 1";
inline constexpr std::size_t kMaxAssignmentBytes = 16 * 1024;
inline constexpr double kDefaultTolerance = 0.05;

enum class UnknownKind { Single, Identify, Mixture };
std::string_view UnknownKindName(UnknownKind kind); // "single", "identify", "mixture"

struct AssignedSubstance {
    int material = 0;   // 1..25
    double molar = 0.0; // true concentration, mol/L
};

struct Assignment {
    int number = 1;
    UnknownKind kind = UnknownKind::Single;
    std::vector<AssignedSubstance> substances; // one, or two for a mixture
    std::vector<int> candidates;               // for Identify: the materials offered, the true one among them
    double tolerance = kDefaultTolerance;
    bool feedback = true;
    std::int64_t assignedAt = 0; // seconds since 1970
};

// What is wrong with an assignment, or null when nothing is: a material
// outside 1..25, a concentration that is not a positive finite number below
// 1 mol/L, the wrong number of substances for its kind, a mixture of one
// substance twice or of two solvents, an identification whose true substance
// is not among two or more distinct candidates, a tolerance outside (0, 1].
DisplayText AssignmentProblem(const Assignment& assignment);

// The file's text for session `reference`; and its reading: nullopt for a
// text that is cut short, changed, of another session, or describes an
// assignment AssignmentProblem refuses.
std::string AssignmentText(const Assignment& assignment, const std::string& reference);
std::optional<Assignment> ParseAssignment(std::string_view text, const std::string& reference);

enum class AssignmentStatus {
    None,    // no assignment: no file
    Read,    // read and sound
    Damaged, // there, but cut short, changed, of another session or not an assignment
};
struct StoredAssignment {
    AssignmentStatus status = AssignmentStatus::None;
    Assignment assignment; // when Read
};
// Reads folder/REF.tva.
StoredAssignment ReadAssignment(const std::filesystem::path& folder, const std::string& reference);
// Writes folder/REF.tva whole (a temporary file renamed over it): the old
// one stays as it was when that fails. False on failure.
bool WriteAssignment(const std::filesystem::path& folder, const std::string& reference,
                     const Assignment& assignment);

// The concentrations of material m that give an absorbance between `lowest`
// and `highest` at its strongest band in a 1 cm cuvette, on the wavelengths
// where its solvent leaves light to measure (solvent absorbance below 0.5),
// with the edition's absorptivity.
struct ConcentrationRange {
    double lowest = 0.0; // mol/L
    double highest = 0.0;
};
ConcentrationRange MeasurableRange(int material, SpectralEdition edition, double lowest = 0.2,
                                   double highest = 1.0);
// A concentration drawn evenly from the range with the program's generator,
// rounded to four significant digits.
double DrawConcentration(const ConcentrationRange& range);
// A fresh unknown of `kind` for the materials (one, or two for a mixture;
// for Identify the candidates, of which one is drawn): each concentration
// drawn within its measurable range (for a mixture within its half, so that
// the two together stay measurable).
Assignment DrawAssignment(UnknownKind kind, const std::vector<int>& materials, SpectralEdition edition,
                          int number, std::int64_t now);

struct Answer {
    int number = 0;          // the assignment it answers
    std::int64_t handedIn{}; // seconds since 1970
    std::vector<AssignedSubstance> values;
};
// "answer NUMBER SECONDS M VALUE [M VALUE]" and its reading back.
std::string AnswerLine(const Answer& answer);
std::optional<Answer> ParseAnswerLine(std::string_view line);
// The answers among a companion's other lines, in the order they were handed in.
std::vector<Answer> AnswersIn(const std::vector<std::string>& lines);

struct SubstanceMark {
    int material = 0;
    double answered = 0.0;
    double truth = 0.0;
    double relativeError = 0.0; // (answered − truth) / truth
    bool within = false;        // |relativeError| ≤ tolerance
};
struct Mark {
    bool answersThisAssignment = false; // the answer names this assignment's number
    bool substancesRight = false;       // the same material(s) as assigned (what Identify asks)
    std::vector<SubstanceMark> substances;
    bool correct = false; // substances right and every one within the tolerance
};
Mark MarkAnswer(const Assignment& assignment, const Answer& answer);

} // namespace orvane
