/*
 * Turns the signals of one room session into calls on the shared video repository. A completed
 * member list sets the presenter, may start the own camera, and then asks for the number of free
 * places, whose reply leads to the opening of members' webcams. The presenter's webcam is left to
 * a helper object that is replaced whenever the presenter is applied anew. A lost connection stops
 * the room's video, drops the helper and the pending reply, and stores whether the own camera was
 * on, which the next completed list uses instead of the settings.
 */
#include "core/video/RoomVideoLogic.h"

#include "core/IZul.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/OwnVideoPublishing.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/video/RoomVideoRepositoryImpl.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"

#include <QPointer>

#include <algorithm>
#include <functional>
#include <optional>

namespace core::video {

namespace {

// Openings the room makes by itself are not reported as the user's.
constexpr int kAutomaticOpenSource = 49;
// The room rating whose webcams are never opened by themselves.
constexpr int kAdultRating = 2;

// Keeps the presenter's webcam open: asked for whenever the presenter is in the room and
// (re)starts publishing.
class PresenterAutoViewLogic : public QObject
{
public:
    PresenterAutoViewLogic(QSharedPointer<rooms::Session> session, std::optional<int> presenterId,
        std::function<void()> action)
        : session(std::move(session))
        , presenterId(presenterId)
        , action(std::move(action))
    {
        // The presenter may be named before being in the room, so each join tries again. The call
        // to attach() below covers a presenter who is already there.
        connect(this->session.data(), &rooms::Session::membersJoined, this, [this] { attach(); });
        connect(this->session.data(), &rooms::Session::memberExited, this,
            [this](const QSharedPointer<rooms::IMember>& member) { detach(member); });
        attach();
    }

private:
    void attach()
    {
        // Joins of other members also lead here. Without the check on watched, each of them would
        // add one more connection to the same presenter and repeat the action.
        if (watched || !presenterId)
            return;
        const QSharedPointer<rooms::IMember> member = session->member(*presenterId);
        if (!member)
            return;
        watched = member;
        connect(member.data(), &rooms::IMember::publishingChanged, this, [this] {
            if (watched && watched->isPublishing())
                action();
        });
        // The signal tells of changes only, so a presenter who was publishing before the
        // connection was made has to be handled here.
        if (member->isPublishing())
            action();
    }

    void detach(const QSharedPointer<rooms::IMember>& member)
    {
        if (!watched || member != watched)
            return;
        // Clearing the member lets attach() take up the presenter again after a return, when the
        // session may hold another member object for the same user.
        disconnect(watched.data(), nullptr, this, nullptr);
        watched.reset();
    }

    QSharedPointer<rooms::Session> session;
    std::optional<int> presenterId;
    std::function<void()> action;
    QSharedPointer<rooms::IMember> watched;
};

} // namespace

class RoomVideoLogicPrivate : public QObject
{
public:
    rooms::Id roomId() const { return session->info() ? session->info()->id() : rooms::Id(); }

    void onMemberListCompleted()
    {
        // The presenter comes first, so that the repository knows whose webcam belongs in the
        // presenter's tile before the automatic opening asks for any.
        applyPresenter(session->presenterId());
        if (!rooms::isPublishingVideo() && decideAutoPublish())
            repository->startMyBroadcast(roomId());
        startAutoOpen();
    }

    bool decideAutoPublish() const
    {
        // Set once a connection was lost, and from then on it outranks the settings. With the
        // camera on at the loss it is true and the broadcast starts again; with the camera off it
        // is false, even if the settings would start one.
        if (autoPublishOverride)
            return *autoPublishOverride;
        // A call is taken from its card, which offers no camera: the camera starts only when the
        // user turns it on in the call.
        if (session->isTransientPrivateRoom())
            return false;
        if (session->isPrivateRoom())
            return settings && settings->privateRoomsJoinWithVideo();
        return ownUser && ownUser->autoPublishWebcamInRoom();
    }

    void applyPresenter(std::optional<int> presenterId)
    {
        // Must precede the new helper: its constructor can ask for the webcam at once, and the
        // repository chooses the presenter's tile by the id set here.
        repository->setPresenter(roomId(), presenterId);
        delete presenterLogic;
        presenterLogic = nullptr;
        if (!presenterId)
            return;
        const rooms::Id room = roomId();
        const int presenter = *presenterId;
        // The helper gets a weak pointer and copies of the ids, so its action neither prolongs the
        // repository's life nor depends on later changes of the presenter.
        std::weak_ptr<RoomVideoRepositoryImpl> weak = repository;
        presenterLogic = new PresenterAutoViewLogic(session, presenterId, [weak, room, presenter] {
            if (const auto videos = weak.lock())
                videos->startViewWebcam(room, presenter, 0, kAutomaticOpenSource);
        });
    }

    void onMembersJoined(const QVector<qint32>& userIds)
    {
        for (int userId : userIds) {
            const QSharedPointer<rooms::IMember> member = session->member(userId);
            // The connection has this object as its receiver, so it ends with the logic even if
            // the member lives on.
            if (member)
                connect(member.data(), &rooms::IMember::publishingChanged, this,
                    &RoomVideoLogicPrivate::onMemberPublishingChanged);
        }
    }

    // A camera that starts opens nothing by itself: the user opens it, or the next join does.
    void onMemberPublishingChanged(int userId)
    {
        const QSharedPointer<rooms::IMember> member = session->member(userId);
        if (!member || member->isPublishing())
            return;
        const rooms::Id room = roomId();
        // Stops the broadcast only if it runs in this room; the own user's state here says nothing
        // about a broadcast in another one.
        if (ownUser && userId == ownUser->uid() && rooms::isPublishingVideoInRoom(room))
            repository->stopMyBroadcast(room);
        if (member->isViewedNow())
            repository->stopViewWebcam(room, userId);
    }

    void onMemberExited(const QSharedPointer<rooms::IMember>& member)
    {
        // Room and user are read from the member that came with the signal, so the session need
        // not know the member any more.
        if (member && member->isPublishing() && member->isViewedNow())
            repository->stopViewWebcam(member->roomId(), member->uid());
    }

    bool opensCamerasByItself() const
    {
        // A true result also vouches for settings being set, which autoOpen() relies on without a
        // check of its own. A room without info counts as not adult-rated.
        if (!settings || !settings->autoOpenVideosInChatRoom() || session->isPrivateRoom())
            return false;
        return !(session->info() && session->info()->rating() == kAdultRating);
    }

    void onConnectionLost()
    {
        const rooms::Id room = roomId();
        // Read before anything is stopped, since the answer is needed for the override after the
        // broadcast has ended.
        const bool wasPublishing = rooms::isPublishingVideoInRoom(room);
        if (wasPublishing) {
            repository->stopMyBroadcast(room);
            repository->resetMyBroadcast();
        }
        autoPublishOverride = wasPublishing;
        repository->stopAllWebcams(room);
        // Ends the presenter helper too, so it asks for nothing while the connection is down. The
        // next completed member list sets the presenter again.
        applyPresenter(std::nullopt);
        if (freePlaceReply) {
            // A late answer must not open webcams in a room that was just cleared. The reply is
            // only let go, not deleted, because it deletes itself.
            disconnect(freePlaceReply.data(), nullptr, this, nullptr);
            freePlaceReply.clear();
        }
    }

    void startAutoOpen()
    {
        if (!opensCamerasByItself())
            return;
        // When the member list completes twice in a row, only the newest request may lead to an
        // opening.
        if (freePlaceReply)
            disconnect(freePlaceReply.data(), nullptr, this, nullptr);
        freePlaceReply = repository->requestFreePlaceCount(roomId());
        if (freePlaceReply)
            connect(freePlaceReply.data(), &duzi::base::BaseReply::ready, this, [this] { autoOpen(); });
    }

    void autoOpen()
    {
        // Without a value the cap is -1, which means no limit from the bar, while a cap of 0 means
        // that nothing may be opened.
        const int cap = freePlaceReply && freePlaceReply->hasValue() ? freePlaceReply->value() : -1;
        freePlaceReply.clear();
        const int own = ownUser ? ownUser->uid() : 0;
        QVector<QSharedPointer<rooms::IMember>> candidates;
        for (const QSharedPointer<rooms::IMember>& member : session->members()) {
            if (member && member->isPublishing() && !member->isViewedNow() && member->uid() != own)
                candidates.append(member);
        }
        if (settings->zulPriorityForAutoOpenedVideo()) {
            const auto isContact = [this](const QSharedPointer<rooms::IMember>& member) {
                const QSharedPointer<IZul> zul = contacts ? contacts->findZul(member->uid()) : nullptr;
                return zul && zul->isBuddy();
            };
            // Puts contacts before the others, so that the cuts below drop strangers first. Two
            // contacts, or two strangers, compare as equal, and std::sort does not promise to keep
            // their order.
            std::sort(candidates.begin(), candidates.end(),
                [&isContact](const QSharedPointer<rooms::IMember>& a, const QSharedPointer<rooms::IMember>& b) {
                    return isContact(a) && !isContact(b);
                });
        }
        // The smaller of the two limits wins. With 7 candidates, a setting of 5 and a cap of 3,
        // the list shrinks to 5 and then to 3; a negative setting or cap leaves it as it is.
        const int count = settings->autoOpenedVideosInChatRoomCount();
        if (count >= 0 && candidates.size() > count)
            candidates.resize(count);
        if (cap >= 0 && candidates.size() > cap)
            candidates.resize(cap);
        QVector<int> userIds;
        for (const QSharedPointer<rooms::IMember>& member : qAsConst(candidates))
            userIds.append(member->uid());
        repository->viewWebcams(roomId(), userIds);
    }

    QSharedPointer<rooms::Session> session;
    std::shared_ptr<RoomVideoRepositoryImpl> repository;
    std::shared_ptr<brevont::domain::SettingsRepository> settings;
    std::shared_ptr<MyUserInfo> ownUser;
    managers::ZulManager* contacts = nullptr;
    PresenterAutoViewLogic* presenterLogic = nullptr;
    // Becomes null by itself when the reply is deleted, so a reply that has completed and gone is
    // not touched.
    QPointer<duzi::base::Reply<int>> freePlaceReply;
    std::optional<bool> autoPublishOverride;
};

RoomVideoLogic::RoomVideoLogic(QSharedPointer<rooms::Session> session,
    std::shared_ptr<RoomVideoRepositoryImpl> repository, std::shared_ptr<brevont::domain::SettingsRepository> settings,
    std::shared_ptr<MyUserInfo> ownUser, managers::ZulManager* contacts)
    : d(new RoomVideoLogicPrivate())
{
    d->session = std::move(session);
    d->repository = std::move(repository);
    d->settings = std::move(settings);
    d->ownUser = std::move(ownUser);
    d->contacts = contacts;
    // Without a session nothing is connected, so the handlers, which use the session unchecked,
    // are not run.
    if (!d->session)
        return;
    rooms::Session* s = d->session.data();
    RoomVideoLogicPrivate* p = d;
    connect(s, &rooms::Session::memberListCompleted, p, &RoomVideoLogicPrivate::onMemberListCompleted);
    connect(s, &rooms::Session::membersJoined, p, &RoomVideoLogicPrivate::onMembersJoined);
    connect(s, &rooms::Session::memberExited, p, &RoomVideoLogicPrivate::onMemberExited);
    connect(s, &rooms::Session::presenterChanged, p, [p] { p->applyPresenter(p->session->presenterId()); });
    connect(s, &rooms::Session::connectionLost, p, &RoomVideoLogicPrivate::onConnectionLost);
}

RoomVideoLogic::~RoomVideoLogic()
{
    // The helper is created without a parent and would outlive the private object if it were not
    // deleted here.
    delete d->presenterLogic;
    delete d;
}

} // namespace core::video
