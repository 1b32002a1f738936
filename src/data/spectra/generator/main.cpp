// SPDX-License-Identifier: GPL-3.0-or-later
// orvane_spectra_generator: writes the spectral library's CSV tables from the
// band description.
//   orvane_spectra_generator <spectral_bands.txt> <output folder> [--notes] [--draft]
//                            [--literature <spectral_bands_literature.txt>]
// Exits with 1 and lists the problems when a row misses a feature the
// description asks for; nothing is written then, unless --draft asks for the
// tables anyway (to plot them while tuning the description). With --literature
// it also writes the literature edition's absorptivity and lamp tables.
#include "spectra_generator.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr
            << "usage: orvane_spectra_generator <spectral_bands.txt> <output folder> [--notes] [--draft]"
               " [--literature <spectral_bands_literature.txt>]\n";
        return 2;
    }
    const auto text = ReadFile(argv[1]);
    if (!text)
        return 2;
    bool notes = false;
    bool draft = false;
    std::optional<std::string> literaturePath;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        notes = notes || arg == "--notes";
        draft = draft || arg == "--draft";
        if (arg == "--literature") {
            if (i + 1 >= argc) {
                std::cerr << "--literature needs the edition's description file\n";
                return 2;
            }
            literaturePath = argv[++i];
        }
    }
    using namespace orvane::spectra;
    const auto result = GenerateSpectralTables(*text);
    std::optional<GenerationResult> literature;
    if (literaturePath) {
        const auto edition = ReadFile(*literaturePath);
        if (!edition)
            return 2;
        literature = GenerateLiteratureEdition(*text, *edition);
    }
    bool failed = !result.problems.empty();
    if (notes)
        for (const auto& n : result.notes)
            std::cout << n << "\n";
    for (const auto& p : result.problems)
        std::cerr << p << "\n";
    if (literature && result.problems.empty()) {
        if (notes)
            for (const auto& n : literature->notes)
                std::cout << "literature " << n << "\n";
        for (const auto& p : literature->problems)
            std::cerr << "literature " << p << "\n";
        failed = failed || !literature->problems.empty();
    }
    if (failed && !draft)
        return 1;
    const std::string folder = argv[2];
    if (!WriteFile(folder + "/" + kAbsorptivityCsvName, AbsorptivityCsv(result.tables)) ||
        !WriteFile(folder + "/" + kSolventCsvName, SolventCsv(result.tables)) ||
        !WriteFile(folder + "/" + kLampCsvName, LampCsv(result.tables)) ||
        (literature &&
         (!WriteFile(folder + "/" + kLiteratureAbsorptivityCsvName, AbsorptivityCsv(literature->tables)) ||
          !WriteFile(folder + "/" + kLiteratureLampCsvName, LampCsv(literature->tables))))) {
        std::cerr << "cannot write the tables into " << folder << "\n";
        return 2;
    }
    return failed ? 1 : 0;
}
