// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's measured spectra for the supervisor, read only: the session is
// read from its file into a record of its own and drawn as the results screen
// draws them, one material at a time. Nothing here is ever saved.

#include "results_model.h"
#include "session_companion.h"

#include <QWidget>

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvane {

class ResultsPlot;

class SessionSpectraWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SessionSpectraWindow(QWidget* parent = nullptr);
    ~SessionSpectraWindow() override;

    // Reads Sessions/reference.tvr whole, with its companion (the editions of
    // its spectra). False (and nothing shown) when it is no session that can be read.
    bool Open(const std::string& reference);
    void ComboBoxMaterialChange(int index);

    const ResultsModel& Model() const { return m_model; }

    QComboBox* ComboBoxMaterial = nullptr;
    ResultsPlot* PaintBoxSpectra = nullptr;
    QLabel* LabelSpectra = nullptr;
    QPushButton* ButtonClose = nullptr;

private:
    void showMaterial();

    std::unique_ptr<SessionRecord> m_record;
    SessionCompanion m_companion;
    ResultsModel m_model;
    std::string m_reference;
};

} // namespace orvane
