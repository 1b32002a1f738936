// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03.h"

#include "tvr_form.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace orvane {

bool LoggedIn = false;
int PrepareMode = 0;
QString FooterText;
int SplashTicks = 0;

namespace {

std::array<TvrForm*, 9> g_screens{};

// Room for the save dialog's four columns and the folder list beside them, pixels.
constexpr int kSaveDialogWidth = 760;
constexpr int kSaveDialogHeight = 440;
constexpr int kColumnRoom = 28; // pixels around a column's text: padding and the sort arrow

// The order in which ShowScreen looks for the visible screen's place.
constexpr std::array<int, 6> kSwitchOrder{SessionScreen,     SupervisorScreen,  ExportScreen,
                                          PreparationScreen, MeasurementScreen, ResultsScreen};
constexpr std::array<int, 7> kAllScreens{SplashScreen,      SessionScreen,     SupervisorScreen, ExportScreen,
                                         PreparationScreen, MeasurementScreen, ResultsScreen};

class DesktopMessageBoxes final : public MessageBoxes {
public:
    bool confirm(const QString& text) override {
        QMessageBox box(QMessageBox::Warning, ProductCaption, displayText(text),
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }
    void info(const QString& text) override {
        QMessageBox box(QMessageBox::Information, ProductCaption, displayText(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

private:
    static QString displayText(QString text) {
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
};

std::unique_ptr<MessageBoxes>& messageBoxes() {
    static std::unique_ptr<MessageBoxes> boxes = MakeDesktopMessageBoxes();
    return boxes;
}

// The widest text each column of the dialog's detail view (name, size, type,
// date modified) shows, and the room around it (padding, sort arrow), pixels.
QStringList widestColumnTexts() {
    const QDateTime latest(QDate(2026, 12, 28), QTime(23, 58, 58));
    // The type column's texts as the dialog's model gives them, in the program's language.
    const QAbstractFileIconProvider types;
    const QString type = types.type(QFileInfo(QDir::tempPath())) + QLatin1Char(' ') +
                         types.type(QFileInfo(QDir::temp().filePath(QStringLiteral("report.csv"))));
    return {QString(), QStringLiteral("999.99 KB"), type,
            QLocale::system().toString(latest, QLocale::ShortFormat)};
}

// The size, type and date columns as wide as their widest text (Qt's own
// sizing leaves a date with a four-digit year or "PM" cut off); the name
// takes the room left over.
void showWholeColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView* header = view->header();
    const QFontMetrics metrics(view->font());
    const QStringList widest = widestColumnTexts();
    header->setStretchLastSection(false);
    for (int column = 1; column < header->count() && column < widest.size(); ++column) {
        const QString title =
            view->model() ? view->model()->headerData(column, Qt::Horizontal).toString() : QString();
        const int text =
            std::max(metrics.horizontalAdvance(widest[column]), metrics.horizontalAdvance(title));
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, text + kColumnRoom);
    }
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

SaveDialogFunction& saveDialog() {
    static SaveDialogFunction dialog = DesktopSaveDialog;
    return dialog;
}

EndProgramFunction& endProgram() {
    static EndProgramFunction function = [] {
        for (TvrForm* form : g_screens)
            if (form)
                form->hide();
        QCoreApplication::exit(0);
    };
    return function;
}

} // namespace

void RegisterScreen(int number, TvrForm* form) {
    if (number >= 1 && number < static_cast<int>(g_screens.size()))
        g_screens[static_cast<std::size_t>(number)] = form;
}

TvrForm* ScreenAt(int number) {
    if (number < 1 || number >= static_cast<int>(g_screens.size()))
        return nullptr;
    return g_screens[static_cast<std::size_t>(number)];
}

void ShowScreen(int n) {
    if (n < SessionScreen || n > ResultsScreen || ScreenAt(n) == nullptr)
        return;

    QPoint place = ScreenAt(n)->pos();
    TvrForm* splash = ScreenAt(SplashScreen);
    if (splash && splash->isVisible()) {
        place = splash->pos();
        for (int number : kSwitchOrder)
            if (TvrForm* form = ScreenAt(number))
                form->setFooterText(FooterText);
    } else {
        for (int number : kSwitchOrder) {
            TvrForm* form = ScreenAt(number);
            if (form && form->isVisible()) {
                place = form->pos();
                break;
            }
        }
    }
    for (int number : kAllScreens)
        if (TvrForm* form = ScreenAt(number))
            form->move(place);
    for (int number : kAllScreens)
        if (TvrForm* form = ScreenAt(number))
            form->setEnabled(false);

    TvrForm* target = ScreenAt(n);
    target->setEnabled(true);
    target->show();
    target->raise();
    target->activateWindow();
    target->RefreshOnShow();

    for (int number : kAllScreens)
        if (TvrForm* form = ScreenAt(number); form && number != n)
            form->hide();
}

bool ConfirmBox(const QString& text) {
    return messageBoxes()->confirm(text);
}
void InfoBox(const QString& text) {
    messageBoxes()->info(text);
}

std::unique_ptr<MessageBoxes> SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes) {
    std::swap(messageBoxes(), boxes);
    return boxes;
}

std::unique_ptr<MessageBoxes> MakeDesktopMessageBoxes() {
    return std::make_unique<DesktopMessageBoxes>();
}

QString SuffixOfFilter(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString DesktopSaveDialog(QWidget* parent, const SaveDialogRequest& request) {
    // Qt's own dialog on every desktop, so that the chosen file type and the
    // columns behave the same everywhere.
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.selectFile(request.initialPath);
    // A name typed without an extension takes the one of the file type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const QString suffix = SuffixOfFilter(filter);
        if (!suffix.isEmpty())
            dialog.setDefaultSuffix(suffix);
    });
    showWholeColumns(dialog);
    dialog.resize(std::max(dialog.sizeHint().width(), kSaveDialogWidth),
                  std::max(dialog.sizeHint().height(), kSaveDialogHeight));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString RunSaveDialog(QWidget* parent, const SaveDialogRequest& request) {
    return saveDialog()(parent, request);
}

SaveDialogFunction SetSaveDialog(SaveDialogFunction dialog) {
    std::swap(saveDialog(), dialog);
    return dialog;
}

QString GuideLocation() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& place : {QStringLiteral("../share/doc/orvane3/Getting_Started.pdf"),
                                 QStringLiteral("../guide/Getting_Started.pdf")}) {
        const QFileInfo guide(programFolder.filePath(place));
        if (guide.isFile())
            return guide.canonicalFilePath();
    }
    return {};
}

void OpenGuideWith(const QString& opener, const QString& guide) {
    if (guide.isEmpty()) {
        InfoBox(QCoreApplication::translate(
            "orvane::TvrForm", "The \"Getting Started\" guide could not be opened.\r\n"
                               "It is the file Getting_Started.pdf in the program's documentation."));
        return;
    }
    // The box once, whether the opener failed to start, failed or crashed.
    auto told = std::make_shared<bool>(false);
    const auto tell = [told, guide] {
        if (std::exchange(*told, true))
            return;
        InfoBox(QCoreApplication::translate("orvane::TvrForm",
                                            "No PDF viewer could open the \"Getting Started\" guide.\r\n"
                                            "The guide is the file\r\n"
                                            "%1\r\n"
                                            "Open it from a file manager with any PDF viewer, or ask the "
                                            "administrator to install one (such as Evince or Okular).")
                    .arg(QDir::toNativeSeparators(guide)));
    };
    // Owned by the application: it outlives the screen that asked, and goes
    // once the opener has ended.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({guide});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, tell](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             tell();
                             process->deleteLater();
                         }
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, tell](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             tell();
                         process->deleteLater();
                     });
    process->start();
}

namespace {

OpenGuideFunction& openGuide() {
    static OpenGuideFunction function = [] { OpenGuideWith(QStringLiteral("xdg-open"), GuideLocation()); };
    return function;
}

} // namespace

void OpenGuide() {
    openGuide()();
}

OpenGuideFunction SetOpenGuide(OpenGuideFunction function) {
    std::swap(openGuide(), function);
    return function;
}

void EndProgram() {
    endProgram()();
}

EndProgramFunction SetEndProgram(EndProgramFunction function) {
    std::swap(endProgram(), function);
    return function;
}

} // namespace orvane
