// The control words that drive a chat log: failing history pages, lines, whispers and gifts from
// other members, room feed notices and a failing edit.

#include "sim/core/ChatServer.h"
#include "sim/core/SimService.h"
#include "sim/core/SimService_p.h"

#include <QStringList>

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
        // feed ROOM follow|join|leave USER
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool roomOk = false;
        bool userOk = false;
        const int room = words.value(0).toInt(&roomOk);
        const int user = words.value(2).toInt(&userOk);
        if (words.size() != 3 || !roomOk || !userOk)
            return QStringLiteral("error: feed ROOM follow|join|leave USER");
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
    return {};
}

} // namespace sim
