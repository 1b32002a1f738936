// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's shared GUI module: program-wide values, the screen switcher,
// the two message boxes, the save dialog and ending the program. Message
// boxes, the save dialog and the program end go through seams that tests
// replace.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace orvane {

class TvrForm;

// Program-wide values (not in the session file).
extern bool LoggedIn;
extern int PrepareMode; // 1 make stock, 2 view stock, 3 make dilution, 4 view dilution
extern QString FooterText;
extern int SplashTicks;
inline const QString ProductCaption = QStringLiteral("Tevra - Orvane 3");

// Screen numbers as ShowScreen takes them.
enum ScreenNumber {
    SplashScreen = 1,
    SessionScreen = 3,
    SupervisorScreen = 4,
    ExportScreen = 5,
    PreparationScreen = 6,
    MeasurementScreen = 7,
    ResultsScreen = 8
};

// Each screen registers itself under its number when created.
void RegisterScreen(int number, TvrForm* form);
TvrForm* ScreenAt(int number);

// Shows screen n (3..8) at the place of the visible one, runs its refresh
// routine and hides all others. Any other n changes nothing.
void ShowScreen(int n);

// The message boxes. Texts are passed whole, line breaks as "\r\n".
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Yes/No with the warning icon, Yes the default. True only for Yes.
    virtual bool confirm(const QString& text) = 0;
    // OK with the information icon.
    virtual void info(const QString& text) = 0;
};
bool ConfirmBox(const QString& text);
void InfoBox(const QString& text);
// Replaces the message boxes (tests); returns the previous ones.
std::unique_ptr<MessageBoxes> SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes);
std::unique_ptr<MessageBoxes> MakeDesktopMessageBoxes();

// A modal save dialog. Returns the chosen path, or an empty text on cancel.
struct SaveDialogRequest {
    QString initialPath;   // file name the dialog opens with
    QStringList filters;   // "Spreadsheet / CSV file (*.csv)" ...
    QString defaultSuffix; // "csv": appended when the typed name has none and no other type is chosen
};
using SaveDialogFunction = std::function<QString(QWidget* parent, const SaveDialogRequest& request)>;
QString RunSaveDialog(QWidget* parent, const SaveDialogRequest& request);
SaveDialogFunction SetSaveDialog(SaveDialogFunction dialog);
// The save dialog on the desktop, the one RunSaveDialog uses unless replaced.
// The file type chosen decides the extension of a name typed without one.
QString DesktopSaveDialog(QWidget* parent, const SaveDialogRequest& request);
// "txt" for "Text file (*.txt)": the extension of a file-type filter's first pattern.
QString SuffixOfFilter(const QString& filter);

// Opens the "Getting Started" guide (F1 on every screen) in the desktop's PDF
// viewer: OpenGuideWith("xdg-open", GuideLocation()) unless replaced (tests).
void OpenGuide();
using OpenGuideFunction = std::function<void()>;
OpenGuideFunction SetOpenGuide(OpenGuideFunction function);
// Runs `opener` with the guide's path and returns at once; its end is awaited
// in the event loop. When it cannot be started, ends with a failure or
// crashes (xdg-open with no PDF viewer installed), an information box gives
// the guide's full path and how to open it. An empty `guide` (not installed,
// not built) gets a box saying so.
void OpenGuideWith(const QString& opener, const QString& guide);
// Where the guide is: installed beside the program (share/doc/orvane3) or in
// its build folder; empty when neither exists.
QString GuideLocation();

// Ends the program at once, asking nothing and saving nothing.
void EndProgram();
using EndProgramFunction = std::function<void()>;
EndProgramFunction SetEndProgram(EndProgramFunction function);

} // namespace orvane
