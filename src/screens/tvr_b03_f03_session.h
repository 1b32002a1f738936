// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Session control screen: logins and the two-step work plan.

#include "tvr_form.h"

#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {

class TFRMSC final : public TvrForm {
    Q_OBJECT
public:
    TFRMSC();
    void RefreshOnShow() override { RefreshSessionScreen(); }

    // Shows the login or the work plan of the chosen material and measurement number.
    void RefreshSessionScreen();

    // Login area.
    QFrame* BevelA = nullptr;
    QLabel* LabelA1 = nullptr;
    QLabel* LabelA2 = nullptr;
    QLabel* LabelA3 = nullptr;
    QLineEdit* EditA1 = nullptr; // session reference, upper case
    QLineEdit* EditA2 = nullptr; // password, masked
    QLabel* LabelA4 = nullptr;   // student names
    QPushButton* ButtonA1 = nullptr;
    QPushButton* ButtonA2 = nullptr;

    // Step 1: the material and its stock solution.
    QFrame* BevelB = nullptr;
    QLabel* LabelB0 = nullptr;
    QComboBox* ComboBoxB1 = nullptr;
    QCheckBox* CheckBoxB1 = nullptr;
    QPushButton* ButtonB1G = nullptr;
    QPushButton* ButtonB1V = nullptr;
    QPushButton* ButtonB1D = nullptr;

    // Step 2: the measurement number, its dilution and its spectrum.
    QFrame* BevelC = nullptr;
    QLabel* LabelC0 = nullptr;
    QComboBox* ComboBoxC1 = nullptr;
    QLabel* LabelC1 = nullptr;
    QCheckBox* CheckBoxC1 = nullptr;
    QPushButton* ButtonC1G = nullptr;
    QPushButton* ButtonC1V = nullptr;
    QPushButton* ButtonC1D = nullptr;
    QCheckBox* CheckBoxC2 = nullptr;
    QPushButton* ButtonC2G = nullptr;
    QPushButton* ButtonC2V = nullptr;
    QPushButton* ButtonC2D = nullptr;

    // Bottom row and help.
    QPushButton* ButtonM1 = nullptr;
    QPushButton* ButtonM2 = nullptr;
    QPushButton* ButtonM3 = nullptr;
    QFrame* BevelM = nullptr;
    QLabel* LabelM1 = nullptr;
    QPushButton* ButtonM4 = nullptr;
    QPushButton* ButtonM5 = nullptr;    // "Results"
    QPushButton* ButtonAbout = nullptr; // the About box: version, licence, credits

    void FormCreate();
    void ButtonA1Click();
    void ButtonA2Click();
    void ButtonB1GClick();
    void ButtonB1VClick();
    void ButtonB1DClick();
    void ButtonC1GClick();
    void ButtonC1VClick();
    void ButtonC1DClick();
    void ButtonC2GClick();
    void ButtonC2VClick();
    void ButtonC2DClick();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonAboutClick();
    void ButtonM3Click();
    void ButtonM4Click();
    void ButtonM5Click();
    void ComboBoxB1Change(int index);
    void ComboBoxC1Change(int index);
    // A key typed in an edit: Enter moves the focus on. True when the key was used.
    bool EditA1KeyPress(int key);
    bool EditA2KeyPress(int key);

    // The help text, line by line (in the program's language).
    static QStringList HelpLines();
    // Asked before a session open elsewhere is opened here too; %1 names the holder.
    static QString SessionInUseQuestion();
    // Asked at Log Out when the session could not be saved (or the student chose not to).
    static QString LogOutUnsavedQuestion();
    // Told when the session's file is there but is no readable session file.
    static QString SessionFileUnreadable();
    // Told when an old lock that this user may not replace stays in the way.
    static QString LockNotReplaced();
    // Told when the login completed a save that was cut short.
    static QString CutSaveCompleted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the session's lock, asking first when another program holds it.
    bool ClaimSession(const std::string& reference);
};

} // namespace orvane
