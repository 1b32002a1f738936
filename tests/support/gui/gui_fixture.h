// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every screen test shares: a working folder of its own with a Sessions
// folder, a fixed locale, a scripted random generator, message boxes that
// record each message and answer from a script, and the six screens created
// once for the whole test program.

#include "program.h"
#include "tvr_b03.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

namespace orvane::testing {

struct ShownMessage {
    enum Kind { Confirm, Info } kind;
    QString text;
};

// Records every box; ConfirmBox answers from the queued answers (a box with no
// queued answer fails the test and answers No).
class RecordingMessageBoxes final : public MessageBoxes {
public:
    bool confirm(const QString& text) override;
    void info(const QString& text) override;

    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
    bool unexpectedConfirm = false;
};

class GuiFixture {
public:
    // Call once from initTestCase: creates the screens and installs the seams.
    static GuiFixture& instance();

    ProgramScreens screens;
    RecordingMessageBoxes* boxes = nullptr;
    QString workingFolder() const;
    QString sessionsFolder() const;
    int endProgramCalls = 0;
    // Times the guide was asked for (F1); the desktop's viewer is never started.
    int guideOpenCalls = 0;
    // Answers the next save dialogs, in order; empty text means cancel.
    std::deque<QString> saveDialogAnswers;
    std::vector<SaveDialogRequest> saveDialogRequests;

    // Clears recorded messages and queued answers, empties the Sessions folder
    // (recreating it), seeds the random generator with a fixed sequence, and
    // puts a freshly reset session "FIXTURE" in memory, logged out.
    void reset();

    // Answers the next ConfirmBox with Yes or No.
    void answer(bool yes) { boxes->answers.push_back(yes); }
    // The texts of the messages shown since the last reset or take.
    QStringList takeMessages();

private:
    GuiFixture();
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The control named `name` (its objectName) inside `parent`, as a test finds
// the control a user clicks; a missing one ends the test program with its
// name rather than letting a test go on with no control.
template <typename T = QWidget> T* FindControl(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The whole contents of a file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);
// The file of session `reference` in the fixture's Sessions folder, whole.
QByteArray SessionFileBytes(const QString& reference);
// The fixed-layout file image of `record`, byte for byte as a save writes it.
QByteArray SessionImage(const SessionRecord& record);

// Writes a fresh session (reset record, given header) straight to the Sessions folder.
void WriteSessionFile(const QString& reference, const QString& password = {}, const QString& students = {});

} // namespace orvane::testing
