#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <QString>

#include <optional>

class QUrl;
class QWidget;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::im {

// What a conversation window asks of the main window. Declared here so that the conversations
// need no view of the window that composes them; the main window's interactor is one.
class ImInteractor
{
public:
    // Window mode 1 asks for a window of its own, 0 for the main window; none: where it is.
    virtual duzi::base::Reply<bool>* openIm(
        brevont::domain::UserId userId, std::optional<int> windowMode = std::nullopt)
        = 0;
    virtual void openSettings(int page, bool selectPage, bool withoutAnimation) = 0;
    virtual void startCall(brevont::domain::UserId userId) = 0;
    virtual void watchUser(brevont::domain::UserId userId) = 0;
    virtual void removeFromRecents(brevont::domain::UserId userId) = 0;
    virtual void removeZulWithConfirmation(brevont::domain::UserId userId, QWidget* parent) = 0;
    virtual duzi::base::Reply<bool>* blockUserWithConfirmation(
        brevont::domain::UserId userId, const QString& nickname, QWidget* parent)
        = 0;
    virtual duzi::base::Reply<bool>* unblockUserWithConfirmation(
        brevont::domain::UserId userId, const QString& nickname, QWidget* parent)
        = 0;
    virtual void joinRoom(const brevont::domain::RoomId& roomId, int source) = 0;
    // Links: the link checker for what users wrote, the browser for the service's own links, and
    // the login key only ever to the service's own hosts.
    virtual void openUrl(const QUrl& url) = 0;
    virtual void openUrlWithLinkChecker(const QUrl& url, QWidget* parent) = 0;
    virtual void openUrlWithLoginKey(const QUrl& url) = 0;
    virtual QWidget* mainWindow() const = 0;

protected:
    ~ImInteractor() = default;
};

} // namespace ui::im
