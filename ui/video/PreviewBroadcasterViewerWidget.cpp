/*
 * Feeds a frame surface that fills the widget from one viewer at a time. Each nextFrame signal of
 * the bound viewer calls the surface's updateFrame; binding another viewer or clearing cuts that
 * connection first. The shared pointer keeps the viewer alive while the surface holds its raw
 * address.
 */
#include "ui/video/PreviewBroadcasterViewerWidget.h"

#include "core/video/Viewer.h"
#include "ui/video/ViewerWidget.h"

#include <QResizeEvent>

namespace ui::video {

PreviewBroadcasterViewerWidget::PreviewBroadcasterViewerWidget(QWidget* parent)
    : QWidget(parent)
    , viewerWidget_(new ViewerWidget(this))
{
    viewerWidget_->setBackgroundColor(QColor(QStringLiteral("#f8f8f8")));
}

PreviewBroadcasterViewerWidget::~PreviewBroadcasterViewerWidget()
{
    // The lambda reads viewer_, and the QObject base would cut the connection only after that
    // member is destroyed.
    QObject::disconnect(frames_);
}

void PreviewBroadcasterViewerWidget::setViewer(const std::shared_ptr<core::video::Viewer>& viewer)
{
    if (viewer) {
        // One viewer's frames at a time drive the surface.
        QObject::disconnect(frames_);
        viewer_ = viewer;
        viewerWidget_->setFrameProvider(viewer.get());
        frames_ = connect(viewer.get(), &core::video::Viewer::nextFrame, this, [this] {
            if (viewer_)
                viewerWidget_->updateFrame();
        });
    }
    viewerWidget_->updateFrame();
}

void PreviewBroadcasterViewerWidget::clearViewer()
{
    if (viewer_) {
        QObject::disconnect(frames_);
        // Unset before the reset, which may destroy the viewer the surface points to.
        viewerWidget_->setFrameProvider(nullptr);
        viewer_.reset();
        repaint();
    }
    viewerWidget_->updateFrame();
}

bool PreviewBroadcasterViewerWidget::hasViewer() const
{
    return viewer_ != nullptr;
}

std::shared_ptr<core::video::Viewer> PreviewBroadcasterViewerWidget::viewer() const
{
    return viewer_;
}

ViewerWidget* PreviewBroadcasterViewerWidget::viewerWidget() const
{
    return viewerWidget_;
}

void PreviewBroadcasterViewerWidget::resizeEvent(QResizeEvent* event)
{
    viewerWidget_->resize(size());
    QWidget::resizeEvent(event);
}

} // namespace ui::video
