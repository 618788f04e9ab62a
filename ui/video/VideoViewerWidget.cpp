#include "ui/video/VideoViewerWidget.h"

#include "core/video/Viewer.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QPainter>

namespace ui::video {

VideoViewerWidget::VideoViewerWidget(QWidget* parent)
    : QWidget(parent)
{
}

VideoViewerWidget::~VideoViewerWidget() = default;

void VideoViewerWidget::setViewer(const std::shared_ptr<core::video::Viewer>& viewer)
{
    viewer_ = viewer;
    update();
}

void VideoViewerWidget::clearViewer()
{
    viewer_.reset();
    update();
}

std::shared_ptr<core::video::Viewer> VideoViewerWidget::viewer() const
{
    return viewer_;
}

void VideoViewerWidget::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

void VideoViewerWidget::setIndicatorColor(const QColor& color)
{
    indicator_ = color;
    update();
}

void VideoViewerWidget::setStatusTextColor(const QColor& color)
{
    statusText_ = color;
    update();
}

void VideoViewerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (!viewer_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int size = helpers::dpiScaledX(24);
    const QRect ring(width() / 2 - size / 2, height() / 2 - size, size, size);
    painter.setPen(QPen(indicator_, helpers::dpiScaledXF(2)));
    painter.drawArc(ring, 90 * 16, 270 * 16);
    painter.setPen(statusText_);
    painter.setFont(robotoNormalFontPt(10));
    painter.drawText(QRect(0, ring.bottom() + helpers::dpiScaledY(8), width(), helpers::dpiScaledY(20)),
        Qt::AlignHCenter | Qt::AlignTop, QCoreApplication::translate("General", "Connecting..."));
}

} // namespace ui::video
