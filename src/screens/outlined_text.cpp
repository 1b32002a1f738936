// SPDX-License-Identifier: GPL-3.0-or-later
#include "outlined_text.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include <cmath>

namespace orvane {

// Declares every feature, so QPainter passes its state (transform, clip, pen,
// brush …) as it is and each primitive untransformed, for the target painter
// to treat exactly as if they had been painted on it.
class OutlinedTextEngine : public QPaintEngine {
public:
    explicit OutlinedTextEngine(QPainter& target)
        : QPaintEngine(QPaintEngine::AllFeatures), m_target(target) {}

    bool begin(QPaintDevice*) override {
        m_target.save();
        return true;
    }
    bool end() override {
        m_target.restore();
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_target.setPen(state.pen());
        if (dirty & DirtyBrush)
            m_target.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_target.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            m_target.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            m_target.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyFont)
            m_target.setFont(state.font());
        if (dirty & DirtyTransform)
            m_target.setTransform(state.transform());
        if (dirty & DirtyClipEnabled)
            m_target.setClipping(state.isClipEnabled());
        if (dirty & DirtyClipRegion)
            m_target.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            m_target.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyHints)
            m_target.setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            m_target.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            m_target.setOpacity(state.opacity());
    }

    void drawRects(const QRectF* rects, int count) override { m_target.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { m_target.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { m_target.drawEllipse(rect); }
    void drawPath(const QPainterPath& path) override { m_target.drawPath(path); }
    void drawPoints(const QPointF* points, int count) override { m_target.drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        switch (mode) {
        case PolylineMode:
            m_target.drawPolyline(points, count);
            break;
        case WindingMode:
            m_target.drawPolygon(points, count, Qt::WindingFill);
            break;
        default:
            m_target.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        m_target.drawPixmap(r, pixmap, source);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        m_target.drawImage(r, image, source, flags);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override {
        m_target.drawTiledPixmap(r, pixmap, offset);
    }

    // The glyphs as outlines, filled with the pen's colour as text is.
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        // A run that goes on where the last one ended continues its line;
        // one further along the same baseline is a word of its own.
        const double advance = QFontMetricsF(item.font()).horizontalAdvance(item.text());
        const QPointF onPage = m_target.transform().map(origin);
        const double end = m_target.transform().map(QPointF(origin.x() + advance, origin.y())).x();
        if (!m_texts.isEmpty() && std::abs(onPage.y() - m_lastBaseline) < 0.5 &&
            onPage.x() >= m_lastEnd - 0.5)
            m_texts.back() += (onPage.x() > m_lastEnd + 1.0 ? QStringLiteral(" ") : QString()) + item.text();
        else
            m_texts.push_back(item.text());
        m_lastBaseline = onPage.y();
        m_lastEnd = end;
        QPainterPath outline;
        outline.addText(origin, item.font(), item.text());
        m_target.fillPath(outline, m_target.pen().brush());
    }

    QStringList texts() const { return m_texts; }

private:
    QPainter& m_target;
    QStringList m_texts;
    double m_lastBaseline = 0.0;
    double m_lastEnd = 0.0; // where the last run ended on the page
};

OutlinedTextDevice::OutlinedTextDevice(QPainter& target, QSize size)
    : m_size(size), m_engine(std::make_unique<OutlinedTextEngine>(target)) {
    if (target.device())
        m_dpi = target.device()->logicalDpiX();
}

OutlinedTextDevice::~OutlinedTextDevice() = default;

QPaintEngine* OutlinedTextDevice::paintEngine() const {
    return m_engine.get();
}

QStringList OutlinedTextDevice::texts() const {
    return m_engine->texts();
}

int OutlinedTextDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return m_size.width() * 254 / (m_dpi * 10);
    case PdmHeightMM:
        return m_size.height() * 254 / (m_dpi * 10);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace orvane
