// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint device that hands everything painted on it to another painter,
// except that text arrives there as filled outlines of its glyphs. A drawing
// saved this way (SVG) then looks the same in every viewer, whatever fonts it
// has: no viewer has to find the font, place the runs or know a glyph such
// as "⁻".

#include <QPaintDevice>
#include <QPainter>
#include <QStringList>

#include <memory>

namespace orvane {

class OutlinedTextEngine;

class OutlinedTextDevice : public QPaintDevice {
public:
    // `target` must stay active while this device is painted on; `size` is
    // the device's size in its units (the target's logical page).
    OutlinedTextDevice(QPainter& target, QSize size);
    ~OutlinedTextDevice() override;

    QPaintEngine* paintEngine() const override;
    // The texts painted so far, one for each line (runs on one baseline joined).
    QStringList texts() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpi = 96; // the target's, so that fonts in points come out alike
    std::unique_ptr<OutlinedTextEngine> m_engine;
};

} // namespace orvane
