#pragma once

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <memory>
#include <string>

namespace sim {

// One message the client sent to the QoS engine, decoded.
struct QosRecord
{
    int connection = 0;
    int type = 0; // field 1; 0 when not even that could be read
    QString name; // "QosStartup", "QosLogMessage", ...
    // Required fields were missing: the record was read as far as it went.
    bool partial = false;
    // The fields that were set, by their schema names; a log record's "details" is its JSON
    // text, and "detailsObject" what that text holds.
    QJsonObject fields;
};

// A QoS record as the chat, audio or video engine emits one (type 9001): channel 2, event 9001,
// the channel's name in its text and details; `truncated` keeps only fields 1 and 2.
std::string engineQosLogRecord(const QString& channel, bool truncated);

// Reads one QoS message as the engine would.
QosRecord decodeQosRecord(int connection, const std::string& payload);

class QosRecordsPrivate;

// Every QoS message in arrival order. Thread-safe: the relay thread writes, tests read.
class QosRecords
{
public:
    QosRecords();
    ~QosRecords();
    QosRecords(const QosRecords&) = delete;
    QosRecords& operator=(const QosRecords&) = delete;

    void add(const QosRecord& record);
    QVector<QosRecord> all() const;
    // How many of `type` came on `connection` so far.
    int count(int connection, int type) const;
    // Blocks until a log record (type 1 or 9001) with this summary text arrived, or the time
    // ran out. Never on the relay's thread.
    bool waitForLogRecord(const QString& text, int timeoutMs) const;
    void clear();

private:
    std::unique_ptr<QosRecordsPrivate> d;
};

} // namespace sim

namespace httplib {
class Server;
}

namespace sim {

// GET /sim/qos/records: every QoS message so far, decoded, as a JSON array.
void installQosRecordRoute(httplib::Server& server, QosRecords& records);

} // namespace sim
