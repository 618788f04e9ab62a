/*
 * Declares the working half of the top panel controller: the session it reads, the interactors it
 * calls, and the widget and menus it drives. It is a QObject so that it can serve as the context
 * of its connections.
 */
#pragma once

#include "ui/rooms/top_panel/RoomTopPanelController.h"

namespace ui::style {
class SkinManager;
} // namespace ui::style

namespace ui::rooms {

class CameraMenuController;
class MicMenuController;
class RoomHost;
class SpeakerMenuController;

class RoomTopPanelControllerPrivate : public QObject
{
    Q_OBJECT

public:
    RoomTopPanelControllerPrivate(RoomTopPanelController* q, QSharedPointer<core::rooms::Session> session);
    // Deletes the three menu controllers.
    ~RoomTopPanelControllerPrivate() override;

    void connectWidget();
    void connectSources();
    void openVideoAndAudioSettings();
    // The skin the host wears: applied now and followed from then on.
    void followHostSkin();
    int currentSkin() const;

    void updateAll();
    void updateAvatar();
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
    // Follows the own member's restriction once the member list is there.
    void watchOwnMember();

    // Back pointer, used for emitting the public signals.
    RoomTopPanelController* q;
    // Shared ownership keeps the session alive as long as the panel reads from it.
    QSharedPointer<core::rooms::Session> session;
    // Both interactors are guarded pointers: null until set, and null again once the target is
    // destroyed.
    QPointer<RoomHost> mainInteractor;
    QPointer<RoomInteractor> roomInteractor;
    // The manager currently connected to, kept so that it can be disconnected when the host
    // changes.
    QPointer<style::SkinManager> skins;
    // Set in the public constructor before any update method runs.
    RoomTopPanelWidget* widget = nullptr;
    CameraMenuController* cameraMenu = nullptr;
    SpeakerMenuController* speakerMenu = nullptr;
    MicMenuController* micMenu = nullptr;
};

} // namespace ui::rooms
