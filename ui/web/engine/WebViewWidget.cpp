#include "ui/web/engine/WebViewWidget.h"

#include "ui/web/engine/Pages.h"

#include <QChildEvent>
#include <QFocusEvent>

namespace ui::widgets {

void WebViewWidgetPrivate::placeInputInTabOrder()
{
    QWidget* input = q->focusProxy();
    if (!input || !q->isAncestorOf(input) || q->nextInFocusChain() == input)
        return;
    // Qt orders only widgets that take the focus, and a view's order is its proxy's: for the move
    // the view is one of them, on its own.
    const Qt::FocusPolicy policy = q->focusPolicy();
    q->setFocusProxy(nullptr);
    q->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(q, input);
    q->setFocusPolicy(policy);
    q->setFocusProxy(input);
}

WebViewWidget::WebViewWidget(QWidget* parent)
    : QWebEngineView(parent)
    , d(std::make_unique<WebViewWidgetPrivate>(this))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setPage(nullptr);
}

WebViewWidget::~WebViewWidget()
{
    for (QObject* child : std::as_const(d->watchedChildren))
        child->removeEventFilter(this);
}

void WebViewWidget::setFocusUpdateHandler(std::function<void(int)> handler)
{
    d->focusUpdate = std::move(handler);
}

bool WebViewWidget::isWatched(QObject* child) const
{
    return d->watchedChildren.contains(child);
}

bool WebViewWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return false;
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            child->installEventFilter(this);
            d->watchedChildren.insert(child);
            // The engine makes it its focus proxy once it is added.
            QMetaObject::invokeMethod(d.get(), &WebViewWidgetPrivate::placeInputInTabOrder, Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::ChildRemoved: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (d->watchedChildren.remove(child))
            child->removeEventFilter(this);
        break;
    }
    default:
        break;
    }
    return QWebEngineView::event(event);
}

bool WebViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (!d->watchedChildren.contains(watched))
        return QWebEngineView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (auto* programPage = qobject_cast<core::web::Page*>(page()))
            programPage->setUserInteraction(true);
        break;
    case QEvent::FocusIn:
        // The windows hear of it; the render widget still gets its focus, which the engine gives
        // itself this way whenever the page takes the keyboard (held back, Tab and Return in the
        // page reach nothing).
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason && d->focusUpdate)
            d->focusUpdate(1);
        break;
    default:
        break;
    }
    return QWebEngineView::eventFilter(watched, event);
}

} // namespace ui::widgets
