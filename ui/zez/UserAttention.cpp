#include "ui/zez/UserAttention.h"

#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui::zez {

UserAttention* UserAttention::instance()
{
    static UserAttention* watcher = nullptr;
    if (!watcher)
        watcher = new UserAttention;
    return watcher;
}

UserAttention::UserAttention()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
}

bool UserAttention::cardOrMenuOpen()
{
    if (QApplication::activePopupWidget())
        return true;
    const QList<LayeredWidget*> cards = LayeredWidget::allLayeredWidgets();
    for (const LayeredWidget* card : cards) {
        if (card->isVisible() && !card->isFinished())
            return true;
    }
    // A card still fading in is on its layer before it is visible itself.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        const LayeredBackground* layer = LayeredBackground::existingFor(window);
        if (layer && !layer->layeredWidgets().isEmpty())
            return true;
    }
    return false;
}

bool UserAttention::writing()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && focused->testAttribute(Qt::WA_InputMethodEnabled)
        && !focused->inputMethodQuery(Qt::ImSurroundingText).toString().isEmpty();
}

bool UserAttention::busy()
{
    return cardOrMenuOpen() || writing();
}

bool UserAttention::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!event->spontaneous())
            break;
        emit input();
        // A character for a text field: the key's own receiver, or the focused field of the
        // window it came to.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const QWidget* field
            = watched->isWidgetType() ? static_cast<QWidget*>(watched) : QApplication::focusWidget();
        if (!text.isEmpty() && text.at(0).isPrint() && field
            && field->testAttribute(Qt::WA_InputMethodEnabled))
            emit attentionTaken();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (event->spontaneous())
            emit input();
        break;
    case QEvent::MouseButtonRelease:
        if (event->spontaneous()) {
            emit input();
            emit mayBeFree();
        }
        break;
    case QEvent::MouseMove: {
        // A window shown or raised under a still pointer may be told where it is: not a move.
        if (!event->spontaneous())
            break;
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPos();
        if (pointerKnown_ && at == lastPointer_)
            break;
        pointerKnown_ = true;
        lastPointer_ = at;
        emit input();
        break;
    }
    case QEvent::Show:
        if (watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (qobject_cast<const LayeredWidget*>(widget) || qobject_cast<const LayeredBackground*>(widget)
                || (widget->isWindow() && widget->windowType() == Qt::Popup))
                emit attentionTaken();
        }
        break;
    case QEvent::Hide:
        if (watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() || qobject_cast<const LayeredWidget*>(widget)
                || qobject_cast<const LayeredBackground*>(widget))
                emit mayBeFree();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui::zez
