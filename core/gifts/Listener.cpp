#include "core/gifts/Listener.h"
#include "core/gifts/Listener_p.h"

#include "domain/ServerGateway.h"
#include "duzi/base/Reply.h"

#include <QDateTime>
#include <QDebug>

namespace core::gifts {

namespace {

using brevont::domain::ServerMessageId;

std::optional<ServerMessageId> giftMessageId(ServerMessageId id)
{
    return id > 0 ? std::optional<ServerMessageId>(id) : std::nullopt;
}

} // namespace

ListenerPrivate::ListenerPrivate(Listener* q, std::shared_ptr<brevont::domain::ServerGateway> gw)
    : q(q)
    , gateway(std::move(gw))
{
    using G = brevont::domain::ServerGateway;
    if (!gateway)
        return;
    connect(gateway.get(), &G::giftConfirmationReceived, this,
        [this](brevont::domain::UserId receiver, int giftId, const std::optional<qint32>& credits,
            ServerMessageId messageId) {
            auto gift = QSharedPointer<MeToUserGift>::create();
            gift->giftId = giftId;
            gift->receiverUserId = receiver;
            gift->vgiftCredits = credits.value_or(-1);
            gift->messageId = giftMessageId(messageId);
            emitGift(gift);
        });
    connect(gateway.get(), &G::giftReceived, this,
        [this](const brevont::domain::RoomId&, int giftId, const QString& giftName,
            brevont::domain::UserId sender, const QString& senderName, const QString& text, int,
            const std::optional<qint32>& credits, ServerMessageId messageId) {
            auto gift = QSharedPointer<UserToMeGift>::create();
            gift->giftId = giftId;
            gift->giftName = giftName;
            gift->senderUserId = sender;
            gift->senderUsername = senderName;
            gift->messageText = text;
            gift->vgiftCredits = credits.value_or(-1);
            gift->messageId = giftMessageId(messageId);
            emitGift(gift);
        });
    connect(gateway.get(), &G::giftToRoomReceived, this,
        [this](const brevont::domain::RoomId& roomId, int giftId, const QString& giftName,
            brevont::domain::UserId sender, const QString& senderName, const QString& text,
            const std::optional<qint32>& credits, ServerMessageId messageId) {
            auto gift = QSharedPointer<UserToRoomGift>::create();
            gift->giftId = giftId;
            gift->roomId = roomId;
            gift->senderUserId = sender;
            gift->senderUsername = senderName;
            gift->giftName = giftName;
            gift->messageText = text;
            gift->vgiftCredits = credits.value_or(-1);
            gift->messageId = giftMessageId(messageId);
            emitGift(gift);
        });
    connect(gateway.get(), &G::giftToUserInRoomReceived, this,
        [this](const brevont::domain::RoomId& roomId, brevont::domain::UserId receiver,
            const QString& receiverName, int giftId, const QString& giftName, brevont::domain::UserId sender,
            const QString& senderName, const std::optional<qint32>& credits, ServerMessageId messageId) {
            auto gift = QSharedPointer<UserToUserGift>::create();
            gift->giftId = giftId;
            gift->roomId = roomId;
            gift->senderUserId = sender;
            gift->senderUsername = senderName;
            gift->receiverUserId = receiver;
            gift->receiverUsername = receiverName;
            gift->giftName = giftName;
            gift->vgiftCredits = credits.value_or(-1);
            gift->messageId = giftMessageId(messageId);
            gift->receivedAt = QDateTime::currentSecsSinceEpoch();
            emitGift(gift);
        });
}

void ListenerPrivate::emitGift(const QSharedPointer<BaseGift>& gift)
{
    // Until the gift catalogue is connected, a gift the server names counts as known.
    gift->knownGift = catalogue ? catalogue(gift->giftId) : !gift->giftName.isEmpty();
    if (!gift->knownGift)
        qWarning().noquote() << QStringLiteral("No gift with %1 id found.").arg(gift->giftId);
    emit q->giftReceived(gift);
}

Listener::Listener(std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : d(std::make_unique<ListenerPrivate>(this, std::move(gateway)))
{
    qRegisterMetaType<QSharedPointer<BaseGift>>();
}

Listener::~Listener()
{
    // Nobody will answer the waiting requests any more: they complete without a value.
    for (const auto& waiting : qAsConst(d->pendingAnimations)) {
        for (const QPointer<AnimationReply>& reply : waiting) {
            if (reply)
                reply->finishLater();
        }
    }
}

void Listener::setGiftCatalogue(std::function<bool(int giftId)> knowsGift)
{
    d->catalogue = std::move(knowsGift);
}

void Listener::setAnimationSource(
    std::function<QUrl()> assetsDomain, AnimationFactory factory, std::unique_ptr<DownloadManager> downloads)
{
    d->assetsDomain = std::move(assetsDomain);
    d->animationFactory = std::move(factory);
    d->downloads = downloads ? std::move(downloads) : std::make_unique<DownloadManager>();
}

Listener::AnimationReply* Listener::requestAnimation(int giftId, int sizeClass)
{
    Q_UNUSED(sizeClass) // one animation serves every size: it is vector data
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
    auto pending = d->pendingAnimations.find(giftId);
    if (pending != d->pendingAnimations.end()) {
        pending->append(reply);
        return reply;
    }
    d->pendingAnimations.insert(giftId, { reply });
    const QUrl url(base + QStringLiteral("gifts/anim/%1.json").arg(giftId));
    d->downloads->download(url, 1)->subscribe(
        d.get(), [this, giftId](duzi::base::Reply<QByteArray>* download) {
            std::shared_ptr<diduda::animation::Animation> animation;
            if (download->hasValue())
                animation = d->animationFactory(download->value());
            if (animation)
                d->animations.insert(giftId, animation);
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

duzi::base::Reply<QByteArray>* Listener::requestAnimationBytes(int giftId)
{
    const QString base = d->assetsDomain ? d->assetsDomain().toString() : QString();
    if (base.isEmpty() || !d->downloads || giftId <= 0) {
        auto* reply = new duzi::base::Reply<QByteArray>;
        reply->finishLater();
        return reply;
    }
    // The download manager's reply is already the one asked for: new, without parent, finished later.
    return d->downloads->download(QUrl(base + QStringLiteral("gifts/anim/%1.json").arg(giftId)), 1);
}

} // namespace core::gifts
