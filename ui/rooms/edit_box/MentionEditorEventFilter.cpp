/*
 * Watches up to three objects through one filter and turns their events into signals: the editor
 * hiding, the window moving, resizing or hiding, and three steering keys in the key source. Only
 * those keys are swallowed, and only while the pop-up counts as shown; other events go on to their
 * targets.
 */
#include "ui/rooms/edit_box/MentionEditorEventFilter.h"
#include "ui/rooms/edit_box/MentionEditorEventFilter_p.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

bool MentionEditorEventFilterPrivate::popupShown() const
{
    // A closed pop-up waiting for its deferred deletion steers nothing: the keys go to the field.
    const auto* popup = qobject_cast<const QWidget*>(q->parent());
    // A parent that is not a widget counts as shown.
    return !popup || popup->isVisible();
}

bool MentionEditorEventFilterPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // A cleared guarded pointer equals null, so a null object would match it below.
    if (!watched)
        return false;
    if (watched == editor) {
        if (event->type() == QEvent::Hide || event->type() == QEvent::HideToParent)
            emit q->hidden();
    } else if (watched == window) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            emit q->updated();
        else if (event->type() == QEvent::Hide)
            emit q->hidden();
    } else if (watched == keySource && event->type() == QEvent::KeyPress && popupShown()) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Up:
        case Qt::Key_Down:
            emit q->keyPressed(Qt::Key(key->key()));
            event->accept();
            // Consumed, so Return and the arrows do not also act in the text field.
            return true;
        default:
            break;
        }
    }
    return false;
}

MentionEditorEventFilter::MentionEditorEventFilter(
    QObject* parent, QObject* editor, QWidget* window, QObject* keySource)
    : QObject(parent)
    , d(std::make_unique<MentionEditorEventFilterPrivate>())
{
    // Lets a Qt::Key argument be copied for queued signal deliveries.
    qRegisterMetaType<Qt::Key>("Qt::Key");
    d->q = this;
    d->editor = editor;
    d->window = window;
    d->keySource = keySource;
    if (editor)
        editor->installEventFilter(d.get());
    if (window)
        window->installEventFilter(d.get());
    if (keySource)
        keySource->installEventFilter(d.get());
}

MentionEditorEventFilter::~MentionEditorEventFilter() = default;

} // namespace ui
