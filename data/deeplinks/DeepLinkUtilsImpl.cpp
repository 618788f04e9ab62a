/*
 * Builds the program's own links and recognises them. Links made of a fixed word are returned
 * directly, while room and invitation links come back as replies, because they pass through
 * shorten, which may ask the attribution service for a short form. When shortening is off or
 * brings no value, the reply carries the long link.
 */
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "data/deeplinks/DeepLinkUtilsImpl_p.h"

#include "data/analytics/AppsFlyerApi.h"
#include "duzi/base/Reply.h"

#include <QUrlQuery>

namespace brevont::data {
namespace {

const QString kDeepLinkScheme = QStringLiteral("brevont");

QUrl simpleDeepLink(const QString& command)
{
    return QUrl(QStringLiteral("%1://%2").arg(kDeepLinkScheme, command), QUrl::TolerantMode);
}

QUrl deepLinkWithPath(const QString& command, const QString& part)
{
    return QUrl(QStringLiteral("%1://%2/%3").arg(kDeepLinkScheme, command, part), QUrl::TolerantMode);
}

duzi::base::Reply<QUrl>* finishedLinkReply(const QUrl& link)
{
    auto* reply = new duzi::base::Reply<QUrl>;
    reply->setValue(link);
    reply->finishLater();
    return reply;
}

} // namespace

// The switch is asked at each call, so a change counts from the next link on. The caller gets a
// reply in either case and need not know whether a request was made.
duzi::base::Reply<QUrl>* DeepLinkUtilsImplPrivate::shorten(const QUrl& link)
{
    // An empty link names nothing worth a request.
    if (link.isEmpty() || !attribution || !shorteningEnabled || !shorteningEnabled())
        return finishedLinkReply(link);
    auto* reply = new duzi::base::Reply<QUrl>;
    // Answered only while this is there: a shortening still waiting goes with it.
    reply->setParent(this);
    attribution->createShortLink(link)->subscribe(this, [reply, link](duzi::base::Reply<QUrl>* shortLink) {
        reply->setValue(shortLink->hasValue() ? shortLink->value() : link);
        reply->finishLater();
    });
    return reply;
}

DeepLinkUtilsImpl::DeepLinkUtilsImpl(std::function<QString(int)> joinToken, std::function<QString()> inviteCode,
    std::shared_ptr<AppsFlyerApi> attribution, std::function<bool()> shorteningEnabled)
    : d(std::make_unique<DeepLinkUtilsImplPrivate>())
{
    // Any of the four may be empty. Without joinToken private rooms get no link, without
    // inviteCode the code is empty, and without either of the others links stay long.
    d->joinToken = std::move(joinToken);
    d->inviteCode = std::move(inviteCode);
    d->attribution = std::move(attribution);
    d->shorteningEnabled = std::move(shorteningEnabled);
}

DeepLinkUtilsImpl::~DeepLinkUtilsImpl() = default;

bool DeepLinkUtilsImpl::isDeepLink(const QUrl& url) const
{
    return url.scheme() == kDeepLinkScheme;
}

bool DeepLinkUtilsImpl::isRegistrationLink(const QUrl& url) const
{
    return url.host(QUrl::FullyDecoded) == QLatin1String("register");
}

QUrl DeepLinkUtilsImpl::subscriptionLink() const
{
    return simpleDeepLink(QStringLiteral("sub"));
}

QUrl DeepLinkUtilsImpl::myRoomsLink() const
{
    return simpleDeepLink(QStringLiteral("myrooms"));
}

QUrl DeepLinkUtilsImpl::allRoomsLink() const
{
    return simpleDeepLink(QStringLiteral("allrooms"));
}

QUrl DeepLinkUtilsImpl::discoverLink() const
{
    return simpleDeepLink(QStringLiteral("discover"));
}

QUrl DeepLinkUtilsImpl::homeLink() const
{
    return simpleDeepLink(QStringLiteral("home"));
}

QUrl DeepLinkUtilsImpl::openMyRoomLink() const
{
    return simpleDeepLink(QStringLiteral("openroom"));
}

QUrl DeepLinkUtilsImpl::exitLink() const
{
    return simpleDeepLink(QStringLiteral("exit"));
}

QUrl DeepLinkUtilsImpl::privacySettingsLink() const
{
    return simpleDeepLink(QStringLiteral("settingsprivacy"));
}

QUrl DeepLinkUtilsImpl::registrationLink(
    const domain::RegistrationBrowserType& browserType, const QString& actionSource) const
{
    QUrl link = simpleDeepLink(QStringLiteral("register"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("actionSource"), actionSource);
    const int type = static_cast<int>(browserType);
    query.addQueryItem(QStringLiteral("browserType"),
        type == 0       ? QStringLiteral("default")
            : type == 1 ? QStringLiteral("embedded")
                        : QStringLiteral("unknown"));
    link.setQuery(query);
    return link;
}

duzi::base::Reply<QUrl>* DeepLinkUtilsImpl::roomLink(const domain::RoomId& room)
{
    QUrl link;
    if (room.hasTableId()) {
        link = deepLinkWithPath(QStringLiteral("group"), QString::number(room.tableId()));
    } else if (room.isPrivate()) {
        // Without a stored token the link would name no room.
        const QString token = d->joinToken ? d->joinToken(room.privateId()) : QString();
        if (!token.isEmpty())
            link = deepLinkWithPath(QStringLiteral("join_private"), token);
    }
    return d->shorten(link);
}

duzi::base::Reply<QUrl>* DeepLinkUtilsImpl::inviteCodeLink()
{
    // Made whatever the code is: the link's reader takes an empty code as one too.
    const QString code = d->inviteCode ? d->inviteCode() : QString();
    return d->shorten(QUrl(
        QStringLiteral("%1://invitation/?invitecode=%2").arg(kDeepLinkScheme, code), QUrl::TolerantMode));
}

} // namespace brevont::data
