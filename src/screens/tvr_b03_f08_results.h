// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results screen: a material's measured spectra side by side, the
// Beer–Lambert calibration at one wavelength with its fitted molar
// absorptivity, an unknown read back from the line, and the picture, table and
// print-out to keep. It only reads the session record.

#include "accessible_controls.h"
#include "results_model.h"
#include "session_companion.h"
#include "tvr_form.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace orvane {

// The results screen's plot of the model's shown spectra inside `area` of
// `record` (ticks, curves, the calibration wavelength, the cursor and the
// legend), for other windows that show a session's spectra the same way.
void DrawResultsSpectra(QPainter& painter, const QRect& area, const ResultsModel& model,
                        const SessionRecord& record, int calibrationIndex);

// A plot area: repaints through its owner, reports clicks with the mouse
// column and the arrow keys (Left/Right one step, Page Up/Down twenty). With
// valueForReaders set (before it is named) a screen reader reads it as a
// slider with that value.
class ResultsPlot final : public QWidget, public AccessibleValueSource {
    Q_OBJECT
public:
    explicit ResultsPlot(QWidget* parent);
    std::function<void(QPainter&)> onPaint;
    int clickX() const { return m_clickX; }

signals:
    void clicked();
    void stepped(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_clickX = 0;
};

class TFRMRS final : public TvrForm {
    Q_OBJECT
public:
    TFRMRS();
    void RefreshOnShow() override { RefreshResults(); }
    // Reads the session afresh and shows everything from the model.
    void RefreshResults();

    // Whether the library's molar absorptivity is shown beside the fitted one
    // and written into the table (an installation setting; shown by default).
    void SetFeedbackShown(bool shown);
    bool FeedbackShown() const { return m_feedbackShown; }

    const ResultsModel& Model() const { return m_model; }

    // Spectra side by side.
    QLabel* LabelA1 = nullptr;       // "Material:"
    QComboBox* ComboBoxA1 = nullptr; // materials with measured spectra
    QComboBox* ComboBoxA2 = nullptr; // Absorbance / Transmittance
    QLabel* LabelA2 = nullptr;       // "Range (nm):"
    QLineEdit* EditA1 = nullptr;     // range start
    QLineEdit* EditA2 = nullptr;     // range end
    QListWidget* ListA1 = nullptr;   // the material's spectra, checked when shown
    ResultsPlot* PaintBoxA1 = nullptr;
    QLabel* LabelA3 = nullptr; // cursor wavelength
    QLabel* LabelA4 = nullptr; // the editions of the spectra listed

    // Calibration.
    QLabel* LabelB1 = nullptr;       // "Wavelength (nm):"
    QLineEdit* EditB1 = nullptr;     // calibration wavelength
    QPushButton* ButtonB1 = nullptr; // "Use Cursor"
    QPushButton* ButtonB2 = nullptr; // "Peak"
    QTableWidget* TableB1 = nullptr; // the points
    QLabel* LabelB2 = nullptr;       // the two lines
    ResultsPlot* PaintBoxB1 = nullptr;
    QLabel* LabelB3 = nullptr;       // library feedback
    QLabel* LabelB4 = nullptr;       // "Unknown:"
    QComboBox* ComboBoxB2 = nullptr; // none, a measurement, or a typed absorbance
    QLineEdit* EditB2 = nullptr;     // typed absorbance
    QLabel* LabelB5 = nullptr;       // the unknown's concentration

    // Bottom row.
    QPushButton* ButtonM1 = nullptr; // "Save Picture"
    QPushButton* ButtonM2 = nullptr; // "Save Table"
    QPushButton* ButtonM3 = nullptr; // "Print"
    QPushButton* ButtonM4 = nullptr; // "Return"

    void ComboBoxA1Change(int index);
    void ComboBoxA2Change(int index);
    void EditA1Exit();
    void ListA1Change(QListWidgetItem* item);
    void PaintBoxA1Click();
    void PaintBoxA1Step(int steps);
    void EditB1Exit();
    void ButtonB1Click();
    void ButtonB2Click();
    void TableB1Change(QTableWidgetItem* item);
    void ComboBoxB2Change(int index);
    void EditB2Exit();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonM3Click();
    void ButtonM4Click();

    // The whole results page (title, spectra, calibration plot, fit) drawn
    // into `area` of any paint device: the saved pictures and the print-out.
    // Returns where the text beside the calibration plot went.
    QRect DrawResultsPage(QPainter& painter, const QRect& area) const;
    // The page drawn whole into a PNG or SVG file's bytes.
    QByteArray PictureBytes(bool svg) const;
    // Prints the page on `device` (a printer or a PDF writer).
    void PrintResults(QPagedPaintDevice& device) const;

    // The print dialog, replaced in tests: true when the user chose to print.
    using PrintDialogFunction = std::function<bool(QWidget* parent, QPrinter& printer)>;
    static PrintDialogFunction SetPrintDialog(PrintDialogFunction dialog);

    // The screen's messages, in the program's language.
    // "Spectra: standard edition, edition not recorded": the editions of the
    // spectra of `material` (the session's companion tells them).
    static QString EditionNote(const SessionCompanion& companion, const SessionRecord& record, int material);
    static QString RangeRefused();
    static QString WavelengthRefused();
    static QString AbsorbanceRefused();
    // The default wavelength found no band with usable readings.
    static QString NoUsableBand();
    static QString FileNotCreated(); // %1: the path
    static QString FileNotWritten(); // %1: the path

private:
    void showResults();
    void showSpectraList();
    void showCalibration();
    void writeFile(const QString& path, const QByteArray& bytes);

    ResultsModel m_model;
    int m_toldCursor = -1; // the cursor assistive technology was last told of
    ResultsCalibration m_calibration;
    bool m_feedbackShown = true;
    bool m_filling = false; // lists being filled: their change signals are not the user's
    QString m_picturePath;
    QString m_tablePath;
};

} // namespace orvane
