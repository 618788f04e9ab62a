#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::style {
class SkinManager;
} // namespace ui::style

namespace ui::rooms {

// What a room window asks of the window that hosts it. Conversations, calls, settings and pages
// live above the rooms, so the rooms name only these operations and the host implements them.
class RoomHost : public QObject
{
    Q_OBJECT

public:
    explicit RoomHost(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    virtual void openSettings(int page, bool selectPage, bool withoutAnimation) = 0;

    // Window mode 1 asks for a window of its own.
    virtual duzi::base::Reply<bool>* openIm(
        brevont::domain::UserId userId, std::optional<int> windowMode = std::nullopt)
        = 0;
    virtual void startCall(brevont::domain::UserId userId) = 0;
    virtual void watchUser(brevont::domain::UserId userId) = 0;
    virtual void openAddZul() = 0;

    // Confirmed contact actions: only an explicit yes acts.
    virtual duzi::base::Reply<bool>* blockUserWithConfirmation(
        brevont::domain::UserId userId, const QString& nickname, QWidget* parent)
        = 0;
    virtual duzi::base::Reply<bool>* unblockUserWithConfirmation(
        brevont::domain::UserId userId, const QString& nickname, QWidget* parent)
        = 0;
    virtual void removeZulWithConfirmation(brevont::domain::UserId userId, QWidget* parent) = 0;

    virtual void openUrl(const QUrl& url) = 0;
    virtual void openUrlWithLinkChecker(const QUrl& url, QWidget* parent) = 0;
    virtual void openVideoUpgradePage() = 0;
    virtual void openBlurredVideoUpgradePage() = 0;
    virtual void openRoomChatlogUpgradePage() = 0;

    // The main window (a docked room's window, and the one whose activation counts as the chat
    // being seen) and the skin it wears; null without them.
    virtual QWidget* mainWindow() const = 0;
    virtual style::SkinManager* skinManager() const = 0;
};

} // namespace ui::rooms
