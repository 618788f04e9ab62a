/*
 * Picks one of two frame viewers at construction and forwards each call to it. The choice is never
 * changed afterwards, so the methods test glViewer_ alone and take the raster viewer when it is
 * null.
 */
#include "ui/video/ViewerWidget.h"

#include "ui/video/GLViewerWidget.h"
#include "ui/video/RasterViewerWidget.h"
#include "ui/video/VideoPictures.h"

#include <QVBoxLayout>

namespace ui::video {

ViewerWidget::ViewerWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Only the chosen viewer is created; the other pointer stays null for the widget's life. Both
    // branches pass framePresented on, so listeners needn't know which one draws.
    if (pictureKind() == PictureKind::OpenGl) {
        glViewer_ = new GLViewerWidget(this);
        layout->addWidget(glViewer_);
        connect(glViewer_, &GLViewerWidget::framePresented, this, &ViewerWidget::framePresented);
    } else {
        rasterViewer_ = new RasterViewerWidget(this);
        layout->addWidget(rasterViewer_);
        connect(rasterViewer_, &RasterViewerWidget::framePresented, this, &ViewerWidget::framePresented);
    }
}

ViewerWidget::~ViewerWidget() = default;

// The OpenGL viewer is only scheduled for a repaint by update(), which Qt merges with other
// pending ones: two calls before the next paint can give one paint.
void ViewerWidget::updateFrame()
{
    if (glViewer_)
        glViewer_->update();
    else
        rasterViewer_->updateFrame();
}

void ViewerWidget::setFrameProvider(core::video::IFrameProvider* provider)
{
    if (glViewer_)
        glViewer_->setFrameProvider(provider);
    else
        rasterViewer_->setFrameProvider(provider);
    // Emitted after the viewer has its new provider, and also when the provider is null or the
    // same as before.
    emit frameProviderChanged();
}

void ViewerWidget::setBlurred(bool blurred)
{
    if (glViewer_)
        glViewer_->setBlurred(blurred);
    else
        rasterViewer_->setBlurred(blurred);
}

bool ViewerWidget::isBlurred() const
{
    return glViewer_ ? glViewer_->isBlurred() : rasterViewer_->isBlurred();
}

void ViewerWidget::setBackgroundColor(const QColor& color)
{
    if (glViewer_)
        glViewer_->setBackgroundColor(color);
    else
        rasterViewer_->setBackgroundColor(color);
}

QColor ViewerWidget::backgroundColor() const
{
    return glViewer_ ? glViewer_->backgroundColor() : rasterViewer_->backgroundColor();
}

GLViewerWidget* ViewerWidget::glViewer() const
{
    return glViewer_;
}

RasterViewerWidget* ViewerWidget::rasterViewer() const
{
    return rasterViewer_;
}

} // namespace ui::video
