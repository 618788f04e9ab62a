#pragma once

#include "domain/UserId.h"
#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::managers {

class ZulSearchManagerPrivate;

// The chat service's user search. Answers name no request, so every searcher on one gateway
// shares one first-in, first-out line of outstanding searches: the nth answer is the nth search's.
class ZulSearchManager : public QObject
{
    Q_OBJECT

public:
    struct SearchResult
    {
        int userId = 0;
        QString nickname;
        brevont::domain::UserOnlineStatus status = brevont::domain::UserOnlineStatus::Offline;
    };

    explicit ZulSearchManager(std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~ZulSearchManager() override;

    // Completes later with the hits, or without a value when cancelled or the session ends.
    duzi::base::Reply<QVector<SearchResult>>* search(const QString& text);
    // Fails every pending search of this manager now; their answers are still awaited and dropped.
    void cancelAll();

private:
    std::unique_ptr<ZulSearchManagerPrivate> d;
};

} // namespace core::managers
