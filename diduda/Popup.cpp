#include "diduda/Popup.h"

#include "diduda/Popup_p.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/DisplayScale.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QPolygon>

#include <array>

namespace diduda {

namespace {

struct ArrowShape
{
    std::array<QPoint, 4> polygon;
    std::array<std::array<QPoint, 4>, 3> lines;
    std::array<int, 3> lineAlphas;
};

// The arrow and its three shadow lines for a side, in frame coordinates (o: offset along the side).
ArrowShape arrowShapeFor(Popup::ArrowSide side, int o, int w, int h)
{
    const auto X = dpiScaledX;
    const auto Y = dpiScaledY;
    switch (side) {
    case Popup::Left:
        return { { { { X(10), o }, { X(3), o + Y(6) }, { X(3), o + Y(7) }, { X(10), o + Y(14) } } },
            { { { { { X(8), o + Y(13) }, { X(2), o + Y(7) }, { X(2), o + Y(6) }, { X(8), o } } },
                { { { X(7), o + Y(13) }, { X(1), o + Y(7) }, { X(1), o + Y(6) }, { X(7), o } } },
                { { { X(6), o + Y(13) }, { 0, o + Y(7) }, { 0, o + Y(6) }, { X(6), o } } } } },
            { 25, 20, 15 } };
    case Popup::Top:
        return { { { { o, Y(10) }, { o + X(6), Y(3) }, { o + X(7), Y(3) }, { o + X(14), Y(10) } } },
            { { { { { o - X(1), Y(9) }, { o + X(6), Y(2) }, { o + X(7), Y(2) }, { o + X(14), Y(9) } } },
                { { { o - X(1), Y(8) }, { o + X(6), Y(1) }, { o + X(7), Y(1) }, { o + X(14), Y(8) } } },
                { { { o - X(1), Y(7) }, { o + X(6), 0 }, { o + X(7), 0 }, { o + X(14), Y(7) } } } } },
            { 18, 13, 8 } };
    case Popup::Right:
        return { { { { w - X(10), o }, { w - X(4), o + Y(6) }, { w - X(4), o + Y(7) },
                     { w - X(10), o + Y(13) } } },
            { { { { { w - X(9), o + Y(13) }, { w - X(3), o + Y(7) }, { w - X(3), o + Y(6) },
                    { w - X(9), o } } },
                { { { w - X(8), o + Y(13) }, { w - X(2), o + Y(7) }, { w - X(2), o + Y(6) },
                    { w - X(8), o } } },
                { { { w - X(7), o + Y(13) }, { w - X(1), o + Y(7) }, { w - X(1), o + Y(6) },
                    { w - X(7), o } } } } },
            { 25, 20, 15 } };
    case Popup::Bottom:
    default:
        return { { { { o, h - Y(10) }, { o + X(6), h - Y(4) }, { o + X(7), h - Y(4) },
                     { o + X(13), h - Y(10) } } },
            { { { { { o + X(1), h - Y(8) }, { o + X(6), h - Y(3) }, { o + X(7), h - Y(3) },
                    { o + X(12), h - Y(8) } } },
                { { { o + X(1), h - Y(7) }, { o + X(6), h - Y(2) }, { o + X(7), h - Y(2) },
                    { o + X(12), h - Y(7) } } },
                { { { o + X(1), h - Y(6) }, { o + X(6), h - Y(1) }, { o + X(7), h - Y(1) },
                    { o + X(12), h - Y(6) } } } } },
            { 30, 23, 15 } };
    }
}

QPolygon polygonOf(const std::array<QPoint, 4>& points)
{
    return QPolygon({ points[0], points[1], points[2], points[3] });
}

class PopupEdgeLine : public QWidget
{
public:
    PopupEdgeLine(QWidget* parent, const qreal* radius)
        : QWidget(parent)
        , radius_(radius)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(base::opaqueWindowEdgeColor());
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), *radius_, *radius_, Qt::AbsoluteSize);
    }

private:
    const qreal* radius_;
};

} // namespace

void PopupPrivate::updateEdgeLine()
{
    const bool wanted = shadowWanted && !shadowVisible;
    edgeLine->setVisible(wanted);
    if (!wanted)
        return;
    edgeLine->setGeometry(rect().marginsRemoved(contentMargins()));
    edgeLine->raise();
    edgeLine->update();
}

PopupPrivate::PopupPrivate(QWidget* parent)
    : PopupFrame(parent)
    , shadowSize(dpiScaledX(3))
{
    if (!base::windowsDrawOwnShadows())
        shadowVisible = false;
    edgeLine = new PopupEdgeLine(this, &borderRadius);
    // The margins follow the shadow from the start: one left to the manager keeps none.
    applyMarginRule();
}

void PopupPrivate::applyMarginRule()
{
    // An opaque window keeps the arrow's room too: its shape leaves the rest of the margin out.
    const bool margins = translucent ? (shadowVisible || arrowVisible) : arrowVisible;
    layout->setContentsMargins(margins ? dpiScaledMargins(QMargins(10, 10, 10, 10)) : QMargins());
    updateShape();
    updateEdgeLine();
}

void PopupPrivate::translucencyChanged()
{
    shadowVisible = shadowWanted && base::windowsDrawOwnShadows();
    applyMarginRule();
}

void PopupPrivate::updateShape()
{
    // A manager that shadows windows follows their shape: the arrow's margin would otherwise show as
    // a clear band inside that shadow.
    const bool shaped = !translucent || (arrowVisible && base::compositorDrawsWindowShadows());
    if (!shaped || (borderRadius <= 0 && !arrowVisible)) {
        clearMask();
        return;
    }
    const QRect body = rect().marginsRemoved(contentMargins());
    QPainterPath outline;
    outline.addRoundedRect(body, borderRadius, borderRadius, Qt::AbsoluteSize);
    QRegion shape(outline.toFillPolygon().toPolygon());
    if (arrowVisible)
        shape += QRegion(polygonOf(arrowShapeFor(arrowSide, arrowOffset, width(), height()).polygon));
    setMask(shape);
}

void PopupPrivate::resizeEvent(QResizeEvent* event)
{
    PopupFrame::resizeEvent(event);
    updateShape();
    updateEdgeLine();
}

void PopupPrivate::paintArrow(QPainter& painter)
{
    const ArrowShape shape = arrowShapeFor(arrowSide, arrowOffset, width(), height());
    painter.setPen(backgroundColor);
    painter.setBrush(backgroundColor);
    painter.setClipRect(rect(), Qt::ReplaceClip);
    painter.drawPolygon(polygonOf(shape.polygon), Qt::OddEvenFill);
    if (!shadowVisible)
        return;
    const QPainter::CompositionMode previous = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::black);
    for (const auto& line : shape.lines)
        painter.drawPolyline(polygonOf(line));
    painter.setCompositionMode(previous);
    for (size_t i = 0; i < shape.lines.size(); ++i) {
        painter.setPen(QColor(0, 0, 0, shape.lineAlphas[i]));
        painter.drawPolyline(polygonOf(shape.lines[i]));
    }
}

void PopupPrivate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect body = rect().marginsRemoved(contentMargins());
    if (translucent) {
        const QRect shadowRect = body.marginsAdded(shadowMargins);
        const QPainter::CompositionMode previous = painter.compositionMode();
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(shadowRect, Qt::black);
        painter.setCompositionMode(previous);
        if (shadowVisible)
            shadow.paint(&painter, shadowRect);
        if (arrowVisible)
            paintArrow(painter);
    } else if (arrowVisible) {
        paintArrow(painter);
    }
    painter.setPen(backgroundColor);
    painter.setBrush(backgroundColor);
    painter.setClipRect(body, Qt::ReplaceClip);
    painter.drawRoundedRect(body, borderRadius, borderRadius, Qt::AbsoluteSize);
    // No shadow of its own (none possible, or left to a manager that may have it switched off): the
    // edge line keeps the pop-up apart from a white window beneath.
}

Popup::Popup(QWidget* parent)
    : QObject(parent)
    , d(std::make_unique<PopupPrivate>(parent))
{
    relayPopupFrameSignals(d.get(), this);
}

Popup::~Popup() = default;

void Popup::setWidget(QWidget* widget)
{
    d->setContent(widget);
    d->updateEdgeLine();
}

QWidget* Popup::widget() const
{
    return d->content;
}

QWidget* Popup::frame() const
{
    return d.get();
}

void Popup::setContentSize(const QSize& size)
{
    d->setContentSize(size);
}

QSize Popup::contentSize() const
{
    return d->contentSize;
}

void Popup::showAt(const QPoint& anchor)
{
    d->showAt(anchor);
}

void Popup::hide()
{
    d->hide();
}

bool Popup::isVisible() const
{
    return d->isVisible();
}

void Popup::setArrowVisible(bool visible)
{
    d->arrowVisible = visible;
    d->applyMarginRule();
    if (d->contentSize.isValid())
        d->updateFrameGeometry();
}

bool Popup::isArrowVisible() const
{
    return d->arrowVisible;
}

void Popup::setArrowPosition(ArrowSide side, int offset)
{
    d->arrowSide = side;
    const QMargins m = d->contentMargins();
    switch (side) {
    case Left:
        d->arrowOffset = offset + m.left();
        break;
    case Top:
        d->arrowOffset = offset + m.top();
        break;
    case Right:
        d->arrowOffset = offset + m.right();
        break;
    case Bottom:
        d->arrowOffset = offset + m.bottom();
        break;
    }
    d->updateShape();
}

void Popup::setShadowVisible(bool visible)
{
    d->shadowWanted = visible;
    d->shadowVisible = visible && base::windowsDrawOwnShadows();
    d->applyMarginRule();
}

bool Popup::isShadowVisible() const
{
    return d->shadowVisible;
}

void Popup::setShadowSize(int size)
{
    d->shadowSize = size;
    d->shadow.setSize(size);
    d->update();
}

int Popup::shadowSize() const
{
    return d->shadowSize;
}

void Popup::setShadowColor(const QColor& color)
{
    d->shadowColor = color;
    d->shadow.setColor(color);
    d->update();
}

QColor Popup::shadowColor() const
{
    return d->shadowColor;
}

void Popup::setShadowMargins(const QMargins& margins)
{
    d->shadowMargins = margins;
}

QMargins Popup::shadowMargins() const
{
    return d->shadowMargins;
}

void Popup::setBorderRadius(qreal radius)
{
    const auto whole = static_cast<unsigned>(qMax<qreal>(0, radius));
    d->borderRadius = whole;
    d->shadow.setCornerRadius(whole);
    d->updateShape();
    d->updateEdgeLine();
}

int Popup::borderRadius() const
{
    return static_cast<int>(d->borderRadius);
}

void Popup::setBackgroundColor(const QColor& color)
{
    d->backgroundColor = color;
}

void Popup::setToolTipWindow(bool toolTip)
{
    const Qt::WindowFlags flags = d->windowFlags();
    if (toolTip)
        d->setWindowFlags(flags | Qt::ToolTip);
    else
        d->setWindowFlags((flags & ~Qt::WindowFlags(4)) | Qt::Popup);
}

void Popup::setToolWindow(bool tool)
{
    Qt::WindowFlags flags = d->windowFlags();
    if (tool) {
        flags &= ~Qt::WindowFlags(Qt::Popup);
        flags |= Qt::Tool;
    } else {
        flags &= ~Qt::WindowFlags(Qt::Tool);
        flags |= Qt::Popup;
    }
    d->setWindowFlags(flags);
    d->setAttribute(Qt::WA_ShowWithoutActivating, tool);
    d->setAttribute(Qt::WA_MacAlwaysShowToolWindow, tool);
}

void Popup::setTransparentForMouseEvents(bool transparent)
{
    d->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

} // namespace diduda
