#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QTimer>
#include <QPointer>
#include <QSharedPointer>
#include <Qt>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::rooms {
class MutedByAdminNotificationPolicy;
class RoomMicHotkey;
class Session;
class TalkingWhileMutedPolicy;
} // namespace core::rooms
namespace diduda {
class DefaultWindowContainer;
class WindowGeometryController;
template <typename Container, typename Tag> class AttachDetachController;
} // namespace diduda
namespace ui::rooms::member_list {
class RoomMemberListWidgetController;
} // namespace ui::rooms::member_list
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::video {
class GridVideoBarWidgetController;
class PrivateRoomVideoBarWidgetController;
} // namespace ui::video
namespace ui::upsell {
class VideoRestrictionsUpsellController;
} // namespace ui::upsell

namespace ui::rooms {
class ChatlogAreaWidgetController;
class CoachPopupInfoRoomWidget;
class ChatlogWidgetController;
class HowToWidgetController;
class RoomTopPanelController;
class RoomWidgetContextMenu;
class InfoTooltipController;
class PrivateRoomPreJoinScreenController;
class RoomMemberContextMenuController;
class TalkingNowWidgetController;
class PresenterInfoWidgetController;
class RoomHost;
class RoomInteractor;
class RoomInviteWidgetController;
class GiftAnimationPlayerController;
class PresenterVideoWidgetController;
class LinkSharingDialogController;
class MutedNotificationController;
class MutedPopUpController;
class SendGiftRoomWidgetController;
class RoomMicButtonWidgetController;
class RoomWidget;
} // namespace ui::rooms

namespace ui::rooms {

class RoomWidgetController;

class RoomWidgetControllerPrivate
{
public:
    using Docking = diduda::AttachDetachController<diduda::DefaultWindowContainer, void>;

    void updateWindowTitle();
    void onDetachedContainerCreated();
    void connectRoomWidget();
    void connectGridVideoBar();
    void showVideoRestrictionsUpsell();
    void connectOwnWebcam();
    void onMyBroadcastStarted(const core::rooms::Id& id);
    void onMyBroadcastStopped(const core::rooms::Id& id);
    void connectPrivateVideoBar();
    // 0 the grid, 1 the private bar.
    void setActiveVideoBar(int model);
    void connectSession();
    void onFullyJoined();
    void showPasswordOverlay(int state);
    void onKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void onKeyReleased(int key, Qt::KeyboardModifiers modifiers);
    void openLinkSharingDialog();
    void updatePresenterCard();
    void showPreJoinScreen();
    void showRoomMenu();
    void setNotificationLevel(int level);
    void applyPresentationLayout(bool withLeftSplitter);
    void applyStandardRightPanelWidth();
    void applyMultiWindowMode();
    void openSettings(int page);
    void createMutingPolicies();
    void applyAdsFlag();

    RoomWidgetController* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    std::shared_ptr<gifts::GiftStoreController> giftStore;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey;
    QPointer<RoomHost> mainInteractor;
    brevont::domain::SettingsRepository* settings = nullptr;
    core::rooms::Id roomId;
    QPointer<RoomWidget> roomWidget;
    Docking* docking = nullptr;
    std::shared_ptr<CoachPopupInfoRoomWidget> coachPopupInfo;
    std::shared_ptr<InfoTooltipController> infoTooltip;
    std::shared_ptr<RoomMicButtonWidgetController> micButton;
    ChatlogWidgetController* chatlog = nullptr;
    ChatlogAreaWidgetController* chatArea = nullptr;
    RoomInteractor* roomInteractor = nullptr;
    TalkingNowWidgetController* talkingNow = nullptr;
    member_list::RoomMemberListWidgetController* memberList = nullptr;
    RoomMemberContextMenuController* memberMenu = nullptr;
    PresenterInfoWidgetController* presenterCard = nullptr;
    PrivateRoomPreJoinScreenController* preJoin = nullptr;
    HowToWidgetController* howTo = nullptr;
    std::shared_ptr<RoomTopPanelController> topPanel;
    RoomWidgetContextMenu* roomMenu = nullptr;
    MutedNotificationController* mutedNotifications = nullptr;
    LinkSharingDialogController* linkSharing = nullptr;
    std::unique_ptr<MutedPopUpController> mutedPopUp;
    std::shared_ptr<SendGiftRoomWidgetController> sendGift;
    RoomInviteWidgetController* inviteController = nullptr;
    GiftAnimationPlayerController* giftAnimations = nullptr;
    PresenterVideoWidgetController* presenterVideo = nullptr;
    video::GridVideoBarWidgetController* gridVideoBar = nullptr;
    video::PrivateRoomVideoBarWidgetController* privateVideoBar = nullptr;
    upsell::VideoRestrictionsUpsellController* videoUpsell = nullptr;
    std::unique_ptr<core::rooms::TalkingWhileMutedPolicy> talkingWhileMutedPolicy;
    std::unique_ptr<core::rooms::MutedByAdminNotificationPolicy> mutedByAdminPolicy;
    bool chatShown = false;
    // The room's gift store was asked for before the join completed; served once, then cleared.
    bool giftStoreRequestPending = false;
    // The password prompt is open and may still take the remembered password.
    bool passwordPromptOpen = false;
    // Banned or bounced: the room has its own overlay, not the webcam one.
    bool removedFromRoom = false;
    // A call's room whose other side has gone: it shows only the notice of the call's end.
    bool callEnded = false;
    // A hotkey of one modifier key starts talking only once that key has been held alone a moment:
    // pressed on its own, it is also the start of every shortcut (Ctrl+V, Ctrl+A, Ctrl+C).
    QTimer modifierHotkeyHold;
    // The main key of a hotkey that started talking, until it goes up: its repeats type nothing,
    // whichever key of the combination was let go first.
    int heldHotkeyKey = 0;
    // The room exit statistics are sent when this goes: first in the destructor, while the session
    // is still held.
    std::unique_ptr<QObject> qosLifetime;
};

} // namespace ui::rooms
