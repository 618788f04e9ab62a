/*
 * Turns raw QoS payloads into records with JSON fields, stores such records and serves them over
 * HTTP. decodeQosRecord reads the type first, then parses the same bytes again as the message of
 * that type. Threads share the stored list under one mutex, and add wakes those blocked in
 * waitForLogRecord. engineQosLogRecord goes the other way and builds a log payload.
 */
#include "sim/core/QosRecords.h"

#include "QosLogMessage.pb.h"
#include "QosMessages.pb.h"

#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace sim {

namespace {

QString fromUtf8(const std::string& s)
{
    return QString::fromStdString(s);
}

// Parses as far as the bytes go; `partial` tells when required fields were missing.
template <typename Message> bool readQosMessage(Message& m, const std::string& payload)
{
    // Accepts a message without its required fields and keeps what it could read, so callers can
    // still list those fields. The result is false for broken bytes as well as for a missing
    // required field.
    const bool read = m.ParsePartialFromString(payload);
    return read && m.IsInitialized();
}

// The first four fields are written even if the message lacks them, with their default values; the
// others appear only when set, so absent and zero stay distinct.
QJsonObject logRecordFields(const QosLogMessage& m)
{
    QJsonObject f;
    f.insert(QStringLiteral("category"), m.category());
    f.insert(QStringLiteral("event"), m.event());
    f.insert(QStringLiteral("severity"), m.severity());
    f.insert(QStringLiteral("value"), m.value());
    if (m.has_param())
        f.insert(QStringLiteral("param"), m.param());
    if (m.has_text())
        f.insert(QStringLiteral("text"), fromUtf8(m.text()));
    if (m.has_room_id())
        f.insert(QStringLiteral("room_id"), m.room_id());
    if (m.has_server_host())
        f.insert(QStringLiteral("server_host"), fromUtf8(m.server_host()));
    if (m.has_server_port())
        f.insert(QStringLiteral("server_port"), m.server_port());
    if (m.has_flag())
        f.insert(QStringLiteral("flag"), m.flag());
    if (m.has_extra_text())
        f.insert(QStringLiteral("extra_text"), fromUtf8(m.extra_text()));
    if (m.has_details()) {
        f.insert(QStringLiteral("details"), fromUtf8(m.details()));
        // Details that are not a JSON object give an empty object here; the text above keeps them
        // as sent.
        f.insert(QStringLiteral("detailsObject"),
            QJsonDocument::fromJson(QByteArray::fromStdString(m.details())).object());
    }
    return f;
}

} // namespace

std::string engineQosLogRecord(const QString& channel, bool truncated)
{
    QosLogMessage m;
    m.set_type(QosMsgType_QosLogMessage);
    // "chat" gives 3, "audio" 1 and any other channel 2.
    m.set_category(channel == QLatin1String("chat") ? 3 : channel == QLatin1String("audio") ? 1 : 2);
    // Only type and category are set so far; the Partial variant serializes without checking for
    // required fields.
    if (truncated)
        return m.SerializePartialAsString();
    m.set_event(9001);
    m.set_severity(8);
    m.set_value(32);
    m.set_text(QStringLiteral("engine log %1").arg(channel).toStdString());
    m.set_flag(true);
    m.set_details(QJsonDocument(QJsonObject { { QStringLiteral("engine"), channel } })
                      .toJson(QJsonDocument::Compact)
                      .toStdString());
    return m.SerializeAsString();
}

QosRecord decodeQosRecord(int connection, const std::string& payload)
{
    QosRecord r;
    r.connection = connection;
    QosMsg header;
    // Only the type matters here; fields that QosMsg does not know do not make the parse fail. A
    // payload without a type ends here, with no fields.
    if (!header.ParsePartialFromString(payload) || !header.has_type()) {
        r.partial = true;
        r.name = QStringLiteral("unreadable");
        return r;
    }
    r.type = int(header.type());
    // A reference, so what the cases insert lands in the record itself.
    QJsonObject& f = r.fields;
    switch (r.type) {
    case QosMsgType_LogMessage:
    // Both types share one message class and one name; r.type still tells them apart.
    case QosMsgType_QosLogMessage: {
        QosLogMessage m;
        r.partial = !readQosMessage(m, payload);
        r.name = QStringLiteral("QosLogMessage");
        f = logRecordFields(m);
        break;
    }
    case QosMsgType_Startup: {
        QosStartup m;
        r.partial = !readQosMessage(m, payload);
        r.name = QStringLiteral("QosStartup");
        // Here and in the cases below a field is listed only when present, so a partial message
        // shows just what arrived.
        if (m.has_user_id())
            f.insert(QStringLiteral("user_id"), m.user_id());
        if (m.has_url())
            f.insert(QStringLiteral("url"), fromUtf8(m.url()));
        if (m.has_app_version())
            f.insert(QStringLiteral("app_version"), fromUtf8(m.app_version()));
        if (m.has_app_id())
            f.insert(QStringLiteral("app_id"), m.app_id());
        if (m.has_os_version())
            f.insert(QStringLiteral("os_version"), fromUtf8(m.os_version()));
        if (m.has_os_name())
            f.insert(QStringLiteral("os_name"), fromUtf8(m.os_name()));
        if (m.has_connect_timeout())
            f.insert(QStringLiteral("connect_timeout"), int(m.connect_timeout()));
        if (m.has_user_info_text())
            f.insert(QStringLiteral("user_info_text"), fromUtf8(m.user_info_text()));
        if (m.has_user_info_value())
            f.insert(QStringLiteral("user_info_value"), m.user_info_value());
        break;
    }
    case QosMsgType_SetFilters: {
        QosFilters m;
        r.partial = !readQosMessage(m, payload);
        r.name = QStringLiteral("QosFilters");
        if (m.has_level())
            f.insert(QStringLiteral("level"), m.level());
        if (m.has_filter_4())
            f.insert(QStringLiteral("filter_4"), m.filter_4());
        break;
    }
    case QosMsgType_SetRetry: {
        QosRetry m;
        r.partial = !readQosMessage(m, payload);
        r.name = QStringLiteral("QosRetry");
        if (m.has_max_retries())
            f.insert(QStringLiteral("max_retries"), m.max_retries());
        break;
    }
    case QosMsgType_UpdateInfo: {
        QosUpdateInfo m;
        r.partial = !readQosMessage(m, payload);
        r.name = QStringLiteral("QosUpdateInfo");
        if (m.has_nickname())
            f.insert(QStringLiteral("nickname"), fromUtf8(m.nickname()));
        break;
    }
    case QosMsgType_SetCrashHandler: {
        QosCrashHandler m;
        r.partial = !readQosMessage(m, payload);
        r.name = QStringLiteral("QosCrashHandler");
        if (m.has_dump_dir())
            f.insert(QStringLiteral("dump_dir"), fromUtf8(m.dump_dir()));
        break;
    }
    case QosMsgType_DisableRestartAfterCrash: {
        QosDisableRestartAfterCrash m;
        r.partial = !readQosMessage(m, payload);
        r.name = QStringLiteral("QosDisableRestartAfterCrash");
        if (m.has_disable())
            f.insert(QStringLiteral("disable"), m.disable());
        break;
    }
    default:
        // The type number is kept, but there is no second parse and fields gets no entries.
        r.name = QStringLiteral("unknown");
        break;
    }
    return r;
}

class QosRecordsPrivate
{
public:
    // Guards records; a waiter on changed tests the list while holding it.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    QVector<QosRecord> records;
};

QosRecords::QosRecords()
    : d(std::make_unique<QosRecordsPrivate>())
{
}

// Defaulted here, where QosRecordsPrivate is complete, so that the owned object can be destroyed.
QosRecords::~QosRecords() = default;

void QosRecords::add(const QosRecord& record)
{
    {
        // The block ends before notify_all, so a woken waiter does not run into a mutex still held
        // here.
        std::lock_guard<std::mutex> lock(d->mutex);
        d->records.push_back(record);
    }
    d->changed.notify_all();
}

QVector<QosRecord> QosRecords::all() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A copy, so callers can walk it while other threads add records.
    return d->records;
}

int QosRecords::count(int connection, int type) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return int(std::count_if(d->records.begin(), d->records.end(),
        [&](const QosRecord& r) { return r.connection == connection && r.type == type; }));
}

bool QosRecords::waitForLogRecord(const QString& text, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    // The condition is tested before the first sleep, so a record added earlier returns true at
    // once. The mutex is released during the sleep, which lets add store a record. After the
    // timeout the condition is tested a last time and its result returned.
    return d->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::any_of(d->records.begin(), d->records.end(), [&](const QosRecord& r) {
            return (r.type == 1 || r.type == 9001) && r.fields.value(QStringLiteral("text")).toString() == text;
        });
    });
}

void QosRecords::clear()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Waiters are not woken, since a removal cannot make the awaited text appear.
    d->records.clear();
}

} // namespace sim

#include <httplib.h>

#include <QJsonArray>

namespace sim {

void installQosRecordRoute(httplib::Server& server, QosRecords& records)
{
    // The records object is captured by reference and must outlive the server's handlers. With
    // nothing stored the answer is [].
    server.Get("/sim/qos/records", [&records](const httplib::Request&, httplib::Response& res) {
        QJsonArray list;
        for (const QosRecord& r : records.all()) {
            list.append(QJsonObject { { QStringLiteral("connection"), r.connection },
                { QStringLiteral("type"), r.type }, { QStringLiteral("name"), r.name },
                { QStringLiteral("partial"), r.partial }, { QStringLiteral("fields"), r.fields } });
        }
        res.set_content(QJsonDocument(list).toJson(QJsonDocument::Compact).toStdString(), "application/json");
    });
}

} // namespace sim
