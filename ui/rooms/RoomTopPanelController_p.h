/*
 * Holds what the room's top panel controller works with: the session by shared ownership, both
 * interactors through QPointer, and the panel widget with its three device menus by raw pointer.
 * The update methods are split by part of the panel, next to the wiring of the widget and its
 * sources.
 */
#pragma once

#include "ui/rooms/RoomTopPanelController.h"

namespace ui::rooms {

class CameraMenuController;
class MicMenuController;
class SpeakerMenuController;

class RoomTopPanelControllerPrivate : public QObject
{
    Q_OBJECT

public:
    RoomTopPanelControllerPrivate(
        RoomTopPanelController* q, QSharedPointer<core::rooms::Session> session);
    ~RoomTopPanelControllerPrivate() override;

    void connectWidget();
    void connectSources();
    void openVideoAndAudioSettings();

    void updateAll();
    void updateMemberCount();
    void updateRoomName();
    void updateOwnerName();
    void updatePublisherCount();
    void updateSpeaker();
    void updateWebcam();
    void updateMicrophone();
    void updateStatus();
    void updateAchievement();
    void updateFollow();
    void updateInviteButton();
    void updateGiftButton();
    void updateMenuButton();
    void watchOwnMember();

    RoomTopPanelController* q;
    QSharedPointer<core::rooms::Session> session;
    // Turns null when its object goes, unlike the widget and menu pointers below.
    QPointer<ui::MainInteractor> mainInteractor;
    QPointer<RoomInteractor> roomInteractor;
    RoomTopPanelWidget* widget = nullptr;
    CameraMenuController* cameraMenu = nullptr;
    SpeakerMenuController* speakerMenu = nullptr;
    MicMenuController* micMenu = nullptr;
};

} // namespace ui::rooms
