#include "ui/video/PreviewBroadcasterViewerWidget.h"

#include "core/video/Viewer.h"

#include <QPainter>
#include <QPainterPath>

namespace ui::video {

PreviewBroadcasterViewerWidget::PreviewBroadcasterViewerWidget(QWidget* parent)
    : QWidget(parent)
{
}

PreviewBroadcasterViewerWidget::~PreviewBroadcasterViewerWidget() = default;

void PreviewBroadcasterViewerWidget::setViewer(const std::shared_ptr<core::video::Viewer>& viewer)
{
    viewer_ = viewer;
    update();
}

void PreviewBroadcasterViewerWidget::clearViewer()
{
    viewer_.reset();
    update();
}

std::shared_ptr<core::video::Viewer> PreviewBroadcasterViewerWidget::viewer() const
{
    return viewer_;
}

void PreviewBroadcasterViewerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#282828")));
    if (!viewer_)
        return;
    // A camera glyph in the middle while the stream starts.
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const qreal unit = qMin(width(), height()) / 10.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#727272")));
    painter.drawRoundedRect(
        QRectF(centre.x() - 2 * unit, centre.y() - 1.3 * unit, 3 * unit, 2.6 * unit), unit / 3, unit / 3);
    QPainterPath lens;
    lens.moveTo(centre.x() + 1.2 * unit, centre.y() - 0.5 * unit);
    lens.lineTo(centre.x() + 2.2 * unit, centre.y() - 1.1 * unit);
    lens.lineTo(centre.x() + 2.2 * unit, centre.y() + 1.1 * unit);
    lens.lineTo(centre.x() + 1.2 * unit, centre.y() + 0.5 * unit);
    lens.closeSubpath();
    painter.drawPath(lens);
}

} // namespace ui::video
