// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_file.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

namespace orvane {
namespace {

// Little-endian writer and reader over the image, independent of host layout.
struct ImageWriter {
    std::uint8_t* image;
    void u8(std::size_t at, std::uint8_t v) { image[at] = v; }
    void i32(std::size_t at, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        image[at] = static_cast<std::uint8_t>(u);
        image[at + 1] = static_cast<std::uint8_t>(u >> 8);
        image[at + 2] = static_cast<std::uint8_t>(u >> 16);
        image[at + 3] = static_cast<std::uint8_t>(u >> 24);
    }
    void f32(std::size_t at, float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        i32(at, static_cast<std::int32_t>(u));
    }
    void text(std::size_t at, const std::string& t) {
        const std::size_t n = std::min(t.size(), kTextCapacity);
        image[at] = static_cast<std::uint8_t>(n);
        std::memset(image + at + 1, 0, kTextCapacity);
        std::memcpy(image + at + 1, t.data(), n);
    }
};

struct ImageReader {
    const std::uint8_t* image;
    bool flag(std::size_t at) const { return image[at] != 0; }
    std::int32_t i32(std::size_t at) const {
        const std::uint32_t u = static_cast<std::uint32_t>(image[at]) |
                                (static_cast<std::uint32_t>(image[at + 1]) << 8) |
                                (static_cast<std::uint32_t>(image[at + 2]) << 16) |
                                (static_cast<std::uint32_t>(image[at + 3]) << 24);
        return static_cast<std::int32_t>(u);
    }
    float f32(std::size_t at) const {
        const auto u = static_cast<std::uint32_t>(i32(at));
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    std::string text(std::size_t at) const {
        const std::size_t n = std::min<std::size_t>(image[at], kTextCapacity);
        return std::string(reinterpret_cast<const char*>(image + at + 1), n);
    }
};

constexpr std::size_t materialIndex(int m) {
    return static_cast<std::size_t>(m - 1);
}
constexpr std::size_t measurementIndex(int m, int j) {
    return static_cast<std::size_t>((m - 1) * kMeasurementCount + (j - 1));
}

// Visits every per-material and per-measurement field with its offset, so the
// writer and the reader cannot disagree about the layout.
template <typename Record, typename Visitor> void visitFields(Record& r, Visitor&& v) {
    using namespace SessionOffsets;
    for (int m = 1; m <= kMaterialCount; ++m) {
        const std::size_t a = materialIndex(m);
        v.i32(CurrentMeasurement + 4 * a, r.CurrentMeasurement[m]);
        v.flag(StockPrepared + a, r.StockPrepared[m]);
        v.f32(StockWeight + 4 * a, r.StockWeight[m]);
        v.i32(StockFlask + 4 * a, r.StockFlask[m]);
        v.f32(StockFill + 4 * a, r.StockFill[m]);
        v.f32(StockConcentration + 4 * a, r.StockConcentration[m]);
        for (int j = 1; j <= kMeasurementCount; ++j) {
            const std::size_t b = measurementIndex(m, j);
            v.flag(DilutionPrepared + b, r.DilutionPrepared[m][j]);
            v.flag(SpectrumMeasured + b, r.SpectrumMeasured[m][j]);
            v.i32(DilutionPipette + 4 * b, r.DilutionPipette[m][j]);
            v.i32(DilutionFlask + 4 * b, r.DilutionFlask[m][j]);
            v.f32(DilutionFill + 4 * b, r.DilutionFill[m][j]);
            v.f32(DilutionRatio + 4 * b, r.DilutionRatio[m][j]);
            v.i32(ScanStart + 4 * b, r.ScanStart[m][j]);
            v.i32(ScanEnd + 4 * b, r.ScanEnd[m][j]);
            v.i32(ScanSpeed + 4 * b, r.ScanSpeed[m][j]);
            v.i32(ScanMode + 4 * b, r.ScanMode[m][j]);
            v.spectrum(AbsorbanceSpectrum + 4 * kGridPoints * b, r.AbsorbanceSpectrum[m][j]);
            v.spectrum(TransmittanceSpectrum + 4 * kGridPoints * b, r.TransmittanceSpectrum[m][j]);
        }
    }
}

struct WriteVisitor {
    ImageWriter w;
    void i32(std::size_t at, std::int32_t v) { w.i32(at, v); }
    void f32(std::size_t at, float v) { w.f32(at, v); }
    void flag(std::size_t at, bool v) { w.u8(at, v ? 1 : 0); }
    void spectrum(std::size_t at, const GridArray& s) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(w.image + at, s.data(), 4 * kGridPoints);
        } else {
            for (int k = 0; k < kGridPoints; ++k)
                w.f32(at + 4 * static_cast<std::size_t>(k), s[static_cast<std::size_t>(k)]);
        }
    }
};

struct ReadVisitor {
    ImageReader r;
    void i32(std::size_t at, std::int32_t& v) { v = r.i32(at); }
    void f32(std::size_t at, float& v) { v = r.f32(at); }
    void flag(std::size_t at, bool& v) { v = r.flag(at); }
    void spectrum(std::size_t at, GridArray& s) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(s.data(), r.image + at, 4 * kGridPoints);
        } else {
            for (int k = 0; k < kGridPoints; ++k)
                s[static_cast<std::size_t>(k)] = r.f32(at + 4 * static_cast<std::size_t>(k));
        }
    }
};

// The texts and the chosen material at the start of every image.
void readHeader(const ImageReader& r, SessionRecord& record) {
    using namespace SessionOffsets;
    record.ProductTag = r.text(ProductTag);
    record.SessionReference = r.text(SessionReference);
    record.SessionPassword = r.text(SessionPassword);
    record.StudentNames = r.text(StudentNames);
    record.CurrentMaterial = r.i32(CurrentMaterial);
}

// Reads every field of the head; the spectra are not in it.
struct HeadReadVisitor : ReadVisitor {
    void spectrum(std::size_t, GridArray&) {}
};

// Reads the head and the absorbance spectra of the measured samples, whose
// flags the head holds (read before their spectra: a sample's flag comes
// first in the visit).
struct MeasurementsReadVisitor : ReadVisitor {
    bool measured = false;
    void flag(std::size_t at, bool& v) {
        v = r.flag(at);
        if (at >= SessionOffsets::SpectrumMeasured && at < SessionOffsets::StockWeight)
            measured = v;
    }
    void spectrum(std::size_t at, GridArray& s) {
        if (at < SessionOffsets::TransmittanceSpectrum && measured)
            ReadVisitor::spectrum(at, s);
    }
};

MessageReporter& reporter() {
    static MessageReporter instance;
    return instance;
}

SaveConflictResolver& conflictResolver() {
    static SaveConflictResolver instance;
    return instance;
}

// The session file as this program last loaded or saved it.
struct DiskState {
    std::string reference;
    std::optional<FileStamp> stamp;
    std::uint64_t checksum = 0;
    std::int64_t seenAt = 0; // when the stamp was taken (seconds since 1970)
    bool swept = false;      // this session's leftovers were looked for
};

// A save by another program within this many seconds of the file's time may
// leave the time as it was: a file system's clock moves in ticks, and a file
// server's client caches the time for about a second.
constexpr std::int64_t kTimeCanHideSaves = 3;

std::int64_t nowSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string_view imageText(const std::vector<std::uint8_t>& image, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(image.data()), size);
}
DiskState& diskState() {
    static DiskState state;
    return state;
}

void report(const std::string& message) {
    if (reporter())
        reporter()(message);
}

// What a session file that could not be opened is to a load.
LoadStatus notOpened(OpenStatus status) {
    switch (status) {
    case OpenStatus::Missing:
        return LoadStatus::Missing;
    case OpenStatus::NotRegular:
        return LoadStatus::NotRegular;
    case OpenStatus::Opened:
    case OpenStatus::Unreadable:
        break;
    }
    return LoadStatus::Unreadable;
}

// One file image per thread, kept between loads and saves: a fresh 2.4 MB
// buffer each time costs more than the copy into it.
std::vector<std::uint8_t>& imageBuffer() {
    thread_local std::vector<std::uint8_t> image(kSessionFileSize);
    return image;
}

} // namespace

void WriteSessionImage(const SessionRecord& record, std::uint8_t* image) {
    using namespace SessionOffsets;
    // The spectra fill every byte from AbsorbanceSpectrum to the end; only the
    // header part has gaps to clear.
    static_assert(TransmittanceSpectrum + 4 * kGridPoints * kMaterialCount * kMeasurementCount ==
                  kSessionFileSize);
    std::memset(image, 0, AbsorbanceSpectrum);
    ImageWriter w{image};
    w.text(ProductTag, record.ProductTag);
    w.text(SessionReference, record.SessionReference);
    w.text(SessionPassword, record.SessionPassword);
    w.text(StudentNames, record.StudentNames);
    w.i32(CurrentMaterial, record.CurrentMaterial);
    visitFields(record, WriteVisitor{w});
}

bool ReadSessionImage(const std::uint8_t* image, std::size_t size, SessionRecord& record) {
    if (image == nullptr || size < kSessionFileSize)
        return false;
    ImageReader r{image};
    readHeader(r, record);
    visitFields(record, ReadVisitor{r});
    SanitizeSession(record);
    return true;
}

bool ReadSessionHeadImage(const std::uint8_t* head, std::size_t size, SessionRecord& record) {
    if (head == nullptr || size < kSessionHeadSize)
        return false;
    ImageReader r{head};
    readHeader(r, record);
    visitFields(record, HeadReadVisitor{{r}});
    SanitizeSessionHead(record);
    return true;
}

bool IsPlainFileName(const std::string& reference) {
    if (reference.empty())
        return false;
    if (reference.find_first_of("\\/:") != std::string::npos)
        return false;
    // A NUL would cut the path short in the system call.
    if (reference.find('\0') != std::string::npos)
        return false;
    return reference.find("..") == std::string::npos;
}

std::filesystem::path SessionsFolder() {
    return std::filesystem::path("Sessions");
}

std::filesystem::path SessionFilePath(const std::filesystem::path& folder, const std::string& reference) {
    return folder / (reference + ".tvr");
}

std::string SessionJournalName(const std::string& reference) {
    return ".~save." + reference + ".tvr#";
}

std::filesystem::path SessionJournalPath(const std::filesystem::path& folder, const std::string& reference) {
    return folder / SessionJournalName(reference);
}

bool IsSessionJournalName(std::string_view name, std::string* reference) {
    constexpr std::string_view prefix = ".~save.", suffix = ".tvr#";
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return false;
    if (reference)
        *reference = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return true;
}

SessionFileRead ReadSessionFileState(const std::filesystem::path& folder, const std::string& reference,
                                     SessionRecord& record) {
    SessionFileRead read;
    const OpenedFile file = OpenRegularFile(SessionFilePath(folder, reference));
    if (!file.isOpen()) {
        read.status = notOpened(file.status);
        return read;
    }
    std::vector<std::uint8_t>& image = imageBuffer();
    const std::size_t got = file.readInto(image.data(), kSessionFileSize);
    read.stamp = file.stamp;
    read.checksum = ContentChecksum(imageText(image, got));
    // A save cut short while it rewrote the file in place: its journal holds
    // the whole image it was writing, which is read instead of a torn file.
    std::string journal;
    if (ReadJournal(SessionJournalPath(folder, reference), kSessionFileSize, journal) &&
        journal.size() == kSessionFileSize) {
        read.journalLeftOver = ContentChecksum(journal) == read.checksum;
        if (!read.journalLeftOver) {
            ReadSessionImage(reinterpret_cast<const std::uint8_t*>(journal.data()), journal.size(), record);
            read.status = LoadStatus::Loaded;
            read.completesCutSave = true;
            return read;
        }
    }
    if (got < kSessionFileSize) {
        read.status = LoadStatus::NotASession;
        return read;
    }
    // The image is complete: from here on reading cannot fail, so it goes
    // straight into the caller's record (every failure above left it as it was).
    ReadSessionImage(image.data(), got, record);
    read.status = LoadStatus::Loaded;
    return read;
}

LoadStatus ReadSessionFile(const std::filesystem::path& folder, const std::string& reference,
                           SessionRecord& record, FileStamp* stamp) {
    const SessionFileRead read = ReadSessionFileState(folder, reference, record);
    if (stamp && read.status == LoadStatus::Loaded)
        *stamp = read.stamp;
    return read.status;
}

LoadStatus ReadSessionMeasurements(const std::filesystem::path& folder, const std::string& reference,
                                   SessionRecord& record, std::uint64_t* bytesRead) {
    if (ExamineEntry(SessionJournalPath(folder, reference)).kind != EntryKind::Missing) {
        const LoadStatus status = ReadSessionFile(folder, reference, record);
        if (bytesRead && status == LoadStatus::Loaded)
            *bytesRead += kSessionFileSize;
        return status;
    }
    const OpenedFile file = OpenRegularFile(SessionFilePath(folder, reference));
    if (!file.isOpen())
        return notOpened(file.status);
    if (file.stamp.size < static_cast<std::int64_t>(kSessionFileSize))
        return LoadStatus::NotASession;
    std::vector<std::uint8_t>& image = imageBuffer();
    std::uint64_t got = file.readInto(image.data(), kSessionHeadSize);
    if (got < kSessionHeadSize)
        return LoadStatus::Unreadable;
    // The spectra go into the image at their places first: the record is
    // changed only once everything was read.
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int j = 1; j <= kMeasurementCount; ++j) {
            if (image[SessionOffsets::SpectrumMeasured + measurementIndex(m, j)] == 0)
                continue;
            const std::size_t at =
                SessionOffsets::AbsorbanceSpectrum + 4 * kGridPoints * measurementIndex(m, j);
            const std::size_t size = 4 * kGridPoints;
            const std::size_t read = file.readAt(at, image.data() + at, size);
            got += read;
            if (read < size)
                return LoadStatus::Unreadable;
        }
    if (bytesRead)
        *bytesRead += got;
    ImageReader r{image.data()};
    readHeader(r, record);
    visitFields(record, MeasurementsReadVisitor{{r}});
    SanitizeSessionHead(record);
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int j = 1; j <= kMeasurementCount; ++j)
            if (record.SpectrumMeasured[m][j])
                SanitizeAbsorbanceSpectrum(record.AbsorbanceSpectrum[m][j]);
    return LoadStatus::Loaded;
}

bool CompleteCutSave(const std::filesystem::path& folder, const std::string& reference,
                     SessionFileRead& state) {
    const std::filesystem::path journalPath = SessionJournalPath(folder, reference);
    if (state.journalLeftOver) {
        RemoveEntry(journalPath);
        state.journalLeftOver = false;
        return true;
    }
    // No other program's save while the journal goes in.
    const FileLock guard = LockFileExclusively(SessionFilePath(folder, reference));
    std::string journal;
    if (!ReadJournal(journalPath, kSessionFileSize, journal) || journal.size() != kSessionFileSize)
        return false;
    ReplaceOptions options;
    options.temporaryStem = SessionTemporaryStem(reference);
    options.shareWithFolderGroup = true;
    options.journalName = SessionJournalName(reference);
    const ReplaceOutcome outcome = ReplaceFileWhole(SessionFilePath(folder, reference), journal, options);
    if (!outcome.ok())
        return false;
    RemoveEntry(journalPath);
    state.stamp = outcome.stamp;
    state.checksum = ContentChecksum(journal);
    state.completesCutSave = false;
    return true;
}

bool LoadSessionFile(const std::filesystem::path& folder, const std::string& reference,
                     SessionRecord& record) {
    return ReadSessionFile(folder, reference, record) == LoadStatus::Loaded;
}

std::string SessionTemporaryStem(const std::string& reference) {
    return reference + ".tvr";
}

ReplaceOutcome WriteSessionFile(const std::filesystem::path& folder, const SessionRecord& record) {
    if (!IsPlainFileName(record.SessionReference)) {
        ReplaceOutcome refused;
        refused.error = EINVAL;
        return refused;
    }
    std::vector<std::uint8_t>& image = imageBuffer();
    WriteSessionImage(record, image.data());
    ReplaceOptions options;
    options.temporaryStem = SessionTemporaryStem(record.SessionReference);
    options.shareWithFolderGroup = true;
    options.journalName = SessionJournalName(record.SessionReference);
    return ReplaceFileWhole(SessionFilePath(folder, record.SessionReference),
                            std::string_view(reinterpret_cast<const char*>(image.data()), image.size()),
                            options);
}

bool SaveSessionFile(const std::filesystem::path& folder, const SessionRecord& record) {
    return WriteSessionFile(folder, record).ok();
}

SessionRecord& Session() {
    static SessionRecord* record = new SessionRecord();
    return *record;
}

SessionCompanion& Companion() {
    static SessionCompanion* companion = new SessionCompanion();
    return *companion;
}

void LoadSession(const std::string& reference) {
    const SessionFileRead read = ReadSessionFileState(SessionsFolder(), reference, Session());
    if (read.status == LoadStatus::Loaded) {
        diskState() = {Session().SessionReference, read.stamp, read.checksum, nowSeconds()};
        ReadCompanion(SessionsFolder(), reference, Companion());
    }
}

void AdoptSession(SessionRecord&& record, const SessionFileRead* read) {
    if (&record != &Session())
        Session() = std::move(record);
    if (read)
        diskState() = {Session().SessionReference, read->stamp, read->checksum, nowSeconds()};
    else
        diskState() = {Session().SessionReference, std::nullopt};
}

void ForgetSessionFile() {
    diskState() = {};
}

namespace {

// The checksum of the file's contents as they are now; `stamp`, when given,
// receives the stamp of the file read.
std::uint64_t checksumOnDisk(const std::filesystem::path& file, FileStamp* stamp = nullptr) {
    std::vector<std::uint8_t>& image = imageBuffer();
    const OpenedFile opened = OpenRegularFile(file);
    const std::size_t got = opened.readInto(image.data(), kSessionFileSize);
    if (stamp)
        *stamp = opened.stamp;
    return ContentChecksum(imageText(image, got));
}

// Whether the file differs from what this program last loaded or saved.
bool savedElsewhere(const std::filesystem::path& file, const DiskState& known, const FileStamp& now) {
    if (!(now == *known.stamp))
        return true;
    // The time can hide a save only while the file is young, or while this
    // computer may still hold the time it saw last (a file server's client).
    if (known.seenAt - known.stamp->modifiedSeconds > kTimeCanHideSaves &&
        nowSeconds() - known.seenAt > kTimeCanHideSaves)
        return false;
    return checksumOnDisk(file) != known.checksum;
}

// The file as it is now, taken as known once the student chose to save over it.
void takeAsKnown(const std::filesystem::path& file, DiskState& known) {
    FileStamp stamp;
    known.checksum = checksumOnDisk(file, &stamp);
    known.stamp = stamp;
    known.seenAt = nowSeconds();
}

} // namespace

bool SaveSession() {
    SessionRecord& session = Session();
    const std::filesystem::path folder = SessionsFolder();
    const std::filesystem::path file = SessionFilePath(folder, session.SessionReference);
    DiskState& known = diskState();
    const bool sameSession = known.reference == session.SessionReference;
    FileLock guard;
    for (;;) {
        // No other program's save between this check and the write.
        guard = LockFileExclusively(file);
        FileStamp now;
        if (!sameSession || !known.stamp || !StampOf(file, now) || !savedElsewhere(file, known, now))
            break;
        // Someone else saved this session since: their work is not replaced
        // unasked, and nobody waits for the answer.
        guard = FileLock();
        if (!conflictResolver() || !conflictResolver()(SaveConflict{session.SessionReference}))
            return false;
        // The answer is about the file as it is now; a save still later asks again.
        takeAsKnown(file, known);
    }
    const ReplaceOutcome outcome = WriteSessionFile(folder, session);
    if (!outcome.ok()) {
        report(outcome.busy ? kFileInUseElsewhere : kFileCreationFailed);
        return false;
    }
    // A companion is made once there is something to keep, and kept up to date from then on.
    const SessionCompanion& companion = Companion();
    if (!companion.spectra.empty() || !companion.otherLines.empty() ||
        ExamineEntry(CompanionPath(folder, session.SessionReference)).kind != EntryKind::Missing)
        WriteCompanion(folder, session, companion);
    const std::uint64_t checksum = ContentChecksum(imageText(imageBuffer(), kSessionFileSize));
    guard = FileLock();
    // Leftovers of earlier saves that were killed halfway: looked for once per
    // opened session, as this program's own saves leave none.
    if (!(sameSession && known.swept)) {
        RemoveLeftoverTemporaries(folder, SessionTemporaryStem(session.SessionReference),
                                  kLeftoverTemporaryAge);
        RemoveLeftoverTemporaries(folder, CompanionName(session.SessionReference), kLeftoverTemporaryAge);
    }
    diskState() = {session.SessionReference, outcome.stamp, checksum, nowSeconds(), true};
    return true;
}

void ResetSession() {
    ResetSession(Session());
    Companion() = {};
}

void SetSessionMessageReporter(MessageReporter reporter_) {
    reporter() = std::move(reporter_);
}

void SetSaveConflictResolver(SaveConflictResolver resolver) {
    conflictResolver() = std::move(resolver);
}

} // namespace orvane
