// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Supervisor screen: creates session files and their text records.

#include "tvr_form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {

class ClassOverviewWindow;

class TFRMSU final : public TvrForm {
    Q_OBJECT
public:
    TFRMSU();
    // Every visit starts with empty edits and a freshly reset record (not saved).
    void RefreshOnShow() override;
    void ClearSupervisorScreen();

    QFrame* BevelA = nullptr;
    QLabel* LabelA1 = nullptr;
    QLabel* LabelA2 = nullptr;
    QFrame* BevelB = nullptr;
    QLabel* LabelB1 = nullptr;
    QLineEdit* EditB1 = nullptr; // session reference, upper case
    QLabel* LabelB2 = nullptr;
    QLineEdit* EditB2 = nullptr; // password, shown as typed
    QLabel* LabelB3 = nullptr;
    QLineEdit* EditB3 = nullptr; // student names
    QPushButton* Button1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button2 = nullptr;
    // Opens the class overview window (made on first use, one for the program).
    QPushButton* ButtonClassOverview = nullptr;
    ClassOverviewWindow* ClassOverview = nullptr;

    void Button1Click();
    void Button2Click();
    void ButtonClassOverviewClick();
    // A key typed in EditB1, EditB2 or EditB3: Enter moves the focus on. True when the key was used.
    bool EditKeyPress(QLineEdit* edit, int key);

    // Asked before a new session replaces an existing file of the same reference.
    static QString ReplaceQuestion();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orvane
