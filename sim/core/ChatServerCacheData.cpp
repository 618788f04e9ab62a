// The service's small key-value records kept by the client: the `cache` word sends a write, read or
// erase command (215) to every signed-in session, and the confirmations (204) are checked against
// what each user's client was asked to keep.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QStringList>

namespace sim {

namespace {

const char* const cacheWordUsage = "error: cache write KEY DATA|read KEY|erase KEY|op5 KEY";

// A command with an operation the schema does not know (5): the required field travels as a raw
// varint the client cannot map, so the client can only log it.
std::string unknownCacheOperation(const QString& key)
{
    SvrUpdateCacheData command;
    command.set_type(Svr_UpdateCacheData);
    command.set_key(key.toStdString());
    std::string bytes = command.SerializePartialAsString();
    bytes += '\x10'; // field 2, varint
    bytes += '\x05';
    return bytes;
}

} // namespace

QString ChatServer::pushCacheDataControl(const QString& argument)
{
    const QString operation = argument.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const QString key = argument.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty);
    const QString data = argument.section(QLatin1Char(' '), 2, -1, QString::SectionSkipEmpty);
    const bool isWrite = operation == QLatin1String("write");
    const bool known = isWrite || operation == QLatin1String("read") || operation == QLatin1String("erase")
        || operation == QLatin1String("op5");
    if (!known || key.isEmpty() || (!isWrite && !data.isEmpty()))
        return QString::fromLatin1(cacheWordUsage);
    int told = 0;
    for (const auto& [c, s] : d->sessions) {
        if (!s.signedIn)
            continue;
        ++told;
        if (operation == QLatin1String("op5")) {
            d->deliver(c, unknownCacheOperation(key));
            continue;
        }
        SvrUpdateCacheData command;
        command.set_key(key.toStdString());
        if (isWrite) {
            command.set_operation(SvrUpdateCacheData_CacheOperation_Write);
            command.set_data(data.toStdString());
            d->cacheWritesSent[s.uid].insert(key, data);
        } else if (operation == QLatin1String("read")) {
            command.set_operation(SvrUpdateCacheData_CacheOperation_Read);
        } else {
            command.set_operation(SvrUpdateCacheData_CacheOperation_Erase);
            // Whatever was kept is gone once the client has the command.
            d->cacheWritesSent[s.uid].remove(key);
            d->cacheKept[s.uid].remove(key);
        }
        d->emitEvent(c, command, Svr_UpdateCacheData);
    }
    return QStringLiteral("cache %1 %2 sent to %3 session(s)").arg(operation, key).arg(told);
}

bool ChatServerPrivate::onCacheDataRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m)
{
    if (type != Cli_UpdateCacheData)
        return false;
    const auto& r = static_cast<const CliUpdateCacheData&>(m);
    const QString key = QString::fromStdString(r.key());
    const QString data = QString::fromStdString(r.data());
    switch (r.operation()) {
    case Write: {
        record(c, type, QStringLiteral("write %1").arg(key));
        // A confirmation nobody asked for keeps nothing.
        auto& sent = cacheWritesSent[s.uid];
        if (sent.contains(key))
            cacheKept[s.uid].insert(key, sent.take(key));
        break;
    }
    case Read: {
        record(c, type, QStringLiteral("read %1 = %2").arg(key, data));
        const auto& kept = cacheKept[s.uid];
        if (!kept.contains(key))
            violation(ViolationKind::CacheDataContract, c, type,
                QStringLiteral("read of %1 answered, never written").arg(key));
        else if (kept.value(key) != data)
            violation(ViolationKind::CacheDataContract, c, type,
                QStringLiteral("read of %1 answered \"%2\", written \"%3\"").arg(key, data, kept.value(key)));
        break;
    }
    case Erase:
        record(c, type, QStringLiteral("erase %1").arg(key));
        break;
    }
    return true;
}

} // namespace sim
