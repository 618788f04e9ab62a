#include "ui/coach/CoachPopupManager.h"
#include "ui/coach/CoachPopupManager_p.h"

#include "core/session/SessionState.h"
#include "ui/coach/CoachPopupPresenter.h"
#include "ui/zez/UserAttention.h"

#include <QApplication>
#include <QTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

bool isOrdinaryWindow(const QWidget* window)
{
    // Popups and tool windows are a card's business, not another place the user went to.
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// A hint points into the window the user is in: while another of the program's windows has the
// user (a conversation window of its own, a call), or lies over the spot the hint points at, the
// card would stand over what they look at and point at nothing they can see.
// An anchor's point is given reading left to right; under right to left it is mirrored, and so
// is the side the card's arrow points from.
QPoint leadingPoint(const QWidget* anchor, QPoint point)
{
    return anchor && anchor->isRightToLeft() ? QPoint(anchor->width() - point.x(), point.y()) : point;
}

widgets::CoachPopupWidget::ArrowPosition leadingArrow(widgets::CoachPopupWidget::ArrowPosition arrow, bool mirrored)
{
    using A = widgets::CoachPopupWidget::ArrowPosition;
    if (!mirrored)
        return arrow;
    switch (arrow) {
    case A::LeftBottom:
        return A::RightBottom;
    case A::LeftTop:
        return A::RightTop;
    case A::TopLeft:
        return A::TopRight;
    case A::TopRight:
        return A::TopLeft;
    case A::RightTop:
        return A::LeftTop;
    case A::RightBottom:
        return A::LeftBottom;
    case A::BottomRight:
        return A::BottomLeft;
    case A::BottomLeft:
        return A::BottomRight;
    }
    return arrow;
}

bool anotherWindowHasTheUser(const QWidget* anchor, QPoint point, const QWidget* card)
{
    if (!anchor)
        return false;
    const auto ours = [anchor, card](const QWidget* window) {
        return window == anchor->window() || (card && window == card->window());
    };
    // No window of ours active at all: the user is elsewhere, nothing of ours is covered. Some
    // platforms activate the card itself as it shows.
    const QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && isOrdinaryWindow(active) && !ours(active))
        return true;
    const QWidget* top = QApplication::topLevelAt(anchor->mapToGlobal(leadingPoint(anchor, point)));
    return top && isOrdinaryWindow(top) && !ours(top);
}
} // namespace

using core::CoachPopupType;
using Arrow = widgets::CoachPopupWidget::ArrowPosition;

void CoachPopupManagerPrivate::fillTexts()
{
    for (int i = 0; i < core::coachPopupTypeCount; ++i)
        titles[i] = core::coachPopupTitle(static_cast<CoachPopupType>(i));
    for (int i = 0; i < core::coachPopupTypeCount; ++i)
        messages[i] = core::coachPopupText(static_cast<CoachPopupType>(i));
}

bool CoachPopupManagerPrivate::isUnread(CoachPopupType type) const
{
    const int value = static_cast<int>(type);
    if (value < 0 || value >= core::coachPopupTypeCount || !services.settings)
        return false;
    return !core::isCoachPopupRead(*services.settings, type);
}

bool CoachPopupManagerPrivate::allRead(std::initializer_list<int> types) const
{
    for (int t : types) {
        if (isUnread(static_cast<CoachPopupType>(t)))
            return false;
    }
    return true;
}

void CoachPopupManagerPrivate::markRead(CoachPopupType type)
{
    if (!services.settings)
        return;
    const int value = static_cast<int>(type);
    if (value >= 0 && value < core::coachPopupTypeCount)
        core::markCoachPopupRead(*services.settings, type);
    // Any dismissed hint also retires the categories hint.
    core::markCoachPopupRead(*services.settings, CoachPopupType::AllRoomsTab);
}

void CoachPopupManagerPrivate::dropStale()
{
    while (!queue.isEmpty()) {
        const Queued& next = queue.first();
        if (isUnread(next.info.type) && next.anchor && next.anchor->isVisible())
            return;
        queue.removeFirst();
    }
}

void CoachPopupManagerPrivate::showNext()
{
    dropStale();
    if (queue.isEmpty()) {
        stopWaiting();
        return;
    }
    zez::UserAttention* attention = zez::UserAttention::instance();
    if (card || (slotTicket && attention->isWaiting(slotTicket)))
        return;
    // Not under a key or a click on its way, nor over a card, a menu, a call or a line being
    // written, nor beside another card that came by itself.
    slotTicket = attention->requestSlot(
        this, inputPauseMs,
        [this]() -> QWidget* {
            slotTicket = 0;
            dropStale();
            if (card || queue.isEmpty())
                return nullptr;
            showPopup(queue.takeFirst().info);
            return card;
        },
        [this] {
            dropStale();
            // An empty list is let through to be dropped.
            return queue.isEmpty()
                || !anotherWindowHasTheUser(queue.first().anchor, queue.first().info.position, nullptr);
        });
}

void CoachPopupManagerPrivate::stopWaiting()
{
    if (slotTicket)
        zez::UserAttention::instance()->cancelSlot(std::exchange(slotTicket, 0));
}

void CoachPopupManagerPrivate::giveWay()
{
    if (!card)
        return;
    const Queued shown { { shownType, shownAnchor, shownPosition }, shownAnchor };
    hideCurrent();
    queue.prepend(shown);
    // After the event: a menu counts as open, and a typed character is in its field, only once
    // it has run to its end.
    QTimer::singleShot(0, this, [this] { showNext(); });
}

widgets::CoachPopupWidget* CoachPopupManagerPrivate::createPopupWidget(CoachPopupType type)
{
    const int value = static_cast<int>(type);
    auto* card = new widgets::CoachPopupWidget;
    card->setArrowPosition(arrows.value(value, Arrow::TopLeft));
    card->setTitle(titles.value(value));
    card->setMessage(messages.value(value));
    if (type == CoachPopupType::RearrangeVideoByDnd)
        card->setIcon(
            QStringLiteral(":/resources/images/common/coach-popup-icon-rearrange-videos-by-dnd.svg"));
    card->adjustHeight();
    return card;
}

void CoachPopupManagerPrivate::showPopup(const CoachPopupInfo& info)
{
    card = createPopupWidget(info.type);
    card->setArrowPosition(leadingArrow(card->arrowPosition(), info.widget->isRightToLeft()));
    shownType = info.type;
    shownAnchor = info.widget;
    shownPosition = info.position;

    info.widget->installEventFilter(this);
    for (QWidget* parent = info.widget->parentWidget(); parent; parent = parent->parentWidget()) {
        parent->installEventFilter(this);
        watchedAncestors.append(parent);
        watchConnections.append(connect(
            parent, &QObject::destroyed, this, [this, parent] { watchedAncestors.removeAll(parent); }));
    }

    connect(card, &widgets::CoachPopupWidget::gotItButtonClicked, this, [this] { onGotIt(); });
    connect(card, &widgets::CoachPopupWidget::skipAllButtonClicked, this, [this] { onSkipAll(); });
    watchConnections.append(connect(
        zez::UserAttention::instance(), &zez::UserAttention::attentionTaken, this, [this] { giveWay(); }));
    // The user went to another of our windows: the card waits until they are back.
    watchConnections.append(connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (card && anotherWindowHasTheUser(shownAnchor, shownPosition, card))
            giveWay();
    }));

    presenter->show(card, shownScreenPoint(), info.widget->window());

    QWidget* anchor = info.widget;
    watchConnections.append(connect(anchor, &QObject::destroyed, this, [this, anchor] {
        if (shownAnchor.data() == anchor)
            shownAnchor.clear();
    }));
}

QPoint CoachPopupManagerPrivate::shownScreenPoint() const
{
    return shownAnchor ? shownAnchor->mapToGlobal(leadingPoint(shownAnchor, shownPosition)) : QPoint();
}

void CoachPopupManagerPrivate::hideCurrent()
{
    if (!card)
        return;
    presenter->hide();

    for (QWidget* ancestor : qAsConst(watchedAncestors))
        ancestor->removeEventFilter(this);
    watchedAncestors.clear();
    for (const QMetaObject::Connection& c : qAsConst(watchConnections))
        disconnect(c);
    watchConnections.clear();
    if (shownAnchor)
        shownAnchor->removeEventFilter(this);
    shownAnchor.clear();
    shownPosition = QPoint();

    // The request may come from the card's own button.
    card->deleteLater();
    card = nullptr;
}

void CoachPopupManagerPrivate::onGotIt()
{
    markRead(shownType);
    hideCurrent();
    showNext();
}

void CoachPopupManagerPrivate::onSkipAll()
{
    for (int i = 0; i < core::coachPopupTypeCount; ++i)
        markRead(static_cast<CoachPopupType>(i));
    mainWindowGroupRead = true;
    roomGroupRead = true;
    imGroupRead = true;
    q->hideAll();
}

bool CoachPopupManagerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move && card && shownAnchor) {
        const bool ours
            = watched == shownAnchor.data() || watchedAncestors.contains(qobject_cast<QWidget*>(watched));
        if (ours)
            presenter->move(shownScreenPoint());
    }
    return QObject::eventFilter(watched, event);
}

CoachPopupManager::CoachPopupManager(QWidget* mainWindow, QObject* parent, CoachPopupManagerServices services)
    : QObject(parent)
    , d(std::make_unique<CoachPopupManagerPrivate>())
{
    qRegisterMetaType<core::CoachPopupType>();
    d->q = this;
    d->services = services;
    const Arrow arrows[] = { Arrow::TopRight, Arrow::TopRight, Arrow::LeftBottom, Arrow::LeftTop,
        Arrow::RightTop, Arrow::TopRight, Arrow::TopRight, Arrow::TopLeft, Arrow::RightTop,
        Arrow::BottomRight, Arrow::RightTop, Arrow::BottomRight, Arrow::TopRight, Arrow::LeftTop,
        Arrow::RightTop, Arrow::TopRight, Arrow::LeftTop, Arrow::TopLeft, Arrow::TopRight };
    for (int i = 0; i < core::coachPopupTypeCount; ++i)
        d->arrows[i] = arrows[i];
    d->fillTexts();
    if (d->services.sessionState)
        connect(d->services.sessionState, &core::SessionState::loggedOut, this, [this] { hideAll(); });
    d->presenter = std::make_unique<CoachPopupPresenter>(mainWindow);
    // The program's input is watched from now on: what the user does before a card is due counts.
    zez::UserAttention::instance();
}

CoachPopupManager::~CoachPopupManager()
{
    d->stopWaiting();
    delete d->card.data();
}

void CoachPopupManager::showCoachPopups(const QVector<CoachPopupInfo>& infos)
{
    hideAll();
    for (const CoachPopupInfo& info : infos)
        d->queue.append({ info, info.widget });
    d->showNext();
}

void CoachPopupManager::hideAll()
{
    d->hideCurrent();
    d->queue.clear();
    d->stopWaiting();
}

void CoachPopupManager::setInputPause(int milliseconds)
{
    d->inputPauseMs = milliseconds;
}

void CoachPopupManager::hideIfShown(CoachPopupType type)
{
    if (d->card && d->shownType == type)
        hideAll();
}

void CoachPopupManager::retranslate()
{
    d->fillTexts();
    if (!d->card)
        return;
    const int value = static_cast<int>(d->shownType);
    d->card->setTitle(d->titles.value(value));
    d->card->setMessage(d->messages.value(value));
    // New words may wrap differently; a beak on the lower part must still touch its control.
    d->card->adjustHeight();
    if (d->shownAnchor)
        d->presenter->move(d->shownScreenPoint());
}

bool CoachPopupManager::isMainWindowGroupRead() const
{
    if (!d->mainWindowGroupRead)
        d->mainWindowGroupRead = d->allRead({ 0, 1, 2, 3 });
    return d->mainWindowGroupRead;
}

bool CoachPopupManager::isRoomGroupRead() const
{
    if (!d->roomGroupRead)
        d->roomGroupRead = d->allRead({ 9, 8, 4, 5, 6, 13, 7, 10, 11, 12 });
    return d->roomGroupRead;
}

bool CoachPopupManager::isImGroupRead() const
{
    if (!d->imGroupRead)
        d->imGroupRead = d->allRead({ 15, 16, 17, 18 });
    return d->imGroupRead;
}

bool CoachPopupManager::isRoomFirstBatchRead() const
{
    return d->allRead({ 9, 8, 4, 5, 6, 13 });
}

bool CoachPopupManager::isRoomSecondBatchRead() const
{
    return d->allRead({ 7, 10, 11, 12 });
}

void CoachPopupManager::hide()
{
    hideAll();
}

void CoachPopupManager::showSequence(const QVector<CoachPopupAnchor>& anchors)
{
    QVector<CoachPopupInfo> infos;
    infos.reserve(anchors.size());
    for (const CoachPopupAnchor& a : anchors)
        infos.append({ a.type, a.widget, QPoint(a.x, a.y) });
    showCoachPopups(infos);
}

bool CoachPopupManager::imGroupRead() const
{
    return isImGroupRead();
}

bool CoachPopupManager::roomBrowserGroupRead() const
{
    return isMainWindowGroupRead();
}

bool CoachPopupManager::roomGroupRead() const
{
    return isRoomGroupRead();
}

bool CoachPopupManager::roomFirstGroupRead() const
{
    return isRoomFirstBatchRead();
}

bool CoachPopupManager::roomSecondGroupRead() const
{
    return isRoomSecondBatchRead();
}

QWidget* CoachPopupManager::popupWidget() const
{
    return d->card;
}

std::optional<core::CoachPopupType> CoachPopupManager::currentType() const
{
    if (!d->card)
        return std::nullopt;
    return d->shownType;
}

} // namespace ui
