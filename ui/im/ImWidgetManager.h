#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QSharedPointer>

#include <memory>
#include <optional>

class QWidget;

namespace core::chatlog::messages {
struct Message;
} // namespace core::chatlog::messages
namespace ui {
class CoachPopupInfoFromImWidget;
class TaskbarManager;
namespace widgets {
class ZulContextMenu;
} // namespace widgets
} // namespace ui
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::sliders {
class Manager;
} // namespace ui::sliders
namespace ui::im {
class ImInteractor;
class ImWidgetController;
class ImWidgetDataStorage;
class ImNotificationFilter;
} // namespace ui::im

namespace ui {

class ImWidgetManagerPrivate;

// Every window that shows a private conversation: the one area docked in the main window and a
// window of its own per detached peer; turns incoming private messages into taskbar flashes,
// sliders and sounds.
class ImWidgetManager : public QObject
{
    Q_OBJECT

public:
    ImWidgetManager(TaskbarManager* taskbarManager, std::shared_ptr<gifts::GiftStoreController> giftStore,
        std::shared_ptr<sliders::Manager> notifications,
        std::shared_ptr<widgets::ZulContextMenu> contextMenu);
    ~ImWidgetManager() override;

    void setMainInteractor(im::ImInteractor* interactor);
    // The attached area, for the main window to dock; its conversation and console are made when
    // one first shows there.
    QWidget* widget() const;
    void openAttached(brevont::domain::UserId userId);
    void openDetached(brevont::domain::UserId userId);
    bool hasDetachedWindow(brevont::domain::UserId userId) const;
    // The attached conversation's controller when it shows the user, else the user's window's.
    im::ImWidgetController* imWidgetController(brevont::domain::UserId userId) const;
    std::optional<brevont::domain::UserId> attachedPeerUserId() const;
    // Closes the conversations of the attached area.
    void closeAttached();
    // The main area shows another view: the attached conversation is no longer looked at, but
    // stays open.
    void hideAttachedConversation();
    bool isAttachedConversationShown() const;
    // Null until a conversation has been shown in the attached area.
    CoachPopupInfoFromImWidget* coachPopupInfo() const;
    std::shared_ptr<im::ImWidgetDataStorage> dataStorage() const;
    std::shared_ptr<im::ImNotificationFilter> notificationFilter() const;

signals:
    void attachedImOpened(brevont::domain::UserId userId);
    void attachedImClosed();
    // A conversation's "Report" (docked or detached): for the abuse report's controller.
    void reportRequested(QWidget* parent, const QString& nickname, brevont::domain::UserId userId);

protected:
    void customEvent(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void openDetachedWindow(brevont::domain::UserId userId);
    friend class ImWidgetManagerPrivate;
    ImWidgetManagerPrivate* d;
};

} // namespace ui
