/*
 * Connects the pre-join screen to the room session, the user's settings and the state of the own
 * camera. Clicks are written to the settings or passed on as joinRoomRequested() and aborted(),
 * while changes in settings, members or camera flow back into the screen through refresh(),
 * updateMemberCount() and updateVideoState(). Those three do nothing while no screen exists, so
 * signals may arrive before widget() is first called or after the screen is gone. The screen is
 * created on demand and can be deleted and made again during the controller's life.
 */
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreenController.h"

#include "core/Core.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/OwnVideoPublishing.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/video/VideoViewerManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/Pixmaps.h"
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreen.h"
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreenController_p.h"

#include <QCoreApplication>

namespace ui::rooms {

// Null when there is no Core, which is why each use below checks it.
brevont::domain::SettingsRepository* PrivateRoomPreJoinScreenControllerPrivate::settings() const
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

void PrivateRoomPreJoinScreenControllerPrivate::createScreen()
{
    screen = new PrivateRoomPreJoinScreen();
    // The lambdas use the screen that sent the signal, so the pointer is valid whenever they run.
    PrivateRoomPreJoinScreen* s = screen;
    connect(s, &PrivateRoomPreJoinScreen::backClicked, this, [this, s] {
        // Disabled before the signal goes out, so the buttons cannot be clicked a second time
        // while the first request is handled.
        s->setControlsDisabled(true);
        emit q->aborted();
    });
    connect(s, &PrivateRoomPreJoinScreen::joinClicked, this, [this, s] {
        s->setControlsDisabled(true);
        emit q->joinRoomRequested();
    });
    connect(s, &PrivateRoomPreJoinScreen::joinWithVideoClicked, this, [this, s](bool checked) {
        // The preview follows the box even without settings. If storing the value then triggers
        // updateVideoState(), the preview is asked for the same state again and the screen ignores
        // it.
        s->setPreviewVisible(checked);
        if (auto* repo = settings())
            repo->setPrivateRoomsJoinWithVideo(checked);
    });
    connect(s, &PrivateRoomPreJoinScreen::muteMyMicClicked, this, [this](bool checked) {
        if (auto* repo = settings())
            repo->setPrivateRoomsMuteMic(checked);
    });
    connect(s, &PrivateRoomPreJoinScreen::dontShowAgainClicked, this, [this](bool checked) {
        // Stored as "always show", the inverse of the box.
        if (auto* repo = settings())
            repo->setPrivateRoomsAlwaysShowVideoPreview(!checked);
    });
    if (auto* repo = settings()) {
        // The screen is the context of these connections, so they end with it, and a screen made
        // later does not add to old ones.
        connect(repo, &brevont::domain::SettingsRepository::privateRoomsJoinWithVideoChanged, s,
            [this] { updateVideoState(); });
        connect(
            repo, &brevont::domain::SettingsRepository::privateRoomsMuteMicChanged, s, [this] { refresh(); });
        connect(repo, &brevont::domain::SettingsRepository::privateRoomsAlwaysShowVideoPreviewChanged, s,
            [this] { refresh(); });
    }
}

// Gathers everything anew and hands it over in one piece. Whatever is unavailable keeps the
// default in Data: without a session the names are empty, without settings the three boxes are
// unticked.
void PrivateRoomPreJoinScreenControllerPrivate::refresh()
{
    if (!screen)
        return;
    PrivateRoomPreJoinScreen::Data data;
    if (const auto info = session ? session->info() : nullptr) {
        data.roomName = info->name();
        data.ownerName = info->ownerName();
    }
    auto* core = core::Core::instance();
    if (const core::MyUserInfo* me = core ? core->myUserInfo() : nullptr) {
        data.nickname = me->nickname();
        if (const auto pictures = core->userProfilePictureRepository()) {
            const QPixmap picture
                = pictures->profilePicture(me->uid(), data.nickname, PrivateRoomPreJoinScreen::avatarSize())
                      .pixmap;
            if (!picture.isNull())
                data.avatar = circularPixmap(picture);
        }
    }
    if (const auto* repo = settings()) {
        data.joinWithVideo = repo->privateRoomsJoinWithVideo();
        data.muteMyMic = repo->privateRoomsMuteMic();
        data.dontShowAgain = !repo->privateRoomsAlwaysShowVideoPreview();
    }
    screen->setData(data);
}

void PrivateRoomPreJoinScreenControllerPrivate::updateMemberCount()
{
    if (!screen || !session || !session->info())
        return;
    screen->setUserCount(session->info()->memberCount());
}

// The camera can be published in one place at a time here. With the setting on and nothing
// published, the box is ticked and the preview runs. While publishing, the box is unticked and
// disabled and the preview stops, whatever the setting says; the stored setting itself is not
// changed. The notice appears when the publishing happens in a joined room.
void PrivateRoomPreJoinScreenControllerPrivate::updateVideoState()
{
    if (!screen)
        return;
    const bool publishing = core::rooms::isPublishingVideo();
    const auto* repo = settings();
    const bool joinWithVideo = !publishing && repo && repo->privateRoomsJoinWithVideo();
    screen->setJoinWithVideoChecked(joinWithVideo);
    screen->setJoinWithVideoEnabled(!publishing);
    if (!publishing) {
        screen->hideCamIsAlreadySharedMessage();
    } else if (core::rooms::isPublishingVideoInJoinedRoom()) {
        const auto elsewhere = core::rooms::publishingVideoSession();
        // The session may have gone in the meantime; the sentence then has an empty room name.
        const QString room = elsewhere && elsewhere->info() ? elsewhere->info()->name() : QString();
        screen->showCamIsAlreadySharedMessage(
            QCoreApplication::translate("RoomsBrowser", "You are already publishing your webcam in the %1")
                .arg(room));
    }
    screen->setPreviewVisible(joinWithVideo);
}

PrivateRoomPreJoinScreenController::PrivateRoomPreJoinScreenController(
    QObject* parent, QSharedPointer<core::rooms::Session> session)
    : QObject(parent)
    , d(std::make_unique<PrivateRoomPreJoinScreenControllerPrivate>())
{
    d->q = this;
    d->session = std::move(session);
    if (d->session) {
        // The private object is the context here, so these connections end when it is destroyed
        // together with the controller.
        connect(d->session.data(), &core::rooms::Session::membersJoined, d.get(),
            [this] { d->updateMemberCount(); });
        connect(d->session.data(), &core::rooms::Session::memberExited, d.get(),
            [this] { d->updateMemberCount(); });
        if (const auto info = d->session->info())
            connect(info.data(), &core::rooms::IInfo::memberCountChanged, d.get(),
                [this] { d->updateMemberCount(); });
    }
    auto* core = core::Core::instance();
    if (auto* viewers = core ? core->videoViewerManager() : nullptr) {
        connect(viewers, &core::video::VideoViewerManager::myBroadcastViewerAdded, d.get(),
            [this] { d->updateVideoState(); });
        connect(viewers, &core::video::VideoViewerManager::myBroadcastViewerRemoved, d.get(),
            [this] { d->updateVideoState(); });
    }
}

PrivateRoomPreJoinScreenController::~PrivateRoomPreJoinScreenController()
{
    // Done while d is still complete. If the screen has been deleted already, the pointer is null
    // and nothing happens.
    delete d->screen.data();
}

QWidget* PrivateRoomPreJoinScreenController::widget()
{
    if (!d->screen)
        d->createScreen();
    // This order counts: refresh() ticks "join with video" straight from the setting, and
    // updateVideoState() afterwards corrects it if the camera is already in use.
    d->refresh();
    d->updateMemberCount();
    d->updateVideoState();
    return d->screen;
}

void PrivateRoomPreJoinScreenController::deleteScreen()
{
    // Deferred, so it can be called from a handler of one of the screen's own signals.
    if (d->screen)
        d->screen->deleteLater();
}

} // namespace ui::rooms
