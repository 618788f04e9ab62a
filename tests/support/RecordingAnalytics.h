/*
 * Turns typed analytics calls into text that a test can compare as a list. The operations macro
 * generates one override per event; each passes its arguments through Line, which picks a text()
 * overload by type and joins the results, and add() appends the line to the log.
 */
#pragma once

#include "domain/analytics/Analytics.h"

#include <QStringList>

namespace testsupport {

// Writes each analytics event it receives as one line: "roomJoined(5,src 3)",
// "bouncedFromRoom(4,src 8,7)", "lastRoomClosed". Rooms are named by table id, else private id,
// else group id, then their join source.
class RecordingAnalytics : public brevont::domain::analytics::Analytics
{
public:
    // Only the sink's address is kept, so the caller's list must outlive the recorder. The prefix
    // tells recorders apart that share one sink.
    explicit RecordingAnalytics(QStringList* sink = nullptr, QString prefix = QString())
        : log(sink ? sink : &own)
        , prefix_(std::move(prefix))
    {
    }

    static int number(const brevont::domain::RoomId& id)
    {
        return id.hasTableId() ? id.tableId() : id.hasPrivateId() ? id.privateId() : id.groupId();
    }

// `arguments` arrives with its parentheses and so becomes the call on the temporary Line: an event
// `name` with (a, b) expands to add(Line { "name" } (a, b)).
#define BREVONT_ANALYTICS_RECORD(name, parameters, arguments)                                              \
    void name parameters override { add(Line { #name } arguments); }
    BREVONT_ANALYTICS_OPERATIONS(BREVONT_ANALYTICS_RECORD)
#undef BREVONT_ANALYTICS_RECORD

    QStringList* log;

private:
    static QString text(int v) { return QString::number(v); }
    // Without this overload a bool would promote to int and be logged as 1 or 0.
    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(const QString& v) { return v; }
    static QString text(brevont::domain::LoginType v) { return QString::number(static_cast<int>(v)); }
    static QString text(brevont::domain::LoginError v) { return QString::number(static_cast<int>(v)); }
    static QString text(AppLaunchSource v) { return QString::number(static_cast<int>(v)); }
    static QString text(const brevont::domain::RoomId& id) { return QString::number(number(id)); }
    static QString text(const brevont::domain::RoomInfoModel& r)
    {
        return QStringLiteral("%1,src %2").arg(number(r.id)).arg(r.joinSource);
    }
    static QString text(const QVector<QPair<int, QString>>& details)
    {
        QStringList parts;
        for (const auto& d : details)
            parts << QString::number(d.first) + QLatin1Char('=') + d.second;
        return QLatin1Char('{') + parts.join(QLatin1Char(' ')) + QLatin1Char('}');
    }

    // Line{"name"}(arguments...) gives "name" or "name(a,b)".
    struct Line
    {
        const char* name;
        template <typename... Arguments> QString operator()(const Arguments&... arguments) const
        {
            // Braces evaluate the pack from left to right, so the parts keep the argument order;
            // an event without arguments gives an empty list.
            const QStringList parts { text(arguments)... };
            const QString event = QString::fromLatin1(name);
            return parts.isEmpty() ? event : event + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
        }
    };

    void add(const QString& line) { *log << prefix_ + line; }

    QStringList own;
    QString prefix_;
};

} // namespace testsupport
