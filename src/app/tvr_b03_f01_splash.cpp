// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03_f01_splash.h"

#include "instrument.h"
#include "tvr_b03.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace orvane {
namespace {

constexpr int kProgressLeft = 120; // the progress bar's left edge, pixels

} // namespace

TFRMSP::TFRMSP() : TvrForm(SplashScreen, QStringLiteral("Brenvale Limited - Orvane 3"), false) {
    setObjectName(QStringLiteral("FRMSP"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    ORVANE_CONTROL(Image1, QLabel, this);
    Image1->setGeometry(120, 20, 384, 256);
    Image1->setPixmap(ProductPicture(devicePixelRatio()));
    nameForReaders(Image1, tr("Orvane 3 product picture"),
                   tr("An absorption spectrum with two bands over the visible range, "
                      "and a cuvette in the light beam."));

    ORVANE_CONTROL(Label1, QLabel, this);
    Label1->setText(tr("Brenvale Limited\nOrvane 3\nVersion 1.01"));
    Label1->setGeometry(200, 290, 257, 39);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    ORVANE_CONTROL(Label2, QLabel, this);
    placeLabel(Label2, tr("Loading :"), 72, 347);
    // A longer translation takes a smaller font, not the progress bar's place.
    fitLabel(Label2, kProgressLeft - 4);

    ORVANE_CONTROL(ProgressBar1, QProgressBar, this);
    ProgressBar1->setGeometry(kProgressLeft, 345, 384, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    nameForReaders(ProgressBar1, Label2->text());

    ORVANE_CONTROL(Label3, QLabel, this);
    Label3->setText(QStringLiteral("Orvane 3"));
    Label3->setGeometry(120, 380, 379, 33);
    QFont big = font();
    big.setPixelSize(27);
    Label3->setFont(big);
    Label3->setStyleSheet(QStringLiteral("color: blue;"));

    ORVANE_CONTROL(Label4, QLabel, this);
    Label4->setText(tr("Absorption Spectra of a Selection of Materials."));
    Label4->setGeometry(120, 430, 386, 23);
    QFont medium = font();
    medium.setPixelSize(19);
    Label4->setFont(fontFittingWidth(medium, {Label4->text()}, Label4->width()));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setStyleSheet(QStringLiteral("color: purple;"));

    ORVANE_CONTROL(Timer1, QTimer, this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TFRMSP::Timer1Timer);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
    FormCreate();
}

void TFRMSP::FormCreate() {
    SplashTicks = 0;
    FooterText.clear();
    LoggedIn = false;
    LastScanStart = 200;
    LastScanEnd = 800;
    Timer1->stop();
    Timer1->start();
}

void TFRMSP::Timer1Timer() {
    Timer1->stop();
    if (SplashTicks <= 50) {
        ++SplashTicks;
        ProgressBar1->setValue(std::min(2 * SplashTicks, 100));
    }
    if (SplashTicks == 50)
        ShowScreen(SessionScreen);
    if (SplashTicks < 50)
        Timer1->start();
}

QPixmap ProductPicture(qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap picture(QSize(384, 256) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // A rainbow band for the visible range under the plot.
    QLinearGradient rainbow(40, 0, 344, 0);
    const QColor stops[] = {QColor(120, 0, 200), QColor(0, 0, 255),   QColor(0, 200, 255), QColor(0, 200, 0),
                            QColor(255, 230, 0), QColor(255, 120, 0), QColor(220, 0, 0)};
    for (int i = 0; i < 7; ++i)
        rainbow.setColorAt(i / 6.0, stops[i]);
    p.fillRect(QRect(40, 200, 304, 10), rainbow);

    // Axes.
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawLine(40, 190, 344, 190);
    p.drawLine(40, 190, 40, 30);

    // Two absorption bands, as a dye spectrum looks.
    QPainterPath curve;
    for (int x = 0; x <= 304; ++x) {
        const double nm = 350.0 + x * (400.0 / 304.0);
        const double a = 0.95 * std::exp(-std::pow((nm - 560.0) / 45.0, 2)) +
                         0.45 * std::exp(-std::pow((nm - 510.0) / 30.0, 2)) +
                         0.35 * std::exp(-(nm - 350.0) / 40.0);
        const QPointF point(40 + x, 188 - 150 * std::min(a, 1.05));
        if (x == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    p.setPen(QPen(QColor(0, 160, 0), 3));
    p.drawPath(curve);

    // A cuvette in the beam.
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(200, 0, 120, 90));
    p.drawRect(QRectF(300, 40, 26, 60));
    p.setPen(QPen(QColor(230, 180, 0), 2, Qt::DashLine));
    p.drawLine(262, 70, 352, 70);

    p.setPen(QColor(60, 60, 60));
    QFont small = p.font();
    small.setPixelSize(11);
    p.setFont(small);
    p.drawText(QRect(40, 222, 304, 16), Qt::AlignCenter,
               QCoreApplication::translate("orvane::TFRMSP", "wavelength / nm"));
    p.save();
    p.translate(24, 110);
    p.rotate(-90);
    p.drawText(QRect(-50, -8, 100, 16), Qt::AlignCenter,
               QCoreApplication::translate("orvane::TFRMSP", "absorbance"));
    p.restore();
    return picture;
}

} // namespace orvane
