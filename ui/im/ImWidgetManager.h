#pragma once

#include "domain/UserId.h"
#include "ui/im/ImWidgetController.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QWidget;

namespace ui {
class CoachPopupInfoFromImWidget;
class MainInteractor;
class TaskbarManager;
} // namespace ui
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::sliders {
class Manager;
} // namespace ui::sliders
namespace ui {

class ZulContextMenu;

class ImWidgetManagerPrivate;

// The private conversations: one shown in the main window's conversation area, others in windows
// of their own.
class ImWidgetManager : public QObject
{
    Q_OBJECT

public:
    ImWidgetManager(TaskbarManager* taskbarManager, std::shared_ptr<gifts::GiftStoreController> giftStore,
        std::shared_ptr<sliders::Manager> notifications, std::shared_ptr<ZulContextMenu> contextMenu);
    ~ImWidgetManager() override;

    // The conversation area of the main window.
    QWidget* widget() const;
    void setMainInteractor(QPointer<MainInteractor> interactor);
    // Conversations opened afterwards show their session's chat log through it.
    void setChatlogViewFactory(im::ImChatlogViewFactory factory);
    QPointer<MainInteractor> mainInteractor() const;

    std::optional<brevont::domain::UserId> attachedPeerUserId() const;
    bool isDetachedIm(brevont::domain::UserId userId) const;
    void showAttachedIm(brevont::domain::UserId userId);
    void showDetachedIm(brevont::domain::UserId userId);
    // The attached conversation first, else the user's own window; null when neither.
    im::ImWidgetController* findImController(brevont::domain::UserId userId) const;
    // The main area now shows another view: the attached conversation is off screen.
    void hideAttachedConversation();
    bool isAttachedConversationShown() const;
    // The attached conversation's coach anchors; none while its page has no controls of its own.
    CoachPopupInfoFromImWidget* attachedCoachPopupInfo() const { return nullptr; }

signals:
    void attachedImOpened(brevont::domain::UserId userId);
    void attachedImClosed();
    // A conversation's call button.
    void callRequested(brevont::domain::UserId userId);

private:
    std::unique_ptr<ImWidgetManagerPrivate> d;
};

} // namespace ui
