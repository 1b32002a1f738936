// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview of a school's Sessions folder: 1,000 sessions.
//
//   BM_ClassOverview1000  ReadClassOverview of the folder: the listing, the
//                         head of each file (9,248 bytes) and its lock, as the
//                         supervisor's window and "show --csv" read it.
//   BM_ReadWhole1000      the same 1,000 files each read whole into a buffer,
//                         as a listing that loaded every session would.
//   BM_ClassOverviewInTicks1000
//                         the class overview window's fill: the rows read
//                         kRowsPerTick at a time, each batch by OverviewReader.
//   BM_ClassOverviewOneByOne1000
//                         the same rows read one after another.
//
// bench/run also runs the last two under strace with every file call held
// for a millisecond, as a file server's network would: there the overview
// must fill in under two seconds.
//
// Both report the counter read_share: bytes read over the bytes of the folder
// (target: under 1 % for the overview). The sessions hold their work plans
// and amounts; their spectra are left as holes in the files, so the folder
// takes no room on the disk, yet reading it whole still moves every byte.
// Wall-clock times, in a temporary folder on the file system TMPDIR points to.

#include "class_overview.h"
#include "session_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace {

using namespace orvane;
namespace fs = std::filesystem;

constexpr int kSessions = 1000;

class ClassFolder {
public:
    ClassFolder() {
        char pattern[] = "/tmp/orvane-overview-bench-XXXXXX";
        if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) {
            m_root = fs::path(tmp) / "orvane-overview-bench-XXXXXX";
        } else {
            m_root = pattern;
        }
        std::string path = m_root.string();
        if (!::mkdtemp(path.data()))
            std::abort();
        m_root = path;
        fs::create_directory(sessions());
        auto record = std::make_unique<SessionRecord>();
        std::vector<std::uint8_t> image(kSessionFileSize);
        for (int i = 0; i < kSessions; ++i) {
            ResetSession(*record);
            record->ProductTag = kProductTag;
            record->SessionReference = "CLASS-" + std::to_string(1000 + i);
            record->StudentNames = "Student " + std::to_string(i);
            record->CurrentMaterial = 1 + i % kMaterialCount;
            const int m = record->CurrentMaterial;
            record->StockPrepared[m] = true;
            for (int j = 1; j <= 1 + i % kMeasurementCount; ++j)
                record->DilutionPrepared[m][j] = record->SpectrumMeasured[m][j] = true;
            WriteSessionImage(*record, image.data());
            const fs::path file = sessions() / (record->SessionReference + ".tvr");
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 ||
                ::write(fd, image.data(), kSessionHeadSize) != static_cast<ssize_t>(kSessionHeadSize) ||
                ::ftruncate(fd, static_cast<off_t>(kSessionFileSize)) != 0)
                std::abort();
            ::close(fd);
        }
    }
    ~ClassFolder() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    fs::path sessions() const { return m_root / "Sessions"; }

private:
    fs::path m_root;
};

ClassFolder& folder() {
    static ClassFolder instance;
    return instance;
}

void BM_ClassOverview1000(benchmark::State& state) {
    const LockView locks{ThisProgram(), 1'765'880'000, [](long) { return true; }};
    std::uint64_t read = 0, total = 0;
    folder();
    for (auto _ : state) {
        const ClassOverview overview = ReadClassOverview(folder().sessions(), locks);
        if (overview.rows.size() != kSessions)
            state.SkipWithError("not every session was listed");
        read = overview.bytesRead;
        total = overview.folderBytes;
        benchmark::DoNotOptimize(overview.rows.data());
    }
    state.counters["read_share"] = static_cast<double>(read) / static_cast<double>(total);
    state.counters["bytes_read"] = static_cast<double>(read);
}
BENCHMARK(BM_ClassOverview1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadWhole1000(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(kSessionFileSize);
    std::vector<std::string> names;
    std::uint64_t read = 0, total = 0;
    folder();
    for (auto _ : state) {
        read = total = 0;
        ListSessionFiles(folder().sessions(), names);
        for (const std::string& name : names) {
            const OpenedFile file = OpenRegularFile(folder().sessions() / name);
            read += file.readInto(buffer.data(), buffer.size());
            total += static_cast<std::uint64_t>(file.stamp.size);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["read_share"] = total ? static_cast<double>(read) / static_cast<double>(total) : 0.0;
    state.counters["bytes_read"] = static_cast<double>(read);
}
BENCHMARK(BM_ReadWhole1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClassOverviewInTicks1000(benchmark::State& state) {
    const LockView locks{ThisProgram(), 1'765'880'000, [](long) { return true; }};
    std::vector<std::string> names;
    std::unordered_set<std::string> lockNames;
    OverviewReader reader;
    folder();
    for (auto _ : state) {
        ListSessionFiles(folder().sessions(), names, &lockNames);
        LockView view = locks;
        view.listedLocks = &lockNames;
        std::size_t rows = 0;
        // The window's tick: a batch, then the table's rows (not measured here).
        for (std::size_t next = 0; next < names.size(); next += OverviewReader::kReaders)
            rows += reader.read(folder().sessions(), names, next, OverviewReader::kReaders, view).size();
        if (rows != kSessions)
            state.SkipWithError("not every session was listed");
    }
}
BENCHMARK(BM_ClassOverviewInTicks1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClassOverviewOneByOne1000(benchmark::State& state) {
    const LockView locks{ThisProgram(), 1'765'880'000, [](long) { return true; }};
    std::vector<std::string> names;
    auto scratch = std::make_unique<SessionRecord>();
    folder();
    for (auto _ : state) {
        ListSessionFiles(folder().sessions(), names);
        std::size_t sessions = 0;
        for (const std::string& name : names)
            sessions +=
                ReadOverviewRow(folder().sessions(), name, locks, *scratch).status == HeadStatus::Session;
        if (sessions != kSessions)
            state.SkipWithError("not every session was read");
    }
}
BENCHMARK(BM_ClassOverviewOneByOne1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
