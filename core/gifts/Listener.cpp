/*
 * Builds a gift record from each of the gateway's four gift signals and passes it through
 * emitGift, which fills in what is known of the gift and emits it. Gifts to the own user also
 * queue an icon removal on one shared timer and are reported to analytics. Animation requests go
 * to the info manager when there is one; otherwise they are answered from the kept animations,
 * join a running download or start one. Until setInfoManager or setAnimationSource is called, such
 * requests complete without a value.
 */
#include "core/gifts/Listener.h"
#include "core/gifts/Listener_p.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "domain/ServerGateway.h"
#include "domain/analytics/Analytics.h"
#include "duzi/base/Clock.h"
#include "duzi/base/Reply.h"

#include <QDateTime>
#include <QDebug>

#include <limits>
#include <utility>

namespace core::gifts {

namespace {

using brevont::domain::ServerMessageId;

// Zero and negative ids mean that there is no message: 57 stays 57, 0 becomes an empty optional.
std::optional<ServerMessageId> giftMessageId(ServerMessageId id)
{
    return id > 0 ? std::optional<ServerMessageId>(id) : std::nullopt;
}

// What every gift the server tells of carries; credits it does not tell are -1.
template <typename Gift>
QSharedPointer<Gift> newGift(int giftId, const std::optional<qint32>& credits, ServerMessageId messageId)
{
    auto gift = QSharedPointer<Gift>::create();
    gift->giftId = giftId;
    gift->vgiftCredits = credits.value_or(-1);
    gift->messageId = giftMessageId(messageId);
    return gift;
}

} // namespace

ListenerPrivate::ListenerPrivate(Listener* q, std::shared_ptr<brevont::domain::ServerGateway> gw)
    : q(q)
    , gateway(std::move(gw))
{
    using G = brevont::domain::ServerGateway;
    connect(&iconTimer, &QTimer::timeout, this, [this] { sendIconRemovals(); });
    // The listener still works without a gateway: it answers animation requests but has no gift
    // events to pass on.
    if (!gateway)
        return;
    connect(gateway.get(), &G::giftConfirmationReceived, this,
        [this](brevont::domain::UserId receiver, int giftId, const std::optional<qint32>& credits,
            ServerMessageId messageId) {
            auto gift = newGift<MeToUserGift>(giftId, credits, messageId);
            gift->receiverUserId = receiver;
            emitGift(gift);
        });
    connect(gateway.get(), &G::giftReceived, this,
        [this](const brevont::domain::RoomId& roomId, int giftId, const QString& giftName,
            brevont::domain::UserId sender, const QString& senderName, const QString& text, int duration,
            const std::optional<qint32>& credits, ServerMessageId messageId) {
            auto gift = newGift<UserToMeGift>(giftId, credits, messageId);
            gift->giftName = giftName;
            gift->senderUserId = sender;
            gift->senderUsername = senderName;
            gift->messageText = text;
            // `gift` stays valid through all three steps, as this function holds a reference of
            // its own; receivers connected directly have run by the time analytics is told.
            scheduleIconRemoval(roomId.groupId(), giftId, duration);
            emitGift(gift);
            reportGiftToMe(*gift);
        });
    connect(gateway.get(), &G::giftToRoomReceived, this,
        [this](const brevont::domain::RoomId& roomId, int giftId, const QString& giftName,
            brevont::domain::UserId sender, const QString& senderName, const QString& text,
            const std::optional<qint32>& credits, ServerMessageId messageId) {
            auto gift = newGift<UserToRoomGift>(giftId, credits, messageId);
            gift->roomId = roomId;
            gift->senderUserId = sender;
            gift->senderUsername = senderName;
            gift->giftName = giftName;
            gift->messageText = text;
            emitGift(gift);
        });
    connect(gateway.get(), &G::giftToUserInRoomReceived, this,
        [this](const brevont::domain::RoomId& roomId, brevont::domain::UserId receiver,
            const QString& receiverName, int giftId, const QString& giftName, brevont::domain::UserId sender,
            const QString& senderName, const std::optional<qint32>& credits, ServerMessageId messageId) {
            auto gift = newGift<UserToUserGift>(giftId, credits, messageId);
            gift->roomId = roomId;
            gift->senderUserId = sender;
            gift->senderUsername = senderName;
            gift->receiverUserId = receiver;
            gift->receiverUsername = receiverName;
            gift->giftName = giftName;
            // The signal carries no time, so the local clock is read on arrival.
            gift->receivedAt = duzi::base::currentSecsSinceEpoch();
            emitGift(gift);
        });
}

// Each call restarts the one timer, so the newest gift decides for all that wait. A 60 second gift
// at second 0 followed by a 10 second gift at second 5 has both icons removed at second 15.
void ListenerPrivate::scheduleIconRemoval(int groupId, int giftId, int durationSeconds)
{
    const core::MyUserInfo* me = core::Core::instance() ? core::Core::instance()->myUserInfo() : nullptr;
    iconRemovals.append({ groupId, me ? me->uid() : 0, giftId });
    // The duration comes from the server: in 64 bits, a negative one as none, a huge one as the
    // longest wait a timer takes, instead of an overflow that never (or at once) fires.
    const qint64 ms = qBound<qint64>(0, qint64(durationSeconds) * 1000, std::numeric_limits<int>::max());
    iconTimer.stop();
    iconTimer.setSingleShot(true);
    // The cast loses nothing after the bound: 3,000,000 seconds are 3,000,000,000 ms, cut to
    // 2,147,483,647, which is nearly 25 days.
    iconTimer.setInterval(int(ms));
    iconTimer.start();
}

void ListenerPrivate::reportGiftToMe(const UserToMeGift& gift)
{
    core::Core* core = core::Core::instance();
    const auto analytics = core ? core->analytics() : nullptr;
    // Past this check `core` cannot be null either, since analytics came from it.
    if (!analytics)
        return;
    const core::MyUserInfo* me = core->myUserInfo();
    analytics->giftReceived(me ? me->uid() : 0, me ? me->nickname() : QString(), QString::number(gift.giftId),
        gift.giftName, gift.senderUserId, gift.senderUsername);
}

void ListenerPrivate::sendIconRemovals()
{
    // The list is emptied before the calls, so a gift that arrives during the loop starts a new
    // list instead of changing the one being walked.
    const QVector<IconRemoval> due = std::exchange(iconRemovals, {});
    if (!gateway)
        return;
    for (const IconRemoval& removal : due)
        gateway->removeVgiftIcon(removal.groupId, removal.userId, removal.giftId);
}

// Both flags are set before the signal because the receivers share this one record. An unknown
// gift is logged but still emitted.
void ListenerPrivate::emitGift(const QSharedPointer<BaseGift>& gift)
{
    if (infoManager)
        gift->hasAnimation = infoManager->hasAnimation(gift->giftId);
    // The gift manifest is the catalogue unless another is given; without either, a gift the
    // server names counts as known (a confirmation names none).
    gift->knownGift = catalogue ? catalogue(gift->giftId)
        : infoManager           ? infoManager->knowsGift(gift->giftId)
                                : !gift->giftName.isEmpty();
    if (!gift->knownGift)
        qWarning().noquote() << QStringLiteral("No gift with %1 id found.").arg(gift->giftId);
    emit q->giftReceived(gift);
}

Listener::Listener(std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : d(std::make_unique<ListenerPrivate>(this, std::move(gateway)))
{
    // Queued connections can carry the record only once its type is registered.
    qRegisterMetaType<QSharedPointer<BaseGift>>();
}

Listener::~Listener()
{
    // Nobody will answer the waiting requests any more: they complete without a value.
    for (const auto& waiting : qAsConst(d->pendingAnimations)) {
        for (const QPointer<AnimationReply>& reply : waiting) {
            // A requester may have deleted its reply meanwhile; the QPointer is then null.
            if (reply)
                reply->finishLater();
        }
    }
}

void Listener::setGiftCatalogue(std::function<bool(int giftId)> knowsGift)
{
    // An empty function takes the catalogue away again, and emitGift falls back to the manager or
    // the gift name.
    d->catalogue = std::move(knowsGift);
}

// Animations already kept stay, so a new source only serves gifts that are not loaded yet.
void Listener::setAnimationSource(
    std::function<QUrl()> assetsDomain, AnimationFactory factory, std::unique_ptr<DownloadManager> downloads)
{
    d->assetsDomain = std::move(assetsDomain);
    d->animationFactory = std::move(factory);
    d->downloads = downloads ? std::move(downloads) : std::make_unique<DownloadManager>();
}

// The manager takes over completely when it is set. On the own path the reply is finished later
// rather than at once, so the caller can subscribe to it first.
Listener::AnimationReply* Listener::requestAnimation(int giftId, int sizeClass)
{
    if (d->infoManager)
        return d->infoManager->requestAnimation(giftId, sizeClass);
    // Without the manager one animation serves every size: it is vector data.
    auto* reply = new AnimationReply;
    const auto kept = d->animations.constFind(giftId);
    if (kept != d->animations.constEnd()) {
        reply->setValue(kept.value());
        reply->finishLater();
        return reply;
    }
    const QString base = d->assetsDomain ? d->assetsDomain().toString() : QString();
    if (base.isEmpty() || !d->animationFactory || !d->downloads || giftId <= 0) {
        reply->finishLater();
        return reply;
    }
    // A gift already being downloaded is not fetched twice: the reply joins the list that the
    // running download will answer.
    auto pending = d->pendingAnimations.find(giftId);
    if (pending != d->pendingAnimations.end()) {
        pending->append(reply);
        return reply;
    }
    // Entered before the download starts, so that its callback finds this reply and further
    // requests can join it.
    d->pendingAnimations.insert(giftId, { reply });
    // The parts are joined as they are, so the base has to end with a slash; gift 12 then gives
    // "gifts/anim/12.json" below it.
    const QUrl url(base + QStringLiteral("gifts/anim/%1.json").arg(giftId));
    d->downloads->download(url, 1)->subscribe(
        d.get(), [this, giftId](duzi::base::Reply<QByteArray>* download) {
            std::shared_ptr<diduda::animation::Animation> animation;
            // A failed download and data the factory rejects both leave `animation` null. Nothing
            // is kept then, and the next request tries again.
            if (download->hasValue())
                animation = d->animationFactory(download->value());
            if (animation)
                d->animations.insert(giftId, animation);
            // take() removes the entry before any reply is finished, so a request made from now on
            // uses the kept animation or starts a new download instead of joining a finished list.
            for (const QPointer<AnimationReply>& waiting : d->pendingAnimations.take(giftId)) {
                if (!waiting)
                    continue;
                if (animation)
                    waiting->setValue(animation);
                waiting->finishLater();
            }
        });
    return reply;
}

void Listener::setInfoManager(std::unique_ptr<InfoManager> manager)
{
    // The former manager is deleted here. Null puts requests back on the listener's own source.
    d->infoManager = std::move(manager);
}

InfoManager* Listener::infoManager() const
{
    // The pointer is borrowed and ends with the next setInfoManager call or with the listener.
    return d->infoManager.get();
}

duzi::base::Reply<QByteArray>* Listener::requestAnimationData(int giftId)
{
    if (d->infoManager)
        return d->infoManager->requestAnimationData(giftId);
    auto* reply = new duzi::base::Reply<QByteArray>;
    reply->finishLater();
    return reply;
}

bool Listener::hasAnimation(int giftId) const
{
    return d->infoManager && d->infoManager->hasAnimation(giftId);
}

} // namespace core::gifts
