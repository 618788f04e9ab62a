/*
 * Turns the addresses of the application's schemes into picture bytes for the web pages. A handler
 * for one kind makes its reply, reads what it needs from the address and the services, and then
 * either fails the reply or passes it on. Achievement, flair and gift pictures go through
 * whenAnswered and wait for a service; profile pictures and the generic gift icon are answered
 * within the call. Every value ends in answerWithBytes, which wraps the bytes in a buffer owned by
 * the context. Each path has to finish the reply, or the request would stay open.
 */
#include "core/network/SchemeHandlers.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/achvs/Manager.h"
#include "core/gifts/FlairManager.h"
#include "core/gifts/Listener.h"
#include "core/managers/ZulManager.h"
#include "core/network/Schemes.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "domain/PictureSize.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Pixmaps.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QUrl>

#include <memory>
#include <utility>

namespace core::network::schemes::handler {

namespace {

const QSize flairPictureSize(20, 20);
const QString giftIconResource = QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg");

GiftFrameRenderer& giftFrameRenderer()
{
    // Built on first use, so it does not depend on the initialization order of other globals; it
    // stays empty until setGiftFrameRenderer fills it.
    static GiftFrameRenderer renderer;
    return renderer;
}

// A new reply for one request. Should the context go before the services answer, the reply
// finishes without a value: nobody else would ever finish or release it.
ResultReply* newResultReply(QObject* context)
{
    auto* reply = new ResultReply;
    // The reply is the receiver of this connection, so Qt drops the connection when the reply is
    // deleted first.
    if (context)
        QObject::connect(context, &QObject::destroyed, reply, [reply] { reply->finishLater(); });
    return reply;
}

// Finishing without setting a value is what marks a request as failed; the reply is handed back so
// that a handler can fail and return in one statement.
ResultReply* failResult(ResultReply* reply)
{
    reply->finishLater();
    return reply;
}

ResultReply* answerWithBytes(ResultReply* reply, QObject* context, const QByteArray& mimeType, const QByteArray& bytes)
{
    if (!context)
        return failResult(reply);
    // The buffer holds the bytes in its own array, and closing it does not discard them; a reader
    // opens it again and starts at position 0.
    auto* buffer = new QBuffer(context);
    buffer->open(QIODevice::WriteOnly);
    buffer->write(bytes);
    buffer->close();
    // The value has to be in place before the reply finishes, as a finished reply without one
    // counts as a failure.
    reply->setValue(Result { mimeType, buffer });
    reply->finishLater();
    return reply;
}

// A picture that cannot be encoded is no answer: an empty PNG would pass for one.
ResultReply* answerWithPicture(ResultReply* reply, QObject* context, const QPixmap& picture)
{
    if (picture.isNull())
        return failResult(reply);
    QByteArray bytes;
    QBuffer encoder(&bytes);
    encoder.open(QIODevice::WriteOnly);
    if (!picture.save(&encoder, "PNG"))
        return failResult(reply);
    return answerWithBytes(reply, context, QByteArrayLiteral("image/png"), bytes);
}

// Null both before the core exists and while it is not published, so handlers have a single case
// of absence to deal with.
Core* services()
{
    Core* core = Core::instance();
    return core && core->isPublished() ? core : nullptr;
}

// One of the published services; null while there are none.
template <typename Get>
auto service(Get get) -> decltype((std::declval<Core&>().*get)())
{
    // The getter is a member function pointer such as &Core::flairManager; its return type must
    // accept nullptr, as raw and shared pointers do.
    Core* core = services();
    return core ? (core->*get)() : nullptr;
}

// A null byte array or pixmap counts as missing; empty bytes that are not null pass.
bool isMissing(const QByteArray& bytes) { return bytes.isNull(); }
// whenAnswered picks one of these overloads by the type of the answer; a new answer type needs its
// own, declared above that template to be found.
bool isMissing(const QPixmap& picture) { return picture.isNull(); }
bool isMissing(const std::shared_ptr<diduda::animation::Animation>& animation) { return !animation; }

// Services answer later: the answer is taken under the context, and one without a value (or with
// a null one) fails the request.
template <typename T, typename OnValue>
void whenAnswered(duzi::base::Reply<T>* asked, ResultReply* reply, QObject* context, OnValue onValue)
{
    // Callers may pass a null request, as answerWithFlairIcon does when a service is missing; it
    // fails like an empty answer.
    if (!asked) {
        failResult(reply);
        return;
    }
    if (!context) {
        failResult(reply);
        return;
    }
    asked->subscribe(context, [reply, onValue](duzi::base::Reply<T>* answered) {
        if (!answered->hasValue() || isMissing(answered->value())) {
            failResult(reply);
            return;
        }
        // From here onValue has to finish the reply itself, on its failing paths too.
        onValue(answered->value());
    });
}

void answerWithFlairIcon(duzi::base::Reply<QPixmap>* asked, ResultReply* reply, QObject* context)
{
    // The aspect ratio is not kept: a 40x30 icon is squeezed to 20x20.
    whenAnswered(asked, reply, context, [reply, context](const QPixmap& icon) {
        answerWithPicture(reply, context,
            icon.scaled(flairPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });
}

duzi::base::Reply<QPixmap>* requestFlairIcon(const QString& flairName)
{
    gifts::FlairManager* flairs = service(&Core::flairManager);
    if (!flairs)
        return nullptr;
    return flairs->requestIcon(flairName, gifts::FlairManager::iconSizeFor(flairPictureSize));
}

ResultReply* answerWithUserPicture(
    ResultReply* reply, QObject* context, int userId, const QString& name, const QSize& size)
{
    // The repository returns its picture directly, so this needs no subscription through
    // whenAnswered.
    const auto pictures = service(&Core::userProfilePictureRepository);
    if (!pictures)
        return failResult(reply);
    return answerWithPicture(reply, context, circularPixmap(pictures->profilePicture(userId, name, size).pixmap));
}

// The contact an address names; a missing one is logged.
QSharedPointer<IZul> findNamedZul(int userId)
{
    managers::ZulManager* zuls = service(&Core::zulManager);
    const QSharedPointer<IZul> zul = zuls ? zuls->findZul(userId) : nullptr;
    if (!zul)
        qWarning() << "Zul not found. uid: " << userId;
    return zul;
}

// The contact of a contact address; an address without a valid id is logged too.
template <typename Info>
QSharedPointer<IZul> findNamedZul(const Info& info, const QString& url)
{
    // For a profile address `valid` also covers the width and height, so a size out of bounds is
    // turned away here as well.
    if (!info.valid) {
        qWarning() << "Url contains not valid zul id: " << url;
        return nullptr;
    }
    return findNamedZul(info.userId);
}

// The gifts listener for a gift address; one that does not parse is logged.
gifts::Listener* giftsListenerFor(bool validUrl, const QString& url)
{
    // Null has two causes, a bad address and no published services, and only the first is logged.
    if (!validUrl) {
        qWarning() << "Url contains not valid gift url: " << url;
        return nullptr;
    }
    return service(&Core::giftsListener);
}

} // namespace

void setGiftFrameRenderer(GiftFrameRenderer renderer)
{
    giftFrameRenderer() = std::move(renderer);
}

ResultReply* handleAchievementUrl(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    // Empty only for a foreign scheme: a missing or unreadable level comes back as 0 and is passed
    // on to the manager.
    const std::optional<int> level = achievementLevelFromUrl(QUrl(url));
    if (!level)
        return failResult(reply);
    achvs::Manager* achievements = service(&Core::achievementsManager);
    if (!achievements)
        return failResult(reply);
    whenAnswered(achievements->requestIcon(*level), reply, context, [reply, context](const QByteArray& svg) {
        answerWithBytes(reply, context, QByteArrayLiteral("image/svg+xml"), svg);
    });
    return reply;
}

ResultReply* handleGiftIconUrl(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    // The id only decides whether there is an answer: gift_id=7 and gift_id=8 get the same file,
    // while an absent, zero or non-numeric id fails.
    if (giftIdFromGiftIconUrl(QUrl(url)) == 0)
        return failResult(reply);
    QFile icon(giftIconResource);
    if (!icon.open(QIODevice::ReadOnly))
        return failResult(reply);
    return answerWithBytes(reply, context, QByteArrayLiteral("image/svg+xml"), icon.readAll());
}

ResultReply* handleResourceUrl(const QString& url, QObject* context)
{
    // Each test compares a different host, so their order does not matter. No reply is made before
    // the dispatch, because every handler makes its own and an extra one would never finish.
    const QUrl parsed(url);
    if (isGiftUrl(parsed))
        return handleGiftImage(url, context);
    if (isGiftAnimationUrl(parsed))
        return handleGiftAnimation(url, context);
    if (isRoomMemberProfileUrl(parsed))
        return handleRoomMemberProfile(url, context);
    if (isZulProfilePictureUrl(parsed))
        return handleZulProfilePicture(url, context);
    if (isMyProfilePictureUrl(parsed))
        return handleMyProfilePicture(url, context);
    if (isMyFlairPictureUrl(parsed))
        return handleMyFlairPicture(url, context);
    if (isZulFlairPictureUrl(parsed))
        return handleZulFlairPicture(url, context);
    if (isRoomMemberFlairUrl(parsed))
        return handleRoomMemberFlair(url, context);
    // Unknown hosts and other schemes still get a reply, which fails.
    return failResult(newResultReply(context));
}

ResultReply* handleGiftImage(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    const GiftUrlInfo info = parseGiftUrl(QUrl(url));
    gifts::Listener* gifts = giftsListenerFor(info.valid, url);
    if (!gifts)
        return failResult(reply);
    // The address carries a size code, not pixels; it is converted here and captured by value for
    // the later answer.
    const QSize size = brevont::domain::pictureSizeToQSize(info.size);
    whenAnswered(gifts->requestAnimation(info.giftId, info.size), reply, context,
        [reply, context, size](const std::shared_ptr<diduda::animation::Animation>& animation) {
            // Looked up when the animation arrives, so a renderer set after the request still
            // counts.
            const GiftFrameRenderer& render = giftFrameRenderer();
            if (!render || !size.isValid()) {
                failResult(reply);
                return;
            }
            answerWithPicture(reply, context, render(*animation, size));
        });
    return reply;
}

ResultReply* handleGiftAnimation(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    const int giftId = giftIdFromGiftAnimationUrl(QUrl(url));
    // The parser reports failure as -1, so id 0 is passed on to the listener.
    gifts::Listener* gifts = giftsListenerFor(giftId != -1, url);
    if (!gifts)
        return failResult(reply);
    // Typed as a picture whatever the file holds: the animation page plays it in a video element.
    whenAnswered(gifts->requestAnimationData(giftId), reply, context, [reply, context](const QByteArray& bytes) {
        answerWithBytes(reply, context, QByteArrayLiteral("image/png"), bytes);
    });
    return reply;
}

ResultReply* handleMyFlairPicture(const QString& url, QObject* context)
{
    Q_UNUSED(url) // any query is served alike
    auto* reply = newResultReply(context);
    MyUserInfo* me = service(&Core::myUserInfo);
    answerWithFlairIcon(me ? requestFlairIcon(me->flairIconName()) : nullptr, reply, context);
    return reply;
}

ResultReply* handleZulFlairPicture(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    const QSharedPointer<IZul> zul = findNamedZul(parseZulFlairPictureUrl(QUrl(url)), url);
    if (!zul)
        return failResult(reply);
    answerWithFlairIcon(requestFlairIcon(zul->flairIconName()), reply, context);
    return reply;
}

ResultReply* handleRoomMemberFlair(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    // The icon name travels in the address itself, so neither the room nor its member is looked
    // up.
    const RoomMemberFlairUrlInfo info = parseRoomMemberFlairUrl(QUrl(url));
    // An empty name fails in the flair manager, without a word here.
    answerWithFlairIcon(requestFlairIcon(info.flairIconName), reply, context);
    return reply;
}

ResultReply* handleMyProfilePicture(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    const MyProfilePictureUrlInfo info = parseMyProfilePictureUrl(QUrl(url));
    if (!info.valid) {
        qWarning() << "Not valid url for my profile picture: " << url;
        return failResult(reply);
    }
    MyUserInfo* me = service(&Core::myUserInfo);
    if (!me)
        return failResult(reply);
    // The address carries only a size; id and nickname are read from the current user at the time
    // of the request.
    return answerWithUserPicture(reply, context, me->uid(), me->nickname(), info.size);
}

ResultReply* handleZulProfilePicture(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    const ZulProfilePictureUrlInfo info = parseZulProfilePictureUrl(QUrl(url));
    const QSharedPointer<IZul> zul = findNamedZul(info, url);
    if (!zul)
        return failResult(reply);
    return answerWithUserPicture(reply, context, zul->userId(), zul->nickname(), info.size);
}

ResultReply* handleRoomMemberProfile(const QString& url, QObject* context)
{
    auto* reply = newResultReply(context);
    const RoomMemberProfileUrlInfo info = parseRoomMemberProfileUrl(QUrl(url));
    if (!info.valid) {
        qWarning() << "Url contains not valid room member url: " << url;
        return failResult(reply);
    }
    rooms::Manager* rooms = service(&Core::roomManager);
    // Room first, then member: an address is only served while the manager still finds its room,
    // and each failed step logs its own warning.
    const QSharedPointer<rooms::Session> room = rooms ? rooms->findSession(info.roomId) : nullptr;
    if (!room) {
        qWarning() << "Can't get roomSession by roomId: " << info.roomId;
        return failResult(reply);
    }
    const QSharedPointer<rooms::IMember> member = room->member(info.roomMemberId);
    if (!member) {
        qWarning() << "Can't get roomMember by userId: " << info.roomMemberId;
        return failResult(reply);
    }
    // The member's id doubles as the user id for the picture repository.
    return answerWithUserPicture(reply, context, info.roomMemberId, member->displayName(), info.size);
}

} // namespace core::network::schemes::handler
