#include "tvr_form.h"

#include "tvr_b03.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPalette>

namespace orvane {

QColor AquaColour() { return QColor(0, 255, 255); }

TvrForm::TvrForm(int screenNumber, const QString& caption, bool withFooter)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setFixedSize(kFormWidth, kFormHeight);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, withFooter ? AquaColour() : QColor(Qt::white));
    setPalette(look);
    move(300, 120);
    if (withFooter) {
        EditFooter = new QLineEdit(this);
        EditFooter->setObjectName(QStringLiteral("EditFooter"));
        EditFooter->setGeometry(0, 479, 620, 21);
        EditFooter->setAlignment(Qt::AlignCenter);
        EditFooter->setReadOnly(true);
        EditFooter->setEnabled(false);
        EditFooter->setFocusPolicy(Qt::NoFocus);
        EditFooter->setFrame(false);
        EditFooter->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: white; }"));
        EditFooter->setText(FooterText);
    }
    RegisterScreen(screenNumber, this);
}

void TvrForm::setFooterText(const QString& text) {
    if (EditFooter)
        EditFooter->setText(text);
}

QString TvrForm::labelText(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

void TvrForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    FormClose();
    EndProgram();
}

void TvrForm::handCursor(QWidget* control) { control->setCursor(Qt::PointingHandCursor); }

} // namespace orvane
