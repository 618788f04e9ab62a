/*
 * Gives each notification an id and links the factory that makes the cards with the stack that
 * places, times and deletes them. Card signals come back through lambdas that hold the id, and the
 * hash of shown cards decides whether they are still reported. A removal or a click drops the hash
 * entry and the connections before the stack closes the card, so that close is not reported as a
 * dismissal.
 */
#include "duzi/toasts/Manager.h"
#include "duzi/toasts/Manager_p.h"

#include "duzi/toasts/BaseCustomNotificationWidgetFactory.h"
#include "duzi/toasts/NotificationStack.h"

#include <QDebug>

namespace duzi::toasts {

Manager::Manager(const QString& applicationId, const QString& shortcutPath,
    std::shared_ptr<BaseCustomNotificationWidgetFactory> factory)
    : d(std::make_unique<ManagerPrivate>())
{
    d->applicationId = applicationId;
    d->shortcutPath = shortcutPath;
    d->factory = std::move(factory);
    d->stack = std::make_unique<NotificationStack>();
}

Manager::~Manager()
{
    // Cards going with the stack are not reported.
    for (const QPointer<BaseCustomNotificationWidget>& card : qAsConst(d->cards)) {
        // The stack deletes these cards after the hash has been destroyed, so their destroyed
        // handlers must not run any more.
        if (card)
            card->disconnect(this);
    }
}

int Manager::show(
    const QString& title, const QString& text, const QPixmap& picture, const QPixmap& largePicture)
{
    // Counted before the card is made, so a failed card uses up an id too.
    const int id = ++d->lastId;
    BaseCustomNotificationWidget* card
        = d->factory ? d->factory->create(title, text, picture, largePicture) : nullptr;
    if (!card) {
        qWarning() << "[Toasts] no card could be made for notification" << id;
        return id;
    }
    d->cards.insert(id, card);
    connect(card, &BaseCustomNotificationWidget::clicked, this, [this, id] {
        // Taking the entry first makes a second press on the same card do nothing; disconnecting
        // keeps the stack's close from also being reported as dismissed.
        BaseCustomNotificationWidget* clickedCard = d->cards.take(id);
        if (!clickedCard)
            return;
        clickedCard->disconnect(this);
        emit activated(id);
        d->stack->remove(clickedCard);
    });
    connect(card, &BaseCustomNotificationWidget::dismissed, this, [this, id] {
        if (!d->cards.remove(id))
            return;
        emit dismissed(id);
    });
    connect(card, &QObject::destroyed, this, [this, id] { d->cards.remove(id); });
    // With four cards up, this closes the oldest one and emits dismissed for its id before show
    // returns.
    d->stack->add(card);
    return id;
}

bool Manager::remove(int id)
{
    BaseCustomNotificationWidget* card = d->cards.take(id);
    if (!card)
        return false;
    card->disconnect(this);
    d->stack->remove(card);
    return true;
}

void Manager::removeAll()
{
    const QList<int> ids = d->cards.keys();
    for (int id : ids)
        remove(id);
    // Clears widgets that were put on the stack directly and so have no id here.
    d->stack->removeAll();
}

bool Manager::setMessage(int id, const QString& text)
{
    BaseCustomNotificationWidget* card = d->cards.value(id);
    if (!card)
        return false;
    card->setMessage(text);
    return true;
}

bool Manager::isShown(int id) const
{
    return d->cards.value(id) != nullptr;
}

int Manager::shownCount() const
{
    return d->cards.size();
}

bool Manager::usesSystemToasts() const
{
    return false;
}

QString Manager::applicationId() const
{
    return d->applicationId;
}

NotificationStack* Manager::stack() const
{
    return d->stack.get();
}

} // namespace duzi::toasts
