/*
 * Turns replies, page calls and window events of a room into actions on its session or widget,
 * through free functions that keep no state of their own. Collaborators come in as arguments, and
 * a null reply or an unknown session simply ends in nothing being done. Work that has to wait is
 * tied to a QObject whose destruction cancels it.
 */
#include "ui/rooms/RoomWidgetHandlers.h"

#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidget_p.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui::rooms {

void onFollowRoomConfirmation(duzi::base::Reply<bool>* reply, const core::rooms::Session& session,
    const std::function<void(const core::rooms::Id&)>& addFavorite)
{
    if (!reply || !reply->hasValue() || !reply->value())
        return;
    const QSharedPointer<core::rooms::Info> info = session.info();
    if (info && addFavorite)
        addFavorite(info->id());
}

void onPasswordPageMethodCalled(RoomWidget& room, const QString& methodName, const QVariantMap& args)
{
    const PasswordPageAnswer answer = passwordPageAnswer(methodName, args);
    if (answer.kind == PasswordPageAnswer::Enter)
        emit room.enterPasswordButtonClicked(answer.password, answer.remember);
    else if (answer.kind == PasswordPageAnswer::Back)
        emit room.cancelPasswordButtonClicked();
}

QUrl roomLinkUrl(const QString& link)
{
    return QUrl(link, QUrl::TolerantMode);
}

void onPreJoinAborted(const core::rooms::Id& roomId,
    const std::function<QSharedPointer<core::rooms::Session>(const core::rooms::Id&)>& findSession)
{
    if (const QSharedPointer<core::rooms::Session> session = findSession ? findSession(roomId) : nullptr)
        session->close();
}

// The session must not be null. With the room already joined, delayMs -1 calls the action before
// this returns, while 0 still goes through the event loop.
void runWhenFullyJoined(core::rooms::Session* session, QObject* owner, QObject* timerContext, int delayMs,
    std::function<void()> action)
{
    auto run = [timerContext, delayMs, action] {
        if (delayMs < 0)
            action();
        else
            QTimer::singleShot(delayMs, timerContext, action);
    };
    if (session->isFullyJoined()) {
        run();
        return;
    }
    // Destroying the owner before the join takes this object and its connection along, so the
    // action never runs.
    auto* once = new QObject(owner);
    QObject::connect(session, &core::rooms::Session::fullyJoined, once, [session, once, run] {
        // Later full joins run nothing.
        QObject::disconnect(session, nullptr, once, nullptr);
        once->deleteLater();
        run();
    });
}

void onRoomLinkReply(duzi::base::Reply<QUrl>* reply, const std::function<void(const QString&)>& setLink)
{
    if (reply && reply->hasValue() && reply->value().isValid())
        setLink(reply->value().toString());
}

bool handleDetachedRoomWindowEvent(
    QWidget* window, QEvent* event, QObject* context, const QSharedPointer<core::rooms::Session>& session)
{
    if (!session)
        return false;
    // Weak, so a queued call neither keeps the session alive nor touches it once it is gone.
    const QPointer<core::rooms::Session> guarded(session.data());
    if (event->type() == QEvent::Close) {
        // Bound to the context rather than the window, so the room is still left if the window is
        // destroyed first.
        QTimer::singleShot(0, context, [guarded] {
            if (guarded)
                guarded->close();
        });
    } else if (event->type() == QEvent::ActivationChange) {
        // Bound to the window, so the raw pointer in the capture is not used after the window's
        // destruction.
        QTimer::singleShot(0, window, [window, guarded] {
            if (guarded && !window->isActiveWindow())
                guarded->setChatVisible(false);
        });
    }
    return false;
}

} // namespace ui::rooms
