#include "ui/video/ViewerWidget.h"

#include "ui/video/GLViewerWidget.h"

#include <QVBoxLayout>

namespace ui::video {

ViewerWidget::ViewerWidget(QWidget* parent)
    : QWidget(parent)
    , glViewer_(new GLViewerWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(glViewer_);
    connect(glViewer_, &GLViewerWidget::framePresented, this, &ViewerWidget::framePresented);
}

ViewerWidget::~ViewerWidget() = default;

void ViewerWidget::updateFrame()
{
    glViewer_->update();
}

void ViewerWidget::setFrameProvider(core::video::IFrameProvider* provider)
{
    glViewer_->setFrameProvider(provider);
    emit frameProviderChanged();
}

void ViewerWidget::setBlurred(bool blurred)
{
    glViewer_->setBlurred(blurred);
}

bool ViewerWidget::isBlurred() const
{
    return glViewer_->isBlurred();
}

void ViewerWidget::setBackgroundColor(const QColor& color)
{
    glViewer_->setBackgroundColor(color);
}

GLViewerWidget* ViewerWidget::glViewer() const
{
    return glViewer_;
}

} // namespace ui::video
