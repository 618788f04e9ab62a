#pragma once

#include "core/rooms/Id.h"
#include "duzi/base/Reply.h"

#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class RoomWidget;

// A call of the room's password page becomes the room widget's signal: "on_join_button_clicked"
// enters the typed password (remembered only when the page's box says so), "on_back_pressed"
// cancels; any other call is only logged, its password values masked.
void onPasswordPageMethodCalled(RoomWidget& room, const QString& methodName, const QVariantMap& args);

// The answer of the follow confirmation: "Follow" follows the room of the session. The
// notification level that led to the question is not applied.
void onFollowRoomConfirmation(duzi::base::Reply<bool>* reply, const core::rooms::Session& session,
    const std::function<void(const core::rooms::Id&)>& addFavorite);

// A link clicked in the room's texts, read tolerantly; the interactor decides whether it opens.
QUrl roomLinkUrl(const QString& link);

// The private room's pre-join screen was left: the parked session of that room closes.
void onPreJoinAborted(const core::rooms::Id& roomId,
    const std::function<QSharedPointer<core::rooms::Session>(const core::rooms::Id&)>& findSession);

// Runs `action` once the session is fully joined: after `delayMs` (0 or more: on a timer whose
// context is `timerContext`; negative: at once). While still joining only the first full join
// afterwards counts; the one-shot context made for the wait is a child of `owner`.
void runWhenFullyJoined(core::rooms::Session* session, QObject* owner, QObject* timerContext, int delayMs,
    std::function<void()> action);

// The room's link for the sharing dialog: set when it came, nothing on a failure.
void onRoomLinkReply(duzi::base::Reply<QUrl>* reply, const std::function<void(const QString&)>& setLink);

// Events of the detached room window, as its controller's filter sees them; never consumed.
// Closing the window leaves the room on the next turn; losing the activation marks the chat unseen.
bool handleDetachedRoomWindowEvent(
    QWidget* window, QEvent* event, QObject* context, const QSharedPointer<core::rooms::Session>& session);

} // namespace ui::rooms
