/*
 * Sends user searches through the gateway and matches the nameless answers to their replies by
 * position. Managers on the same gateway share one line, found through a map of weak pointers and
 * kept alive by the managers themselves. A search queues its reply and then sends the request;
 * each answer takes the oldest entry off the queue. Cancelling empties an entry but leaves it in
 * place, while a login or logout clears the whole queue.
 */
#include "core/managers/ZulSearchManager.h"

#include "domain/ServerGateway.h"
#include "duzi/base/Reply.h"

#include <QHash>
#include <QPointer>

#include <deque>

namespace core::managers {

namespace {

using SearchReply = duzi::base::Reply<QVector<ZulSearchManager::SearchResult>>;

// The line of searches sent on one gateway, oldest first.
class SearchLine : public QObject
{
public:
    struct Pending
    {
        const void* owner = nullptr;
        QPointer<SearchReply> reply; // null once cancelled: the slot still takes its answer
    };

    explicit SearchLine(brevont::domain::ServerGateway* gateway)
    {
        using G = brevont::domain::ServerGateway;
        connect(gateway, &G::searchForUsersResultReceived, this,
            [this](const std::vector<
                std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>>& results) {
                onAnswer(results);
            });
        // No answer outlives its connection.
        connect(gateway, &G::loginStarted, this, [this] { failAll(); });
        connect(gateway, &G::logoutStarted, this, [this] { failAll(); });
    }

    void onAnswer(
        const std::vector<std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>>&
            results)
    {
        if (pending.empty())
            return;
        // The entry leaves the queue even when its reply is gone. With searches A and B pending
        // and A cancelled, the first answer uses up A's entry and is dropped, and the second
        // reaches B.
        const Pending front = pending.front();
        pending.pop_front();
        if (!front.reply)
            return;
        QVector<ZulSearchManager::SearchResult> hits;
        hits.reserve(int(results.size()));
        for (const auto& [nickname, userId, status] : results)
            hits.append({ userId, nickname, status });
        front.reply->setValue(hits);
        front.reply->finishLater();
    }

    void failAll()
    {
        for (const Pending& entry : pending) {
            if (entry.reply)
                entry.reply->finishLater();
        }
        pending.clear();
    }

    std::deque<Pending> pending;
};

QHash<brevont::domain::ServerGateway*, std::weak_ptr<SearchLine>>& searchLines()
{
    static QHash<brevont::domain::ServerGateway*, std::weak_ptr<SearchLine>> lines;
    return lines;
}

std::shared_ptr<SearchLine> searchLineFor(brevont::domain::ServerGateway* gateway)
{
    if (!gateway)
        return nullptr;
    if (auto line = searchLines().value(gateway).lock())
        return line;
    // The map holds no line alive. When the last manager lets go, the deleter also takes out the
    // map entry.
    auto line = std::shared_ptr<SearchLine>(new SearchLine(gateway), [gateway](SearchLine* dead) {
        searchLines().remove(gateway);
        delete dead;
    });
    searchLines().insert(gateway, line);
    return line;
}

} // namespace

class ZulSearchManagerPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    // Declared after the gateway, so it is released first and the line's map key goes while the
    // gateway still exists.
    std::shared_ptr<SearchLine> line;
};

ZulSearchManager::ZulSearchManager(std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : d(std::make_unique<ZulSearchManagerPrivate>())
{
    d->gateway = std::move(gateway);
    d->line = searchLineFor(d->gateway.get());
}

ZulSearchManager::~ZulSearchManager()
{
    cancelAll();
}

duzi::base::Reply<QVector<ZulSearchManager::SearchResult>>* ZulSearchManager::search(const QString& text)
{
    auto* reply = new SearchReply();
    if (!d->line) {
        reply->finishLater();
        return reply;
    }
    // Queued before the request goes out, so even an answer delivered during the call finds its
    // entry.
    d->line->pending.push_back({ this, reply });
    d->gateway->searchForUser(text);
    return reply;
}

void ZulSearchManager::cancelAll()
{
    if (!d->line)
        return;
    // The line is shared, so entries of other managers are left alone.
    for (SearchLine::Pending& entry : d->line->pending) {
        if (entry.owner == this && entry.reply) {
            entry.reply->finishLater();
            entry.reply = nullptr;
        }
    }
}

} // namespace core::managers
