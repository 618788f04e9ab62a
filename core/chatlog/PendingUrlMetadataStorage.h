#pragma once

#include "domain/gateway/MessageIds.h"
#include "duzi/cache/ExpirationController.h"

#include <QObject>
#include <QString>

#include <memory>

namespace core::chatlog {

class PendingUrlMetadataStoragePrivate;

// Link-preview JSON that arrived before its message: at most 100 texts, each kept at least 10 s and
// dropped at the first expiry check after that.
class PendingUrlMetadataStorage : public QObject
{
    Q_OBJECT

public:
    // The clock and the check interval are there for tests.
    explicit PendingUrlMetadataStorage(
        duzi::cache::ExpirationController::Clock clock = {}, int checkIntervalMs = 40000);
    ~PendingUrlMetadataStorage() override;

    void add(brevont::domain::ServerMessageId messageId, const QString& json);
    bool contains(brevont::domain::ServerMessageId messageId) const;
    // Removes the value; call only after contains() said yes.
    QString take(brevont::domain::ServerMessageId messageId);

private:
    std::unique_ptr<PendingUrlMetadataStoragePrivate> d;
};

} // namespace core::chatlog
