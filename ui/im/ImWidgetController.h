#pragma once

#include "domain/UserId.h"
#include "ui/coach/CoachPopupAnchor.h"

#include <QObject>
#include <QSharedPointer>

#include <memory>
#include <optional>

class QWidget;

namespace core::im {
class ImSession;
} // namespace core::im
namespace ui {
namespace widgets {
class ZulContextMenu;
} // namespace widgets
} // namespace ui
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts

namespace ui::im {

class ImInteractor;
class ImNotificationFilter;
class ImWidget;
class ImWidgetControllerPrivate;
class ImWidgetDataStorage;

// Drives one private conversation on screen: builds its widget from the header, the chat log and
// the editor, binds one session at a time and keeps header, screens and editor in step with the
// peer and the session. Docked in a host widget or, once detached, in a window of its own.
class ImWidgetController : public QObject, public CoachPopupInfoFromImWidget
{
    Q_OBJECT

public:
    ImWidgetController(std::shared_ptr<gifts::GiftStoreController> giftStore,
        std::shared_ptr<widgets::ZulContextMenu> zulContextMenu,
        std::shared_ptr<ImWidgetDataStorage> dataStorage,
        std::shared_ptr<ImNotificationFilter> notificationFilter);
    ~ImWidgetController() override;

    // A null session is ignored; a bound one is closed first.
    void setSession(QSharedPointer<core::im::ImSession> session);
    void closeSession();
    // The docking host; null once it is gone.
    QWidget* widget() const;
    // The window that holds the conversation (its own once detached).
    QWidget* window() const;
    ImWidget* imWidget() const;
    // Moves the conversation into a window of its own; once, before the first session.
    void detach();
    bool isDetached() const;
    void showChat();
    void showProfile();
    // The interactor's object must be a QObject; the controller stops using it once it is gone.
    void setMainInteractor(ImInteractor* interactor);
    std::optional<brevont::domain::UserId> peerUserId() const;

    CoachPopupAnchor addZulButtonAnchor() const override;
    CoachPopupAnchor profilePictureAnchor() const override;
    CoachPopupAnchor sendGiftButtonAnchor() const override;

signals:
    void attachImButtonClicked();
    void detachImButtonClicked();
    void opened();
    void closed();
    // The menu's "Report": the abuse report of the peer, over the conversation widget. The window
    // manager passes it on to whoever runs reports.
    void reportRequested(QWidget* parent, const QString& nickname, brevont::domain::UserId userId);

private:
    friend class ImWidgetControllerPrivate;
    ImWidgetControllerPrivate* d;
};

} // namespace ui::im
