// Control words that act on private conversations as the service would on its own: a moderator's
// delete, link previews, report marks, a new chat-history token (or a refused one) and a refused
// clear.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/World.h"

#include "ServerEvents.pb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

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
    if (verb == QLatin1String("token") || verb == QLatin1String("token-fail")) {
        // token [UID]: a new 200 with the user's token; token-fail TEXT: a 200 with only the error.
        const bool fail = verb == QLatin1String("token-fail");
        bool uidOk = true;
        const int only = !fail && !words.isEmpty() ? words.at(0).toInt(&uidOk) : 0;
        if (!uidOk || (!fail && words.size() > 1))
            return QStringLiteral("error: token [UID] | token-fail TEXT");
        const QString error = fail && !words.isEmpty() ? words.join(QLatin1Char(' '))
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
