#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class RoomHost;
class RoomInteractor;
class RoomTopPanelControllerPrivate;
class RoomTopPanelWidget;

// Keeps one room's top panel in step with the room session and carries out its buttons: follow,
// speaker, voice activation, own webcam, device menus, the room's page, gifts and status links.
class RoomTopPanelController : public QObject
{
    Q_OBJECT

public:
    explicit RoomTopPanelController(QSharedPointer<core::rooms::Session> session);
    ~RoomTopPanelController() override;

    RoomTopPanelWidget* widget() const;
    void setMainInteractor(QPointer<RoomHost> mainInteractor);
    void setRoomInteractor(QPointer<RoomInteractor> roomInteractor);
    void setMultiWindowMode(bool on);
    bool isPrivateRoom() const;

    QRect menuButtonGlobalRect() const;
    CoachPopupAnchor webcamButtonCoachAnchor() const;
    CoachPopupAnchor followButtonCoachAnchor() const;
    CoachPopupAnchor menuButtonCoachAnchor() const;
    CoachPopupAnchor speakerButtonCoachAnchor() const;

signals:
    void inviteButtonClicked();
    void giftButtonClicked();
    void speakerButtonClicked();
    void webcamButtonClicked();
    void menuButtonClicked();

private:
    std::unique_ptr<RoomTopPanelControllerPrivate> d;
};

} // namespace ui::rooms
