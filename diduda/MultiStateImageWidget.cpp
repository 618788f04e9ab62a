/*
 * Paints one multi-state image that the private object owns and replaces when a new path is set.
 * State changes are passed straight to the image, whose repaint signal is wired to the widget's
 * update. With no image, state changes are ignored, painting is skipped and the getters return
 * defaults.
 */
#include "diduda/MultiStateImageWidget.h"

#include "diduda/MultiStateImageWidget_p.h"
#include "diduda/base/MultiStateImage.h"
#include "duzi/display/DisplayScale.h"

#include <QPainter>

namespace diduda {

MultiStateImageWidgetPrivate::MultiStateImageWidgetPrivate(QWidget* widget)
    : QObject(widget)
    , q(widget)
{
}

MultiStateImageWidgetPrivate::~MultiStateImageWidgetPrivate()
{
    // The image is created from a path alone, with no parent passed, so it is deleted here.
    delete image;
}

void MultiStateImageWidgetPrivate::replaceImage(const QString& path)
{
    delete image;
    // Cleared before the early return: an empty path leaves no image, and the other methods test
    // this pointer before using it.
    image = nullptr;
    if (path.isEmpty())
        return;
    image = new base::MultiStateImage(path);
    QObject::connect(image, &base::MultiStateImage::repaintNeeded, q, qOverload<>(&QWidget::update));
}

MultiStateImageWidget::MultiStateImageWidget(const QString& path, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MultiStateImageWidgetPrivate>(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    d->replaceImage(path);
}

// The unique_ptr goes before the QWidget base does. The private object then leaves the widget's
// child list, so it is not deleted a second time as a child.
MultiStateImageWidget::~MultiStateImageWidget() = default;

void MultiStateImageWidget::setImage(const QString& path)
{
    d->replaceImage(path);
    if (d->image)
        update();
}

void MultiStateImageWidget::setState(const ButtonState& state)
{
    if (!d->image)
        return;
    d->image->setState(state);
    update();
}

void MultiStateImageWidget::setState(const ButtonState& state, int durationMs)
{
    animateToState(state, durationMs);
}

void MultiStateImageWidget::animateToState(const ButtonState& state, int durationMs)
{
    if (d->image)
        d->image->animateToState(state, durationMs);
}

ButtonState MultiStateImageWidget::state() const
{
    return d->image ? d->image->state() : ButtonState();
}

QSize MultiStateImageWidget::sizeHint() const
{
    return d->image ? d->image->size() : QSize(dpiScaledX(16), dpiScaledY(16));
}

QSize MultiStateImageWidget::minimumSizeHint() const
{
    return sizeHint();
}

void MultiStateImageWidget::paintEvent(QPaintEvent*)
{
    if (!d->image)
        return;
    QPainter painter(this);
    d->image->paint(&painter, rect());
}

} // namespace diduda
