// Control words that act on private conversations as the service would on its own: a moderator's
// delete, link previews, report marks, a new chat-history token (or a refused one) and a refused
// clear.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/ServiceClock.h"
#include "sim/core/SiteAssetService.h"
#include "sim/core/World.h"

#include "ServerEvents.pb.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

namespace sim {

namespace {

// The two users a conversation id names; false for text that is none.
bool imControlUsers(const QString& imId, int* low, int* high)
{
    bool numeric = false;
    const quint64 key = imId.toULongLong(&numeric);
    *low = int(key >> 32);
    *high = int(key & 0xffffffffu);
    return numeric && *low > 0 && *high > 0 && *low != *high;
}

// Where a hostile picture claims to live: the service's own address, so only the path misleads.
QString hostileImageHost(const QString& bootstrapJson)
{
    const QJsonObject bootstrap = QJsonDocument::fromJson(bootstrapJson.toUtf8()).object();
    const QUrl upload(bootstrap.value(QStringLiteral("image_upload_url")).toString());
    return upload.isValid() ? upload.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString()
                            : QStringLiteral("http://127.0.0.1");
}

} // namespace

void ChatServer::pushConversation(int uid, int other)
{
    d->pushConversationEntry(uid, other);
}

QString ChatServer::pushImControl(const QString& verb, const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (verb == QLatin1String("refuse-clear")) {
        d->refuseNextClear = words.isEmpty() ? QStringLiteral("rejected") : words.join(QLatin1Char(' '));
        return QStringLiteral("the next clear for both is answered \"%1\"").arg(*d->refuseNextClear);
    }
    if (verb == QLatin1String("hostile-image")) {
        // hostile-image [UID]: mallory sends a picture whose uuid climbs out of the cache folder.
        WorldUser sender;
        bool uidOk = true;
        const int only = words.isEmpty() ? 0 : words.at(0).toInt(&uidOk);
        if (!uidOk || words.size() > 1 || !d->world.userByNickname(QStringLiteral("mallory"), &sender))
            return QStringLiteral("error: hostile-image [UID]");
        const QString text
            = QStringLiteral("<pimage uid=\"%1\" src=\"%2/cdn/../../escape/\" "
                             "thumbnail=\"%2/cdn/../../escape/-/preview/\" uuid=\"../../escape\"/>")
                  .arg(sender.uid)
                  .arg(hostileImageHost(d->bootstrapJson));
        QSet<int> told;
        for (const auto& [id, s] : d->sessions) {
            if (!s.signedIn || s.uid == sender.uid || (only != 0 && s.uid != only) || told.contains(s.uid))
                continue;
            told.insert(s.uid);
            d->sendIm(
                s.uid, sender.uid, text, QString(), d->world.addImLine(sender.uid, s.uid, text, QString()));
        }
        return QStringLiteral("hostile picture sent to %1 user(s)").arg(told.size());
    }
    if (verb == QLatin1String("imgift")) {
        // imgift FROM GIFTID [TEXT]: FROM gives a gift to everybody signed in, in their conversation.
        WorldUser sender;
        bool fromOk = false;
        bool giftOk = false;
        const int from = words.value(0).toInt(&fromOk);
        const int gift = words.value(1).toInt(&giftOk);
        if (!fromOk || !giftOk || gift <= 0 || !d->world.user(from, &sender))
            return QStringLiteral("error: imgift FROM GIFTID [TEXT]");
        const QString text = words.mid(2).join(QLatin1Char(' '));
        // The catalogue's name, as the service sends it; a gift it does not list keeps a made-up one.
        QString name = QJsonDocument::fromJson(SiteAssetService::giftCatalogue())
                           .object()
                           .value(QStringLiteral("vgifts"))
                           .toObject()
                           .value(QString::number(gift))
                           .toObject()
                           .value(QStringLiteral("name"))
                           .toString();
        if (name.isEmpty())
            name = QStringLiteral("Gift %1").arg(gift);
        const QString attributes = QString::fromUtf8(QJsonDocument(
            QJsonObject { { QStringLiteral("vgift_id"), gift },
                { QStringLiteral("optional_text_msg"),
                    text } }).toJson(QJsonDocument::Compact));
        QSet<int> told;
        for (const auto& [id, s] : d->sessions) {
            if (!s.signedIn || s.uid == from || told.contains(s.uid))
                continue;
            told.insert(s.uid);
            WorldUser receiver;
            d->world.user(s.uid, &receiver);
            const qint64 messageId = d->world.addImEvent(from, s.uid,
                QJsonObject { { QStringLiteral("event"),
                    QJsonObject { { QStringLiteral("event"), QStringLiteral("SendVgift") },
                        { QStringLiteral("user"),
                            QJsonObject { { QStringLiteral("uid"), s.uid },
                                { QStringLiteral("nick"), receiver.nickname } } },
                        { QStringLiteral("attributes"), attributes } } } });
            SvrSendVgift given;
            given.set_group_id(0);
            given.set_vgift_id(gift);
            given.set_sender_uid(from);
            given.set_sender_nickname(sender.nickname.toStdString());
            given.set_message_text(text.toStdString());
            given.set_vgift_name(name.toStdString());
            given.set_message_id(std::to_string(messageId));
            given.set_timestamp(std::to_string(serviceMSecsSinceEpoch()));
            for (int target : d->connectionsOf(s.uid))
                d->emitEvent(target, given, Svr_SendVgift);
        }
        return QStringLiteral("gift %1 from %2 given to %3 user(s)")
            .arg(gift)
            .arg(sender.nickname)
            .arg(told.size());
    }
    if (verb == QLatin1String("token") || verb == QLatin1String("token-fail")) {
        // token [UID]: a new 200 with the user's token; token-fail TEXT: a 200 with only the error.
        const bool fail = verb == QLatin1String("token-fail");
        bool uidOk = true;
        const int only = !fail && !words.isEmpty() ? words.at(0).toInt(&uidOk) : 0;
        if (!uidOk || (!fail && words.size() > 1))
            return QStringLiteral("error: token [UID] | token-fail TEXT");
        const QString error = fail && !words.isEmpty()
            ? words.join(QLatin1Char(' '))
            : QStringLiteral("The history service is unavailable.");
        int sent = 0;
        for (const auto& [id, s] : d->sessions) {
            if (!s.signedIn || (only != 0 && s.uid != only))
                continue;
            SvrHistoryServiceTokenRequestOut answer;
            if (fail)
                answer.set_error_text(error.toStdString());
            else
                answer.set_token(d->world.imHistoryToken(s.uid).toStdString());
            d->emitEvent(id, answer, Svr_HistoryServiceTokenRequestOut);
            ++sent;
        }
        return QStringLiteral("%1 sent to %2 client(s)").arg(verb).arg(sent);
    }
    // The rest name one message: VERB IMID ID [more].
    int low = 0;
    int high = 0;
    bool idOk = false;
    const qint64 id = words.value(1).toLongLong(&idOk);
    if (words.size() < 2 || !idOk || !imControlUsers(words.at(0), &low, &high))
        return QStringLiteral("error: %1 IMID ID").arg(verb);
    const std::string imId = words.at(0).toStdString();
    const auto toBoth = [&](auto& event, SvrMsgType type) {
        for (int uid : { low, high }) {
            for (int target : d->connectionsOf(uid))
                d->emitEvent(target, event, type);
        }
    };
    if (verb == QLatin1String("admin-delete")) {
        WorldLine line;
        if (!d->world.reviseImLine(low, high, id, 0, QStringLiteral("adminDelete"), QString(), &line))
            return QStringLiteral("error: no such message");
        WorldUser author;
        d->world.user(line.uid, &author);
        SvrImMessageUpdate update;
        update.set_im_id(imId);
        update.set_message_json(ChatServerPrivate::imLineJson(line, author.nickname));
        toBoth(update, Svr_ImMessageUpdate);
        return QStringLiteral("message %1 deleted by a moderator").arg(id);
    }
    if (verb == QLatin1String("urlmeta")) {
        const QString url = words.value(2, QStringLiteral("https://example.com/"));
        const QJsonArray metadata { QJsonObject { { QStringLiteral("url"), url },
            { QStringLiteral("faviconUrl"), QString() },
            { QStringLiteral("ogTags"),
                QJsonArray { QJsonObject { { QStringLiteral("name"), QStringLiteral("og:title") },
                    { QStringLiteral("value"), QStringLiteral("A page") } } } } } };
        SvrImUrlMetadataUpdated event;
        event.set_im_id(imId);
        event.set_message_id(std::to_string(id));
        event.set_metadata_json(QJsonDocument(metadata).toJson(QJsonDocument::Compact).toStdString());
        toBoth(event, Svr_ImUrlMetadataUpdated);
        return QStringLiteral("link preview sent for %1").arg(id);
    }
    if (verb == QLatin1String("report")) {
        SvrImMessageReported event;
        event.set_im_id(imId);
        event.set_message_id(std::to_string(id));
        toBoth(event, Svr_ImMessageReported);
        return QStringLiteral("message %1 marked as reported").arg(id);
    }
    return QStringLiteral("error: unknown word %1").arg(verb);
}

} // namespace sim
