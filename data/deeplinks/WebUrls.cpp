/*
 * Builds the addresses of the service's web pages and of the data files served on localhost.
 * `expandUrlPlaceholders` rewrites the query of a given link, while the gift and sticker functions
 * collect query items and let `giftPageUrl` append them to a page address from the router. Free
 * text such as room names goes through `literalQueryValue` before it enters a query. Nothing is
 * cached, so a link shows the user, settings and port of the moment it was built, and a missing
 * service gives an empty or zero value instead of a failure.
 */
#include "data/deeplinks/WebUrls.h"

#include "core/Core.h"
#include "core/gifts/GiftStorePlacement.h"
#include "core/languages/Languages.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/LocalServer.h"
#include "domain/settings/SettingsRepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QStringList>
#include <QUrlQuery>

namespace brevont::data {

namespace {

// Serves both the client type placeholders and the default `ct` item, so the two cannot differ.
const QString kClientTypeText = QStringLiteral("43");

// A query value of user or server text: "%" and "+" written out, so that "100%41" stays itself
// and "1+1" is not read as "1 1" by a form decoder.
QString literalQueryValue(const QString& text)
{
    QString escaped = text;
    // "%" has to go first: done after "+", it would also escape the "%" of the new "%2B" and give
    // "%252B". In this order "1+1" becomes "1%2B1" and "100%41" becomes "100%2541".
    escaped.replace(QLatin1Char('%'), QLatin1String("%25"));
    escaped.replace(QLatin1Char('+'), QLatin1String("%2B"));
    return escaped;
}

QString localServerPortText()
{
    core::Core* locator = core::Core::instance();
    const auto server = locator ? locator->httpServer() : nullptr;
    // Empty without a server, which leaves the port out of the addresses built from it.
    return server ? QString::number(server->port()) : QString();
}

QString nowMsText()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

// The store page of `kind` with `items` appended after the query it already has.
QUrl giftPageUrl(int kind, const QList<QPair<QString, QString>>& items)
{
    core::Core* locator = core::Core::instance();
    // Without a router the result has no host or path, only the items as its query.
    QUrl url = locator && locator->router() ? locator->router()->vgiftPageUrl(kind) : QUrl();
    QUrlQuery query(url);
    // Values are added as they are, so callers must have escaped any "%" or "+" that belongs to
    // the text.
    for (const auto& item : items)
        query.addQueryItem(item.first, item.second);
    url.setQuery(query);
    // The log gets the address without its query and just the number of items, which keeps names
    // and messages out of it.
    qDebug().noquote() << "[GIFT]" << url.toString(QUrl::RemoveQuery) << "with" << items.size() << "items";
    return url;
}

void addRef(QList<QPair<QString, QString>>& items, int source)
{
    // A source without a name adds no `ref` item at all, rather than an empty one.
    const QString ref = core::gifts::giftStoreRefName(source);
    if (!ref.isEmpty())
        items.append({ QStringLiteral("ref"), ref });
}

QString groupIdText(const domain::RoomId& room)
{
    // A room without a group id is written as 0, so `gid` is present in every room link.
    return QString::number(room.hasGroupId() ? room.groupId() : 0);
}

} // namespace

QUrl expandUrlPlaceholders(const QUrl& url)
{
    // Each service is looked up once and may be null; the values below then fall back to empty
    // text or 0.
    core::Core* locator = core::Core::instance();
    const domain::SettingsRepository* settings = locator ? locator->applicationSettingsRepository() : nullptr;
    const core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
    const core::Router* router = locator ? locator->router() : nullptr;
    const auto server = locator ? locator->httpServer() : nullptr;
    const QString refc = settings ? settings->refc() : QString();
    const QString advc = settings ? settings->advc() : QString();
    const QString installId = settings ? settings->installId() : QString();
    const QString installation = settings ? settings->trackingUuid() : QString();
    const QString version = QCoreApplication::applicationVersion();
    const QString lang = core::languageCode(core::currentLanguage());
    // The login key goes only to the service's own hosts.
    const bool ownHost = router && router->isServiceUrl(url);

    // Set when a placeholder supplied the value, under whatever key. "?build=[BN]" therefore gets
    // no second item `bn`.
    bool bnDone = false, ctDone = false, langDone = false, advcDone = false, refcDone = false;
    // Matched decoded; items left alone go back as they came (encoded), filled ones escaped.
    const QList<QPair<QString, QString>> decoded = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // Both lists come from the same query, so index i means the same item in each: the decoded one
    // is for comparing, the encoded one for writing back.
    QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    for (int i = 0; i < items.size() && i < decoded.size(); ++i) {
        auto& item = items[i];
        const QString before = item.second;
        const QString& v = decoded.at(i).second;
        // Starts as the decoded text, so that a branch which has nothing to fill in leaves it
        // equal to `v`.
        item.second = v;
        // The whole value must match, capitals included: "id-[UID]" is left alone. Filled text is
        // not searched again, so a nickname that reads "[LK]" does not turn into the key.
        if (v == QLatin1String("[UID]")) {
            item.second = QString::number(me ? me->uid() : 0);
        } else if (v == QLatin1String("[NICKNAME]")) {
            item.second = me ? me->nickname() : QString();
        } else if (v == QLatin1String("[REFC]")) {
            // With no code stored the placeholder stays in the link, and the flag stays false.
            if (!refc.isEmpty()) {
                item.second = refc;
                refcDone = true;
            }
        } else if (v == QLatin1String("[ADVC]")) {
            if (!advc.isEmpty()) {
                item.second = advc;
                advcDone = true;
            }
        } else if (v == QLatin1String("[LK]")) {
            // On a foreign host, or with no user, "[LK]" remains as literal text.
            if (ownHost && me)
                item.second = me->loginKey();
        } else if (v == QLatin1String("[CLIENT_BUILD]") || v == QLatin1String("[BN]")
            || v == QLatin1String("[VERCODE]")) {
            item.second = version;
            bnDone = true;
        } else if (v == QLatin1String("[LANG]")) {
            item.second = lang;
            langDone = true;
        } else if (v == QLatin1String("[VER]")) {
            item.second = QString::number(router ? router->protocolVersion() : 0);
        } else if (v == QLatin1String("[CLIENT_TYPE]") || v == QLatin1String("[CT]")) {
            item.second = kClientTypeText;
            ctDone = true;
        } else if (v == QLatin1String("[AMPLTD_DEV_ID]")) {
            item.second = installation;
        }
        // An unchanged value goes back in its original encoding. Escaping that as well would
        // encode it twice, turning "%20" into "%2520".
        item.second = item.second == v ? before : literalQueryValue(item.second);
    }
    auto hasKey = [&items](const char* key) {
        for (const auto& item : items) {
            if (item.first == QLatin1String(key))
                return true;
        }
        return false;
    };
    // Adds an item only if no item has that key yet, so a link that already says "lang=de" keeps
    // its own language.
    auto appendDefault = [&](const char* key, bool wanted, const QString& value) {
        if (wanted && !hasKey(key))
            items.append({ QLatin1String(key), literalQueryValue(value) });
    };
    appendDefault("bn", !bnDone, version);
    appendDefault("ct", !ctDone, kClientTypeText);
    appendDefault("lang", !langDone, lang);
    appendDefault("advc", !advcDone && !advc.isEmpty(), advc);
    appendDefault("refc", !refcDone && !refc.isEmpty(), refc);
    appendDefault("install_id", !installId.isEmpty(), installId);
    // The port is told only to the service's own hosts, and only while the local server is
    // running.
    appendDefault("local_p", server && server->isRunning() && ownHost, server ? QString::number(server->port()) : QString());

    QUrlQuery query;
    for (const auto& item : items)
        query.addQueryItem(item.first, item.second);
    QUrl result = url;
    result.setQuery(query);
    return result;
}

QUrl buyCreditsUrl()
{
    core::Core* locator = core::Core::instance();
    return locator && locator->router() ? locator->router()->buyCreditsUrl() : QUrl();
}

QUrl buyGiftSubscriptionUrl()
{
    core::Core* locator = core::Core::instance();
    return locator && locator->router() ? locator->router()->buyGiftSubscriptionUrl(QStringLiteral("kvgiftsub"))
                                        : QUrl();
}

QUrl roomGiftStoreUrl(const domain::RoomId& room, int source, const QString& roomName)
{
    // The room name is free text and needs escaping; the other values here are plain numbers.
    QList<QPair<QString, QString>> items { { QStringLiteral("gid"), groupIdText(room) },
        { QStringLiteral("ggtid"), nowMsText() }, { QStringLiteral("gname"), literalQueryValue(roomName) },
        { QStringLiteral("guid"), QStringLiteral("-99") } };
    addRef(items, source);
    return giftPageUrl(0, items);
}

QUrl roomMembersGiftUrl(
    const QList<int>& userIds, const domain::RoomId& room, int giftId, int source, const QString& roomName)
{
    // Unlike `usersGiftStoreUrl`, this adds `vgift` for any gift id, -1 included. Use
    // `roomMembersGiftStoreUrl` when no gift is chosen.
    QList<QPair<QString, QString>> items { { QStringLiteral("gid"), groupIdText(room) },
        { QStringLiteral("ggtid"), nowMsText() }, { QStringLiteral("gname"), literalQueryValue(roomName) },
        { QStringLiteral("guid"), joinUserIds(userIds) }, { QStringLiteral("vgift"), QString::number(giftId) } };
    addRef(items, source);
    return giftPageUrl(0, items);
}

QUrl roomMembersGiftStoreUrl(
    const QList<int>& userIds, const domain::RoomId& room, int source, const QString& roomName)
{
    QList<QPair<QString, QString>> items { { QStringLiteral("gid"), groupIdText(room) },
        { QStringLiteral("ggtid"), nowMsText() }, { QStringLiteral("gname"), literalQueryValue(roomName) },
        { QStringLiteral("guid"), joinUserIds(userIds) } };
    addRef(items, source);
    return giftPageUrl(0, items);
}

QUrl usersGiftStoreUrl(const QList<int>& userIds, int giftId, int source)
{
    QList<QPair<QString, QString>> items { { QStringLiteral("ggtid"), nowMsText() },
        { QStringLiteral("guid"), joinUserIds(userIds) } };
    // Left out for -1, so the page receives no gift id instead of a negative one.
    if (giftId != -1)
        items.append({ QStringLiteral("vgift"), QString::number(giftId) });
    addRef(items, source);
    return giftPageUrl(0, items);
}

QUrl receivedGiftInfoUrl(
    int senderUid, int giftId, int source, bool receiverIsRoom, int receiverId, const QString& message)
{
    QList<QPair<QString, QString>> items { { QStringLiteral("suid"), QString::number(senderUid) },
        { QStringLiteral("id"), QString::number(giftId) },
        { QStringLiteral("receiver_is_room"), receiverIsRoom ? QStringLiteral("true") : QStringLiteral("false") },
        { QStringLiteral("receiver_id"), QString::number(receiverId) } };
    addRef(items, source);
    // The message is the sender's free text: "50%+1" is sent as "50%25%2B1". An empty one adds no
    // item.
    if (!message.isEmpty())
        items.append({ QStringLiteral("msg"), literalQueryValue(message) });
    return giftPageUrl(2, items);
}

QUrl stickerPackUrl(const QString& packId, int source)
{
    QList<QPair<QString, QString>> items;
    addRef(items, source);
    // The pack id is a string, not a number, so it is escaped like other text.
    items.append({ QStringLiteral("id"), literalQueryValue(packId) });
    return giftPageUrl(1, items);
}

QUrl stickerStoreUrl(int source)
{
    QList<QPair<QString, QString>> items { { QStringLiteral("ggtid"), nowMsText() },
        { QStringLiteral("prd"), QStringLiteral("stickers") } };
    addRef(items, source);
    return giftPageUrl(0, items);
}

QString localCategoriesDataUrl()
{
    return QStringLiteral("http://localhost:%1/categories_data.json").arg(localServerPortText());
}

QString localGiftsAssetsDataUrl()
{
    return QStringLiteral("http://localhost:%1/gifts_assets_data.json").arg(localServerPortText());
}

QString localGiftsDataUrl()
{
    return QStringLiteral("http://localhost:%1/gifts_data.json").arg(localServerPortText());
}

QUrl flutterWebAppUrl()
{
    core::Core* locator = core::Core::instance();
    QString text = locator && locator->router() ? locator->router()->flutterWebUrl() : QString();
    // The router's address may contain "%1" for the local port. The test avoids calling `arg` on a
    // text without a place marker, which Qt answers with a warning.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(localServerPortText());
    return QUrl(text, QUrl::TolerantMode);
}

QString joinUserIds(const QList<int>& userIds)
{
    QStringList texts;
    texts.reserve(userIds.size());
    for (const int id : userIds)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

} // namespace brevont::data
