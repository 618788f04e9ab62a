/*
 * Stacks an overlay on a content widget and shows or hides it on the notifier's signals. Only the
 * content is in the layout; the overlay is given the content's geometry by hand, when it is shown
 * and on each resize.
 */
#include "ui/widgets/StateWidget.h"

#include "ui/helpers/ILoadNotifier.h"
#include "ui/widgets/StateWidget_p.h"

#include <QHBoxLayout>
#include <QPainter>

namespace ui::widgets {

StateWidgetPrivate::StateWidgetPrivate(StateWidget* q)
    : q(q)
{
}

void StateWidgetPrivate::showOverlay()
{
    overlay->show();
    overlay->raise();
    overlay->setGeometry(content->geometry());
}

void StateWidgetPrivate::hideOverlay()
{
    overlay->hide();
}

StateWidget::StateWidget(helpers::ILoadNotifier* notifier, QWidget* overlay, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<StateWidgetPrivate>(this))
{
    d->notifier = notifier;
    d->overlay = overlay;
    d->content = content;
    notifier->setParent(this);
    overlay->setParent(this);
    content->setParent(this);
    // Queued, so a load that starts and ends within one call sequence leaves the overlay hidden.
    connect(notifier, &helpers::ILoadNotifier::loading, d.get(), [this] { d->showOverlay(); }, Qt::QueuedConnection);
    // Success and failure both end the load, so either one uncovers the content.
    connect(notifier, &helpers::ILoadNotifier::loaded, d.get(), [this] { d->hideOverlay(); }, Qt::QueuedConnection);
    connect(notifier, &helpers::ILoadNotifier::error, d.get(), [this] { d->hideOverlay(); }, Qt::QueuedConnection);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);
    // An explicit hide keeps the overlay from appearing together with the other children when this
    // widget is first shown.
    overlay->hide();
}

StateWidget::~StateWidget() = default;

void StateWidget::setColor(const QColor& color)
{
    d->color = color;
    update();
}

void StateWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->color);
}

void StateWidget::resizeEvent(QResizeEvent* event)
{
    // Qt lets the layout handle a resize before this handler runs, so the content already has its
    // new geometry here.
    d->overlay->setGeometry(d->content->geometry());
    QWidget::resizeEvent(event);
}

} // namespace ui::widgets
