/*
 * Keeps a short column of cards on screen, each with its own timer and fade animation. Adding a
 * card makes room, places it, shows it and starts its timer; the timer starts the fade-out, whose
 * end closes the card. Closing and leaving the list are separate steps: close lets the widget
 * report itself, then forget drops the entry, schedules the deletion and moves the others. An
 * event filter on the cards pauses the timer under the pointer and notices cards that close
 * themselves.
 */
#include "duzi/toasts/NotificationStack.h"
#include "duzi/toasts/NotificationStack_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace duzi::toasts {

namespace {

constexpr int kStackMargin = 12;
constexpr int kStackSpacing = 8;
constexpr int kFadeInMs = 150;
constexpr int kFadeOutMs = 400;

} // namespace

int NotificationStackPrivate::indexOf(QWidget* widget) const
{
    // A null argument finds an entry whose widget has been deleted elsewhere, which lets
    // forget(nullptr) clear such an entry.
    for (int i = 0; i < cards.size(); ++i) {
        if (cards[i].widget == widget)
            return i;
    }
    return -1;
}

void NotificationStackPrivate::forget(QWidget* widget)
{
    const int index = indexOf(widget);
    if (index < 0)
        return;
    Card card = cards.takeAt(index);
    delete card.timer;
    // Deletes itself once stopped (also one that has just finished).
    if (card.fade) {
        // Cut off before stopping, so this animation cannot call back into forget.
        card.fade->disconnect(this);
        card.fade->stop();
    }
    if (card.widget) {
        card.widget->removeEventFilter(this);
        // Deferred, because this can run inside the card's own click or close handling.
        card.widget->deleteLater();
    }
    arrange();
}

QRect NotificationStackPrivate::availableArea() const
{
    if (area)
        return area();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void NotificationStackPrivate::arrange()
{
    const QRect available = availableArea();
    int bottom = available.bottom() - kStackMargin;
    // Newest lowest: from the newest card upwards.
    for (int i = cards.size() - 1; i >= 0; --i) {
        QWidget* widget = cards[i].widget;
        if (!widget)
            continue;
        const QSize size = widget->size();
        // QRect::right() and bottom() name the last pixel inside, hence the + 1. In a 1024 by 768
        // area at the origin, a 300 by 80 card goes to x = 1023 - 12 - 300 + 1 = 712 and y = 755 -
        // 80 + 1 = 676; the next card up then ends at row 755 - 88 = 667, which leaves 8 free rows
        // between them.
        widget->move(available.right() - kStackMargin - size.width() + 1, bottom - size.height() + 1);
        bottom -= size.height() + kStackSpacing;
    }
}

void NotificationStackPrivate::fadeIn(int index)
{
    QWidget* widget = cards[index].widget;
    auto* fade = new QPropertyAnimation(widget, "windowOpacity", this);
    fade->setDuration(kFadeInMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    cards[index].fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void NotificationStackPrivate::fadeOut(int index)
{
    stopFading(index);
    QWidget* widget = cards[index].widget;
    if (!widget)
        return;
    // The card stays on screen, and takes a click, until it has faded out.
    auto* fade = new QPropertyAnimation(widget, "windowOpacity", this);
    fade->setDuration(kFadeOutMs);
    // Full opacity by now, since stopFading has reset it, even if a short timeout cut into the
    // fade-in.
    fade->setStartValue(widget->windowOpacity());
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, [this, guarded = QPointer<QWidget>(widget)] {
        if (guarded)
            guarded->close();
        // The close above has also queued a forget through the event filter; it finds no entry
        // later and does nothing.
        forget(guarded);
    });
    cards[index].fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void NotificationStackPrivate::stopFading(int index)
{
    if (QPropertyAnimation* fade = cards[index].fade) {
        fade->disconnect(this);
        fade->stop();
    }
    if (cards[index].widget)
        cards[index].widget->setWindowOpacity(1.0);
}

bool NotificationStackPrivate::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const int index = widget ? indexOf(widget) : -1;
    if (index >= 0) {
        switch (event->type()) {
        case QEvent::Enter:
            // The pointer on a card keeps it, also one already fading out.
            cards[index].timer->stop();
            stopFading(index);
            break;
        case QEvent::Leave:
            // Starts the whole interval again, not the rest of it: with 8000 ms, a card entered at
            // 7900 ms and left at 9000 ms begins to fade at 17000 ms.
            cards[index].timer->start();
            break;
        case QEvent::Close:
            // Leaves the stack once the close went through (a card may refuse it).
            QTimer::singleShot(0, this, [this, guarded = QPointer<QWidget>(widget)] {
                if (guarded && !guarded->isVisible())
                    forget(guarded);
            });
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

NotificationStack::NotificationStack()
    : d(std::make_unique<NotificationStackPrivate>())
{
    d->timeoutMs = kTimeoutMs;
}

NotificationStack::~NotificationStack()
{
    for (const NotificationStackPrivate::Card& card : qAsConst(d->cards)) {
        delete card.timer;
        // Deleted at once, as the event loop may not run again to carry out a deleteLater. The
        // animations are children of the private object and go with it.
        delete card.widget.data();
    }
}

void NotificationStack::add(QWidget* card)
{
    if (!card || d->indexOf(card) >= 0)
        return;
    // Room is made before the new card is appended, so the list does not grow past the maximum. An
    // entry with a null widget is dropped by forget(nullptr), so the loop still moves on.
    while (d->cards.size() >= kMaximumCards) {
        QWidget* oldest = d->cards.first().widget;
        if (oldest) {
            oldest->close();
        }
        d->forget(oldest);
    }
    card->setWindowFlags(
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    card->setAttribute(Qt::WA_ShowWithoutActivating);
    card->setFocusPolicy(Qt::NoFocus);
    card->installEventFilter(d.get());
    // Has no parent: forget or the stack's destructor deletes it.
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setInterval(d->timeoutMs);
    QObject::connect(timer, &QTimer::timeout, d.get(), [this, guarded = QPointer<QWidget>(card)] {
        // Looked up when the timer fires, because positions shift as older cards leave.
        const int index = d->indexOf(guarded);
        if (index >= 0)
            d->fadeOut(index);
    });
    d->cards.append({ card, timer });
    // A card of fixed size is already as large as it gets; asking its parts for their hints
    // would lay out its texts once more for nothing.
    if (card->minimumSize() != card->maximumSize())
        card->adjustSize();
    // Needs the final size from above and comes before show, so the card appears in its place
    // instead of jumping there.
    d->arrange();
    card->show();
    d->fadeIn(d->cards.size() - 1);
    timer->start();
}

void NotificationStack::remove(QWidget* card)
{
    if (d->indexOf(card) < 0)
        return;
    card->close();
    d->forget(card);
}

void NotificationStack::removeAll()
{
    // Takes the first entry afresh each time, since forget changes the list.
    while (!d->cards.isEmpty()) {
        QWidget* card = d->cards.first().widget;
        if (card)
            card->close();
        d->forget(card);
    }
}

QList<QWidget*> NotificationStack::cards() const
{
    QList<QWidget*> list;
    for (const NotificationStackPrivate::Card& card : d->cards) {
        if (card.widget)
            list.append(card.widget);
    }
    return list;
}

void NotificationStack::setAreaSource(std::function<QRect()> area)
{
    d->area = std::move(area);
}

void NotificationStack::setTimeoutMs(int ms)
{
    // Copied into a timer when its card is added, so cards already shown keep their old interval.
    d->timeoutMs = ms;
}

} // namespace duzi::toasts
