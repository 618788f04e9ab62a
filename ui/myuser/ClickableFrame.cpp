/*
 * Wraps one content widget in a frame that follows the content's height. The frame watches its
 * content through an event filter, so a resize of the content drives the frame's fixed height and
 * is then announced by a signal. The content pointer is guarded, and replacing the content deletes
 * the old widget.
 */
#include "ui/myuser/ClickableFrame.h"

#include "ui/myuser/ClickableFrame_p.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace ui::widgets {

ClickableFrame::ClickableFrame(QWidget* parent)
    : QFrame(parent)
    , d(std::make_unique<ClickableFramePrivate>())
{
    d->q = this;
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(QMargins());
    d->layout->setSpacing(0);
}

ClickableFrame::~ClickableFrame() = default;

void ClickableFrame::setContentWidget(QWidget* widget)
{
    if (d->content) {
        // Taken out of the layout before the delete, which also resets the guarded pointer to
        // null.
        d->layout->removeWidget(d->content);
        delete d->content.data();
    }
    d->content = widget;
    if (!widget)
        return;
    widget->setParent(this);
    d->layout->addWidget(widget);
    widget->installEventFilter(this);
}

QWidget* ClickableFrame::contentWidget() const
{
    return d->content;
}

void ClickableFrame::setBackgroundColor(const QColor& color)
{
    d->background = color;
    update();
}

void ClickableFrame::setContentMargins(const QMargins& margins)
{
    d->layout->setContentsMargins(margins);
}

bool ClickableFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->content && event->type() == QEvent::Resize) {
        const int h = static_cast<QResizeEvent*>(event)->size().height();
        // If the content grows to 40 while the frame is 30 high, the frame is fixed at 40. An
        // equal height skips the needless relayout.
        if (h != height()) {
            setFixedHeight(h);
            update();
        }
        // Sent for a resize that changes only the width as well, so receivers must not assume a
        // new height.
        emit contentHeightChanged();
    }
    return QFrame::eventFilter(watched, event);
}

void ClickableFrame::mouseReleaseEvent(QMouseEvent* event)
{
    emit clicked();
    QFrame::mouseReleaseEvent(event);
}

void ClickableFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->background);
    // The painter must end before the base class paints, since two painters cannot be active on
    // one widget.
    painter.end();
    QFrame::paintEvent(event);
}

} // namespace ui::widgets
