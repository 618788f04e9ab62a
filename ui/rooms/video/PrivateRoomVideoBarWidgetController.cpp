/*
 * Runs a private room's video bar: a gallery with one tile per member above or beside a buttons
 * panel, wired to the room's actions. The bar's controller creates its tiles when the repository
 * reports that this room's active bar model has become private, and from then on follows joins and
 * exits. Each tile has its own controller, which listens to the member, the video slots, the
 * profile pictures and the talking notifier, and updates its widget. Tile clicks travel from the
 * overlay through the tile's controller to the bar's controller, which adds the member's id and
 * calls the room interactor. Widgets may disappear before their controllers, so the controllers
 * keep them in QPointers, and tiles must be destroyed before the bar.
 */
#include "ui/rooms/video/PrivateRoomVideoBarWidgetController.h"

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomMemberNowTalkingNotifier.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/video/PrivateVideoBarModel.h"
#include "core/video/RoomVideoRepository.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/video/PrivateRoomButtonsPanel.h"
#include "ui/video/PrivateRoomGalleryViewArea.h"
#include "ui/video/PrivateRoomMemberWidget.h"

#include <QTimer>

namespace ui::video {

namespace {

constexpr int kVideoAudioSettingsPageOfPrivateBar = 4;
// The two gift entry points identify themselves with different numbers: 6 from a member's tile, 9
// from the buttons panel.
constexpr int kTileGiftOrigin = 6;
constexpr int kPrivatePanelGiftOrigin = 9;
// Passed when a webcam view is started by the tile itself and not by a click.
constexpr int kAutomaticOpening = 49;

core::video::RoomVideoRepository* privateBarVideos()
{
    return core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr;
}

// Returns -1 when there is no core or user info, so that isSelf is then false for any member whose
// id is not -1.
int ownUserIdOfPrivateBar()
{
    const core::MyUserInfo* me = core::Core::instance() ? core::Core::instance()->myUserInfo() : nullptr;
    return me ? me->uid() : -1;
}

} // namespace

// Connections use this object as their context, so they end with it. Apart from isSelf, its
// methods expect a member to be set; the constructor connects and calls them after checking for
// one.
class PrivateRoomMemberControllerPrivate : public QObject
{
public:
    bool isSelf() const { return member && member->uid() == ownUserIdOfPrivateBar(); }

    void refreshPicture()
    {
        auto* core = core::Core::instance();
        const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
        if (!pictures || !emptyWidget)
            return;
        const auto picture
            = pictures->profilePicture(member->uid(), member->displayName(), helpers::dpiScaledSize(QSize(54, 54)));
        emptyWidget->setAvatar(circularPixmap(picture.pixmap));
    }

    // Starts viewing another member's webcam if it is being published. The user's own tile is
    // skipped, since its picture comes from the model's own slot. The view does not arrive as a
    // result here but later, through slotAdded.
    void autoOpen()
    {
        if (isSelf() || !member->isPublishing())
            return;
        if (auto* videos = privateBarVideos())
            videos->startViewWebcam(member->roomId(), member->uid(), 1, kAutomaticOpening);
    }

    // The model announces slots for the whole room, so every tile hears about all of them and must
    // pick out its own. The comparison is between member objects, not ids, which means the slot
    // has to refer to the same object the tile was built with.
    void onSlotAdded(const QSharedPointer<core::video::RoomVideoViewerSlot>& slot)
    {
        if (!slot || slot->roomMember() != member || !memberWidget)
            return;
        memberWidget->setViewer(slot->viewer());
    }

    void onSlotRemoved(const QSharedPointer<core::video::RoomVideoViewerSlot>& slot)
    {
        if (!slot || slot->roomMember() != member || !memberWidget)
            return;
        memberWidget->clearViewer();
    }

    void showMemberMenu(const QPoint& globalPosition)
    {
        if (roomInteractor && memberWidget)
            roomInteractor->showMemberContextMenu(member->uid(), globalPosition, memberWidget);
    }

    // Called by the member widget whenever it wants an overlay; the options are a snapshot of that
    // moment. The user's own tile gets just the settings button, other tiles get gift, profile and
    // options. The name is shown only over video.
    QWidget* makeOverlay()
    {
        PrivateMemberOverlayOptions options;
        // The check for null is needed because memberWidget is not assigned until the widget's
        // constructor has returned.
        const bool video = memberWidget && memberWidget->hasVideo();
        const bool self = isSelf();
        options.style = video ? 1 : 0;
        options.showName = video;
        options.showMuteIndicator = member->isMuted();
        options.showSettingsButton = self;
        options.showGiftButton = !self;
        options.showProfileButton = !self;
        options.showOptionsButton = !self;
        options.name = member->displayName();
        options.isOwnUser = self;
        auto* overlay = new PrivateMemberVideoOverlay(options);
        QPointer<PrivateMemberVideoOverlay> guarded(overlay);
        connect(overlay, &PrivateMemberVideoOverlay::optionsButtonClicked, this, [this, guarded] {
            if (guarded)
                showMemberMenu(guarded->optionsButtonGlobalCenter());
        });
        // These signals carry no member id. The bar's controller adds it when it connects to them,
        // so the tile needs to know nothing about gifts or profiles.
        connect(overlay, &PrivateMemberVideoOverlay::settingsButtonClicked, q,
            &PrivateRoomMemberController::overlaySettingsButtonClicked);
        connect(overlay, &PrivateMemberVideoOverlay::giftButtonClicked, q,
            &PrivateRoomMemberController::overlayGiftButtonClicked);
        connect(overlay, &PrivateMemberVideoOverlay::profileButtonClicked, q,
            &PrivateRoomMemberController::overlayProfileButtonClicked);
        return overlay;
    }

    PrivateRoomMemberController* q = nullptr;
    QSharedPointer<core::rooms::IMember> member;
    QPointer<rooms::RoomInteractor> roomInteractor;
    // Handed to the member widget at construction. The talking handlers test memberWidget before
    // they touch this plain pointer.
    PrivateRoomEmptyMemberWidget* emptyWidget = nullptr;
    QPointer<PrivateRoomMemberWidget> memberWidget;
};

PrivateRoomMemberController::PrivateRoomMemberController(QSharedPointer<core::rooms::IMember> member)
    : d(std::make_unique<PrivateRoomMemberControllerPrivate>())
{
    d->q = this;
    d->member = std::move(member);
    d->emptyWidget = new PrivateRoomEmptyMemberWidget();
    PrivateRoomMemberControllerPrivate* p = d.get();
    // The widget keeps a function that uses the private object through a raw pointer, so the
    // widget must not outlive it; the destructor sees to that.
    d->memberWidget = new PrivateRoomMemberWidget(d->emptyWidget, [p]() -> QWidget* { return p->makeOverlay(); });
    connect(d->memberWidget, &QWidget::customContextMenuRequested, d.get(), [this](QPoint pos) {
        if (d->memberWidget)
            d->showMemberMenu(d->memberWidget->mapToGlobal(pos));
    });
    // Without a member the tile still has a widget, but nothing is connected and nothing is filled
    // in.
    if (!d->member)
        return;
    core::rooms::IMember* m = d->member.data();
    connect(m, &core::rooms::IMember::publishingChanged, d.get(), [this] { d->autoOpen(); });
    connect(m, &core::rooms::IMember::muteStateChanged, d.get(), [this] {
        if (d->memberWidget)
            d->memberWidget->setMicMuted(d->member->isMuted());
    });
    auto* core = core::Core::instance();
    if (const auto pictures = core ? core->userProfilePictureRepository() : nullptr) {
        connect(pictures.get(), &brevont::domain::UserProfilePictureRepository::profilePictureChanged, d.get(),
            [this](brevont::domain::UserId userId) {
                // The repository reports picture changes for all users, so other ids are ignored.
                if (userId == d->member->uid())
                    d->refreshPicture();
            });
    }
    auto* talking = new core::rooms::RoomMemberNowTalkingNotifier(this);
    connect(talking, &core::rooms::RoomMemberNowTalkingNotifier::startedTalking, d.get(), [this] {
        if (d->memberWidget) {
            d->emptyWidget->startTalkingAnimation();
            d->memberWidget->showTalkerIndicator();
        }
    });
    connect(talking, &core::rooms::RoomMemberNowTalkingNotifier::stoppedTalking, d.get(), [this] {
        if (d->memberWidget) {
            d->emptyWidget->stopTalkingAnimation();
            d->memberWidget->hideTalkerIndicator();
        }
    });
    // Called after both handlers are connected, so a signal raised inside this call is not missed.
    talking->setMember(m->roomId(), m->uid());
    auto* videos = privateBarVideos();
    const auto model = videos ? videos->privateVideoBarModel(m->roomId()) : nullptr;
    if (model) {
        connect(model.data(), &core::video::PrivateVideoBarModel::slotAdded, d.get(),
            [this](QSharedPointer<core::video::RoomVideoViewerSlot> slot) { d->onSlotAdded(slot); });
        connect(model.data(), &core::video::PrivateVideoBarModel::slotRemoved, d.get(),
            [this](QSharedPointer<core::video::RoomVideoViewerSlot> slot) { d->onSlotRemoved(slot); });
    }
    d->refreshPicture();
    d->emptyWidget->setName(m->displayName());
    if (model) {
        // A slot that existed before this tile will not be announced again, so it is fetched here.
        // This comes after connecting to slotAdded, which leaves no gap between the two. The
        // user's own slot is kept apart in the model and needs its own getter.
        const auto current = d->isSelf() ? model->ownSlot() : model->slotOf(m->uid());
        if (current)
            d->onSlotAdded(current);
    }
    d->memberWidget->setMicMuted(m->isMuted());
    // publishingChanged fires on changes only, so a member who was already publishing when the
    // tile was made is picked up by this delayed attempt. With the private object as context, the
    // timer does nothing if the tile is gone within the second.
    QTimer::singleShot(1000, d.get(), [this] { d->autoOpen(); });
}

PrivateRoomMemberController::~PrivateRoomMemberController()
{
    // Runs while the private object still exists, because the widget's overlay function points to
    // it. If the widget has already been destroyed elsewhere, the QPointer is null and the delete
    // has no effect.
    delete d->memberWidget.data();
}

QWidget* PrivateRoomMemberController::widget() const
{
    return d->memberWidget;
}

QSharedPointer<core::rooms::IMember> PrivateRoomMemberController::member() const
{
    return d->member;
}

void PrivateRoomMemberController::setRoomInteractor(QPointer<ui::rooms::RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

bool PrivateRoomMemberController::hasVideo() const
{
    return d->memberWidget && d->memberWidget->hasVideo();
}

bool PrivateRoomMemberController::isSelf() const
{
    return d->isSelf();
}

class PrivateRoomVideoBarWidgetControllerPrivate : public QObject
{
public:
    void populate();
    void addMember(const QSharedPointer<core::rooms::IMember>& member);
    void onMemberExited(const QSharedPointer<core::rooms::IMember>& member);
    void openSettings()
    {
        if (mainInteractor)
            mainInteractor->openSettings(kVideoAudioSettingsPageOfPrivateBar, true, false);
    }

    PrivateRoomVideoBarWidgetController* controller = nullptr;
    // Holds one tile per user id, in the order they were added. These shared pointers own the
    // tiles, which have no QObject parent; taking one out ends the tile and its widget.
    QVector<QSharedPointer<PrivateRoomMemberController>> memberControllers;
    PrivateRoomGalleryViewArea* galleryArea = nullptr;
    rooms::PrivateRoomButtonsPanelController* buttonsPanelController = nullptr;
    QPointer<PrivateRoomVideoBarWidget> widget;
    QSharedPointer<core::rooms::Session> session;
    QPointer<rooms::RoomHost> mainInteractor;
    QPointer<rooms::RoomInteractor> roomInteractor;
    bool populated = false;
};

void PrivateRoomVideoBarWidgetControllerPrivate::populate()
{
    // The room's members are followed once; a later return to the private bar keeps them.
    if (populated || !session)
        return;
    // Set before any tile is added, so a second signal arriving meanwhile cannot connect
    // everything twice. Without a session it stays false and a later call may try again.
    populated = true;
    // Connected before the current members are read, so nobody who joins in between is lost. A
    // member seen both ways is caught by the duplicate check in addMember.
    connect(session.data(), &core::rooms::Session::membersJoined, this, [this](QVector<qint32> userIds) {
        for (qint32 uid : userIds)
            addMember(session->member(uid));
    });
    connect(session.data(), &core::rooms::Session::memberExited, this,
        [this](QSharedPointer<core::rooms::IMember> member) { onMemberExited(member); });
    for (const auto& member : session->members())
        addMember(member);
}

void PrivateRoomVideoBarWidgetControllerPrivate::addMember(const QSharedPointer<core::rooms::IMember>& member)
{
    // An id the session cannot resolve, or one already shown, gets no tile.
    if (!member)
        return;
    for (const auto& existing : memberControllers) {
        if (existing->member() && existing->member()->uid() == member->uid())
            return;
    }
    auto tile = QSharedPointer<PrivateRoomMemberController>(new PrivateRoomMemberController(member));
    // The tile takes a copy of the pointer as it is now. Its context menu therefore depends on the
    // interactor having been set before the bar is filled.
    tile->setRoomInteractor(roomInteractor);
    memberControllers.append(tile);
    if (widget && galleryArea)
        galleryArea->addWidget(tile->widget());
    const int uid = member->uid();
    // The handler captures the id and not the tile, as a shared pointer stored in the tile's own
    // connection would keep it alive after its member has left. The interactor is read at click
    // time.
    connect(tile.data(), &PrivateRoomMemberController::overlayGiftButtonClicked, this, [this, uid] {
        if (roomInteractor)
            roomInteractor->openGiftStoreForUsers({ uid }, kTileGiftOrigin, widget ? widget->window() : nullptr);
    });
    connect(tile.data(), &PrivateRoomMemberController::overlayProfileButtonClicked, this, [this, uid] {
        if (roomInteractor)
            roomInteractor->openUserProfile(uid);
    });
    connect(tile.data(), &PrivateRoomMemberController::overlaySettingsButtonClicked, this, [this] { openSettings(); });
}

void PrivateRoomVideoBarWidgetControllerPrivate::onMemberExited(const QSharedPointer<core::rooms::IMember>& member)
{
    if (!member)
        return;
    for (int i = 0; i < memberControllers.size(); ++i) {
        // A copy, not a reference: it keeps the tile alive until the method returns, even after
        // its entry has been removed from the vector.
        const auto tile = memberControllers.at(i);
        if (!tile->member() || tile->member()->uid() != member->uid())
            continue;
        // The widget leaves the gallery before the tile's destructor deletes it.
        if (galleryArea && tile->widget())
            galleryArea->removeWidget(tile->widget());
        // Later entries move down by one, which does no harm because the loop ends here. With
        // tiles for 5, 8 and 9, the exit of 8 removes index 1 and leaves 5 and 9.
        memberControllers.remove(i);
        return;
    }
}

PrivateRoomVideoBarWidgetController::PrivateRoomVideoBarWidgetController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<PrivateRoomVideoBarWidgetControllerPrivate>())
{
    d->controller = this;
    d->session = std::move(session);
    d->galleryArea = new PrivateRoomGalleryViewArea();
    // As a child of the private object, the panel's controller lives until after the bar widget
    // has been deleted in the destructor. Should the panel go with the bar, the controller finds
    // its QPointer null.
    d->buttonsPanelController = new rooms::PrivateRoomButtonsPanelController(d->session, d.get());
    d->widget = new PrivateRoomVideoBarWidget(d->galleryArea, d->buttonsPanelController->widget());
    using Panel = rooms::PrivateRoomButtonsPanelController;
    Panel* panel = d->buttonsPanelController;
    connect(panel, &Panel::openChatRequested, this, &PrivateRoomVideoBarWidgetController::showChatlogButtonClicked);
    connect(panel, &Panel::closeChatRequested, this, &PrivateRoomVideoBarWidgetController::hideChatlogButtonClicked);
    connect(panel, &Panel::giftDialogRequested, d.get(), [this] {
        if (d->roomInteractor)
            d->roomInteractor->openSendGiftPanel(kPrivatePanelGiftOrigin);
    });
    connect(panel, &Panel::inviteButtonClicked, this, &PrivateRoomVideoBarWidgetController::inviteButtonClicked);
    connect(panel, &Panel::menuButtonClicked, this, &PrivateRoomVideoBarWidgetController::menuButtonClicked);
    // Audio and video settings share one page, so both signals lead to the same call.
    connect(panel, &Panel::audioSettingsClicked, d.get(), [this] { d->openSettings(); });
    connect(panel, &Panel::videoSettingsClicked, d.get(), [this] { d->openSettings(); });
    if (auto* videos = privateBarVideos()) {
        // Tiles are not built in the constructor but on this signal. It is sent for all rooms and
        // models, so the handler first checks that it concerns this room and that the new model is
        // the private one.
        connect(videos, &core::video::RoomVideoRepository::activeVideoBarModelChanged, d.get(),
            [this](const core::rooms::Id& roomId, core::video::RoomVideoRepository::VideoBarModel,
                core::video::RoomVideoRepository::VideoBarModel now) {
                const auto info = d->session ? d->session->info() : nullptr;
                if (info && !(roomId != info->id()) && now == core::video::RoomVideoRepository::Private)
                    d->populate();
            });
    }
}

PrivateRoomVideoBarWidgetController::~PrivateRoomVideoBarWidgetController()
{
    // Tiles first: their widgets may still sit in the gallery the bar owns.
    d->memberControllers.clear();
    delete d->widget.data();
}

QWidget* PrivateRoomVideoBarWidgetController::widget() const
{
    return d->widget;
}

// The owner must report the chat's state here and in setChatHidden, because the panel uses it to
// decide whether a click asks to open or to close the chat.
void PrivateRoomVideoBarWidgetController::setChatShown()
{
    d->buttonsPanelController->setChatShown();
}

void PrivateRoomVideoBarWidgetController::setChatHidden()
{
    d->buttonsPanelController->setChatHidden();
}

QRect PrivateRoomVideoBarWidgetController::menuButtonGlobalRect() const
{
    return d->buttonsPanelController->menuButtonGeometry();
}

void PrivateRoomVideoBarWidgetController::setMainInteractor(QPointer<ui::rooms::RoomHost> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
}

// Reaches tiles created after this call, while the gift and profile handlers read the stored
// pointer on every click. It should therefore be set before the private bar becomes active.
void PrivateRoomVideoBarWidgetController::setRoomInteractor(QPointer<ui::rooms::RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

// Stays 0 until the bar has been filled for the first time.
int PrivateRoomVideoBarWidgetController::tileCount() const
{
    return d->memberControllers.size();
}

} // namespace ui::video
