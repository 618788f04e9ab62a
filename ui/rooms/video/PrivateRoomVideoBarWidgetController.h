#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

namespace core::rooms {
class IMember;
class Session;
} // namespace core::rooms

namespace ui::rooms {
class RoomHost;
class RoomInteractor;
} // namespace ui::rooms

namespace ui::video {

class PrivateRoomMemberControllerPrivate;
class PrivateRoomVideoBarWidgetControllerPrivate;

// One member's tile in a private room: the member's video while the room's private bar holds it,
// else picture and name; mute badge, talking pulse, hover overlay and the member menu.
class PrivateRoomMemberController : public QObject
{
    Q_OBJECT

public:
    explicit PrivateRoomMemberController(QSharedPointer<core::rooms::IMember> member);
    ~PrivateRoomMemberController() override;

    QWidget* widget() const;
    QSharedPointer<core::rooms::IMember> member() const;
    void setRoomInteractor(QPointer<ui::rooms::RoomInteractor> roomInteractor);
    bool hasVideo() const;
    bool isSelf() const;

signals:
    void overlaySettingsButtonClicked();
    void overlayGiftButtonClicked();
    void overlayProfileButtonClicked();

private:
    std::unique_ptr<PrivateRoomMemberControllerPrivate> d;
};

// Drives a private room's video bar: a gallery tile per member once the room's private bar is
// active, and the buttons panel under it.
class PrivateRoomVideoBarWidgetController : public QObject
{
    Q_OBJECT

public:
    PrivateRoomVideoBarWidgetController(QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~PrivateRoomVideoBarWidgetController() override;

    QWidget* widget() const;
    void setChatShown();
    void setChatHidden();
    QRect menuButtonGlobalRect() const;
    void setMainInteractor(QPointer<ui::rooms::RoomHost> mainInteractor);
    void setRoomInteractor(QPointer<ui::rooms::RoomInteractor> roomInteractor);
    int tileCount() const;

signals:
    void showChatlogButtonClicked();
    void hideChatlogButtonClicked();
    void inviteButtonClicked();
    void menuButtonClicked();

private:
    std::unique_ptr<PrivateRoomVideoBarWidgetControllerPrivate> d;
};

} // namespace ui::video
