// The control words that drive a chat log: failing or slow history pages, lines, whispers and
// gifts from other members, room feed notices, videos, a failing edit or delete and invitations.

#include "sim/core/ChatServer.h"
#include "sim/core/SimService.h"
#include "sim/core/SimService_p.h"

#include <QStringList>

#include <optional>

namespace sim {

namespace {

// The first `count` words as numbers and the rest of the line as text; false when one is no number.
bool chatlogControlWords(const QString& argument, int count, QVector<int>* numbers, QString* rest)
{
    const QString line = argument.trimmed();
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        numbers->append(words.at(i).toInt(&ok));
        if (!ok)
            return false;
    }
    *rest = words.mid(count).join(QLatin1Char(' '));
    return true;
}

} // namespace

QString SimService::chatlogControl(const QString& verb, const QString& argument)
{
    QVector<int> n;
    QString rest;
    if (verb == QLatin1String("history-fail")) {
        if (!chatlogControlWords(argument.isEmpty() ? QStringLiteral("1") : argument, 1, &n, &rest)
            || n[0] < 0)
            return QStringLiteral("error: history-fail N");
        failNextHistoryRequests(n[0]);
        return QStringLiteral("the next %1 history request(s) fail").arg(n[0]);
    }
    if (verb == QLatin1String("history-delay")) {
        if (!chatlogControlWords(argument, 1, &n, &rest) || n[0] < 0)
            return QStringLiteral("error: history-delay MS");
        if (!d->history)
            return QStringLiteral("error: not running");
        d->history->delayHistoryReplies(n[0]);
        return QStringLiteral("history pages wait %1 ms").arg(n[0]);
    }
    if (verb == QLatin1String("refuse-next-im")) {
        if (!d->chat)
            return QStringLiteral("error: not running");
        const QString text
            = argument.trimmed().isEmpty() ? QStringLiteral("The message was refused.") : argument.trimmed();
        d->chat->refuseNextInstantMessage(text);
        return QStringLiteral("the next private message is refused");
    }
    if (verb == QLatin1String("refuse-transfer") || verb == QLatin1String("drop-transfer")) {
        const QString text
            = argument.trimmed().isEmpty() ? QStringLiteral("The picture was refused.") : argument.trimmed();
        bool running = false;
        d->onRelayThread([&] {
            running = d->chat != nullptr;
            if (!running)
                return;
            if (verb == QLatin1String("drop-transfer"))
                d->chat->dropNextTransfer();
            else
                d->chat->refuseNextTransfer(text);
        });
        if (!running)
            return QStringLiteral("error: not running");
        return verb == QLatin1String("drop-transfer") ? QStringLiteral("the next picture hand-over goes unanswered")
                                                      : QStringLiteral("the next picture hand-over is refused");
    }
    if (verb == QLatin1String("say")) {
        if (!chatlogControlWords(argument, 2, &n, &rest) || rest.isEmpty())
            return QStringLiteral("error: say ROOM USER TEXT");
        return say(n[0], n[1], rest) ? QStringLiteral("said") : QStringLiteral("error: no such room or user");
    }
    if (verb == QLatin1String("whisper")) {
        if (!chatlogControlWords(argument, 3, &n, &rest) || rest.isEmpty())
            return QStringLiteral("error: whisper ROOM FROM TO TEXT");
        return whisper(n[0], n[1], n[2], rest) ? QStringLiteral("whispered")
                                               : QStringLiteral("error: no such room or user");
    }
    if (verb == QLatin1String("gift")) {
        // TO 0 gives to the whole room.
        if (!chatlogControlWords(argument, 4, &n, &rest))
            return QStringLiteral("error: gift ROOM FROM TO GIFTID [TEXT]");
        const QString name = QStringLiteral("Gift %1").arg(n[3]);
        const bool done = n[2] == 0 ? giftToRoom(n[0], n[1], n[3], name, rest)
                                    : giftToMember(n[0], n[1], n[2], n[3], name);
        return done ? QStringLiteral("given") : QStringLiteral("error: no such room or user");
    }
    if (verb == QLatin1String("feed")) {
        // feed ROOM follow|join|leave|viewed|live USER
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool roomOk = false;
        bool userOk = false;
        const int room = words.value(0).toInt(&roomOk);
        const int user = words.value(2).toInt(&userOk);
        if (words.size() != 3 || !roomOk || !userOk)
            return QStringLiteral("error: feed ROOM follow|join|leave|viewed|live USER");
        bool done = false;
        d->onRelayThread([&] { done = d->chat && d->chat->pushRoomFeed(room, words.at(1), user); });
        return done ? QStringLiteral("feed sent") : QStringLiteral("error: no such room, kind or listener");
    }
    if (verb == QLatin1String("edit-fail")) {
        if (!chatlogControlWords(argument, 1, &n, &rest))
            return QStringLiteral("error: edit-fail ROOM");
        d->onRelayThread([&] {
            if (d->chat)
                d->chat->failNextEdit(n[0]);
        });
        return QStringLiteral("the next edit in room %1 fails").arg(n[0]);
    }
    if (verb == QLatin1String("delete-fail")) {
        if (!chatlogControlWords(argument, 1, &n, &rest))
            return QStringLiteral("error: delete-fail ROOM");
        d->onRelayThread([&] {
            if (d->chat)
                d->chat->failNextDelete(n[0]);
        });
        return QStringLiteral("the next delete in room %1 fails").arg(n[0]);
    }
    if (verb == QLatin1String("yt")) {
        // yt ROOM start|stop USER TITLE: USER plays a video titled TITLE, or stops it.
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool roomOk = false;
        bool userOk = false;
        const int room = words.value(0).toInt(&roomOk);
        const int user = words.value(2).toInt(&userOk);
        const QString how = words.value(1);
        const QString title = words.mid(3).join(QLatin1Char(' '));
        if (!roomOk || !userOk || title.isEmpty()
            || (how != QLatin1String("start") && how != QLatin1String("stop")))
            return QStringLiteral("error: yt ROOM start|stop USER TITLE");
        const bool start = how == QLatin1String("start");
        return pushYouTubeControl(room, user, start ? QStringLiteral("simvideo001") : QString(), title,
                   start ? std::optional<double>(0.0) : std::nullopt, false)
            ? (start ? QStringLiteral("video started") : QStringLiteral("video stopped"))
            : QStringLiteral("error: no such room");
    }
    if (verb == QLatin1String("invite")) {
        // invite public TABLE [adult] | invite private PRIVATEID [OWNER]; bob invites.
        constexpr int kInviter = 1002;
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool idOk = false;
        const int id = words.value(1).toInt(&idOk);
        const QString kind = words.value(0);
        const bool isPublic = kind == QLatin1String("public");
        if (!idOk || words.size() > 3 || (!isPublic && kind != QLatin1String("private"))
            || (isPublic && words.size() == 3 && words.at(2) != QLatin1String("adult")))
            return QStringLiteral("error: invite public TABLE [adult] | invite private PRIVATEID [OWNER]");
        const bool adult = isPublic && words.size() == 3;
        const QString owner = isPublic ? QString() : words.value(2, QStringLiteral("bob"));
        int sent = 0;
        d->onRelayThread(
            [&] { sent = d->chat ? d->chat->pushRoomInvite(kInviter, kind, id, adult, owner) : 0; });
        return sent > 0 ? QStringLiteral("invited %1 user(s)").arg(sent)
                        : QStringLiteral("error: no such room or nobody to invite");
    }
    return {};
}

} // namespace sim
