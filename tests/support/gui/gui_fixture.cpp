// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_fixture.h"

#include "session_lock.h"
#include "supervisor_settings.h"

#include "password.h"
#include "program_language.h"
#include "program_look.h"
#include "random.h"
#include "session_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <filesystem>

namespace orvane::testing {

// Sets up the one environment the screen tests share and puts it back to a known state between
// them. The constructor moves the process into a temporary folder, creates the screens and
// installs replacements for message boxes, ending the program, the guide and save dialogs; these
// record calls in the fixture, and the boxes and save dialogs take answers from its queues.
// reset() then clears those records, empties the Sessions folder and refills the global session,
// so it has to run before a test relies on that state. The free functions read session files back
// or write them for a test.
bool RecordingMessageBoxes::confirm(const QString& text) {
    shown.push_back({ShownMessage::Confirm, text});
    if (answers.empty()) {
        unexpectedConfirm = true;
        qWarning("Unexpected question: %s", qPrintable(text));
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void RecordingMessageBoxes::info(const QString& text) {
    shown.push_back({ShownMessage::Info, text});
}

GuiFixture& GuiFixture::instance() {
    // This is never deleted, so no screen is destroyed during static destruction, when the
    // QApplication may already be gone.
    static GuiFixture* fixture = new GuiFixture();
    return *fixture;
}

GuiFixture::GuiFixture() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkpath(QStringLiteral("Sessions"));
    QDir::setCurrent(m_dir->path());
    std::filesystem::current_path(m_dir->path().toStdString());
    // No system-wide supervisor settings of the machine running the tests.
    SetSystemSettingsFolder(std::filesystem::path(m_dir->path().toStdString()) / "etc");

    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        ApplyProgramLook(*app);
        // The screens speak English whatever the language of the machine running the tests.
        InstallTranslations(*app, QStringLiteral("en"));
    }
    auto recorder = std::make_unique<RecordingMessageBoxes>();
    // The raw pointer is taken before ownership moves to SetMessageBoxes below; after the move
    // recorder is null and the fixture could no longer reach its queues.
    boxes = recorder.get();
    screens = CreateProgramScreens();
    SetMessageBoxes(std::move(recorder));
    SetEndProgram([this] { ++endProgramCalls; });
    SetOpenGuide([this] { ++guideOpenCalls; });
    SetSaveDialog([this](QWidget*, const SaveDialogRequest& request) {
        saveDialogRequests.push_back(request);
        if (saveDialogAnswers.empty())
            return QString();
        QString answer = saveDialogAnswers.front();
        saveDialogAnswers.pop_front();
        return answer;
    });
    reset();
}

QString GuiFixture::workingFolder() const {
    return m_dir->path();
}
QString GuiFixture::sessionsFolder() const {
    return m_dir->path() + QStringLiteral("/Sessions");
}

void GuiFixture::reset() {
    boxes->shown.clear();
    boxes->answers.clear();
    boxes->unexpectedConfirm = false;
    saveDialogAnswers.clear();
    saveDialogRequests.clear();
    endProgramCalls = 0;
    // The session of an earlier test is closed: its lock and its file's stamp go.
    DropSessionLock();
    ForgetSessionFile();
    guideOpenCalls = 0;
    QDir root(m_dir->path());
    // A test may have left the folder without write permission, and its entries could not be
    // deleted then. The owner's rights therefore come back before the removal.
    QFile::setPermissions(sessionsFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(sessionsFolder()).removeRecursively();
    root.mkpath(QStringLiteral("Sessions"));
    QDir::setCurrent(m_dir->path());
    // Seeding at each reset makes a test's random sequence independent of the tests that ran
    // before it.
    SetRandomSource(makeMersenneSource(12345));
    // A valid, empty session in memory, so that any screen can be shown.
    ResetSession(Session());
    Session().ProductTag = kProductTag;
    Session().SessionReference = "FIXTURE";
    Session().SessionPassword.clear();
    Session().StudentNames = "Test Student";
    LoggedIn = false;
    PrepareMode = 0;
}

QStringList GuiFixture::takeMessages() {
    QStringList texts;
    for (const ShownMessage& message : boxes->shown)
        texts << message.text;
    boxes->shown.clear();
    return texts;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SessionFileBytes(const QString& reference) {
    return FileBytes(GuiFixture::instance().sessionsFolder() + QStringLiteral("/") + reference +
                     QStringLiteral(".tvr"));
}

QByteArray SessionImage(const SessionRecord& record) {
    // The image has its full size before WriteSessionImage writes through the raw pointer.
    QByteArray image(static_cast<qsizetype>(kSessionFileSize), '\0');
    WriteSessionImage(record, reinterpret_cast<std::uint8_t*>(image.data()));
    return image;
}

void WriteSessionFile(const QString& reference, const QString& password, const QString& students) {
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->ProductTag = kProductTag;
    record->SessionReference = CutText(reference.toStdString());
    // The record gets the check value made from the password, not the password's text.
    record->SessionPassword = MakePasswordCheckValue(password.toStdString());
    record->StudentNames = CutText(students.toStdString());
    SaveSessionFile(SessionsFolder(), *record);
}

} // namespace orvane::testing
