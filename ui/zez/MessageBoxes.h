#pragma once

#include "duzi/base/Reply.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QObject;
class QWidget;

// The questions and notices of the client. Each function keeps one open box of its kind: an
// earlier box of the same kind still open is refused and closed first. Every box is shown over the
// parent's window (in a window of its own without one) and answers true for its confirming button.
namespace ui::zez {

enum class ClearChatHistoryAction : int {
    ClearForMe = 0,
    ClearForBoth = 1,
    Cancelled = 2,
};

enum class ShowUrlsAction : int {
    DoNotVisit = 0,
    VisitWebsite = 1,
};

// Which conversation a message is deleted from: a room, or a private conversation (both sides).
enum class DeleteMessageKind {
    Room,
    Private,
};

duzi::base::Reply<bool>* confirmOpenVideoSettings(const QString& text, QWidget* parent);
duzi::base::Reply<bool>* showSomethingWentWrong(const QString& text, QWidget* parent);
duzi::base::Reply<bool>* confirmDeleteMessage(
    QWidget* parent, DeleteMessageKind kind = DeleteMessageKind::Room);
duzi::base::Reply<bool>* confirmReportContent(QWidget* parent);
duzi::base::Reply<bool>* confirmIgnoreUser(const QString& name, QWidget* parent);
duzi::base::Reply<bool>* confirmDeleteAllMessagesFromUser(const QString& name, QWidget* parent);
duzi::base::Reply<bool>* confirmClearMicQueue(QWidget* parent);
duzi::base::Reply<bool>* confirmDiscardMessageEdit(QWidget* parent);
duzi::base::Reply<ClearChatHistoryAction>* confirmClearChatHistory(
    const QString& nickname, bool offerBoth, QWidget* parent);
duzi::base::Reply<bool>* confirmClearChatHistory(QWidget* parent);
duzi::base::Reply<bool>* showAdultContentWarning(QWidget* parent);
duzi::base::Reply<bool>* confirmFollowRoom(QWidget* parent);
duzi::base::Reply<bool>* confirmDeleteRoom(QWidget* parent);
duzi::base::Reply<bool>* showRoomNotificationLevelError(const std::optional<QString>& error, QWidget* parent);
duzi::base::Reply<bool>* confirmClearHistory(QWidget* parent);
duzi::base::Reply<ShowUrlsAction>* showLeavingConfirmation(QWidget* parent);
void showUnsafeLinkWarning(QWidget* parent);
duzi::base::Reply<bool>* confirmDeletePictures(QWidget* parent);
duzi::base::Reply<bool>* confirmRegenerateRoomLink(QWidget* parent);
duzi::base::Reply<bool>* confirmSaveChanges(QWidget* parent);
// The reply and a function that refuses the box (nothing once it is gone).
std::pair<duzi::base::Reply<bool>*, std::function<void()>> confirmTwoStepVerificationDisable(QWidget* parent);
duzi::base::Reply<bool>* confirmBlockContact(QWidget* parent);

} // namespace ui::zez

namespace ui {

duzi::base::Reply<bool>* askBlockConfirmation(const QString& nickname, QWidget* parent);
duzi::base::Reply<bool>* askUnblockConfirmation(const QString& nickname, QWidget* parent);
duzi::base::Reply<bool>* askRemoveZulConfirmation(const QString& nickname, QWidget* parent);
duzi::base::Reply<bool>* askExitConfirmation(QObject* parent);
// One follow-room question under three names.
duzi::base::Reply<bool>* askFollowRoomConfirmation(QWidget* parent);
duzi::base::Reply<bool>* showFollowRoomQuestion(QWidget* parent);

} // namespace ui
