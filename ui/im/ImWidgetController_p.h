#pragma once

#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaObject>
#include <QObject>
#include <QUrl>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <optional>

class QDragEnterEvent;
class QMimeData;

namespace core {
class IZul;
} // namespace core
namespace core::im {
class ImSession;
} // namespace core::im
namespace diduda {
class DefaultWindowContainer;
template <typename Container, typename Tag> class AttachDetachController;
} // namespace diduda
namespace ui {
namespace widgets {
class ZulContextMenu;
} // namespace widgets
} // namespace ui
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::widgets {
class ImageDropArea;
class MessageEditingPanel;
} // namespace ui::widgets

namespace ui::im {

class ChatlogWidgetController;
class GiftAnimationPlayerController;
class ImEditMessageWidgetController;
class ImInteractor;
class ImNotificationFilter;
class ImWidget;
class ImWidgetContextMenu;
class ImWidgetController;
class ImWidgetDataStorage;
class ImWidgetTopPanel;

class ImWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImWidgetControllerPrivate(ImWidgetController* owner);
    ~ImWidgetControllerPrivate() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    QSharedPointer<core::IZul> peer() const;
    std::optional<brevont::domain::UserId> peerId() const;
    bool peerIsServiceAccount() const;
    ImInteractor* interactor() const;
    QString windowTitle() const;

    void onSessionClosed();
    void onDetachedContainerCreated();
    // The handlers that keep the window in step with the peer and the application.
    void refreshHeader();
    void updateAddZulButton();
    void updateCallButton();
    void updateHeaderPicture();
    void updateHeaderButtons();
    void updateRoomButtonVariant();
    void updateChatlogMargins();
    void updateEditorState();
    void updateAdsPermission();
    void updateBlockedScreen();
    void updateStrangerScreen();
    void updateWelcomeScreen();
    void toggleProfile();
    void watchPeer();
    void showMenu(const QPoint& topRight);
    void clearHistory();
    void blockStranger();
    void onConnectionLost();
    void onLoggedIn();
    // Writing, editing and sending.
    void sendText(const QString& text);
    void showMessageMenu(brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId);
    void showMessagesMenu(const QVector<brevont::domain::ClientMessageId>& messageIds);
    void copyMessage(brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId);
    void startEditingMessage(brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId);
    void saveEditedMessage();
    void cancelEditing();
    void deleteMessage(brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId);
    // Leaving the conversation for gifts, stickers, links and rooms.
    void openGiftStore(brevont::domain::UserId userId, int giftId, int source);
    void openLink(const QUrl& url);
    void acceptDraggedPicture(QDragEnterEvent* event);
    void sendDroppedPictures(const QMimeData* data);

    using Docking = diduda::AttachDetachController<diduda::DefaultWindowContainer, void>;

    ImWidgetController* q;
    QPointer<ImWidget> widget;
    Docking* attachDetachController = nullptr;
    std::shared_ptr<gifts::GiftStoreController> giftStoreController;
    QPointer<QObject> mainInteractorObject;
    ImInteractor* mainInteractor = nullptr;
    ImWidgetTopPanel* topPanel = nullptr;
    // A child of this part: it goes with it, after the conversation widget.
    ChatlogWidgetController* chatlogController = nullptr;
    ImEditMessageWidgetController* editMessageController = nullptr;
    GiftAnimationPlayerController* giftAnimationPlayer = nullptr;
    std::optional<brevont::domain::ClientMessageId> editedMessageId;
    QPointer<widgets::MessageEditingPanel> messageEditingPanel;
    QPointer<widgets::ImageDropArea> imageDropArea;
    ImWidgetContextMenu* contextMenu = nullptr;
    std::shared_ptr<ImWidgetDataStorage> dataStorage;
    std::shared_ptr<ImNotificationFilter> notificationFilter;
    std::shared_ptr<widgets::ZulContextMenu> zulContextMenu;
    QSharedPointer<core::im::ImSession> session;
    QVector<QMetaObject::Connection> sessionConnections;
    // Which peer a header picture or a flair reply was asked for: a late one for another is dropped.
    int headerRequest = 0;
    // Every welcome update (and every unbinding) outdates the privacy answers asked before it.
    int welcomeRequest = 0;
};

} // namespace ui::im
