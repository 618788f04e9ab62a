/*
 * Keeps answered calls in one JSON file per own user id and serves queries through a one-entry
 * cache of the last file read or written. A change goes read, alter the copy, write the whole list
 * back, so the cached list moves on only once the file is committed. The two JSON helpers define
 * the format, and lists are kept sorted by start, which both the trimming in add and the order of
 * results rely on. The cache counts only while the file's size and modification time still match
 * what was noted.
 */
#include "core/im/AnsweredCallStore.h"

#include "duzi/utils/SaveFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>
#include <limits>
#include <optional>

namespace core::im {

using brevont::domain::UserId;

namespace {

const char* const fileName = "answered_calls.json";
// read ignores a file with another number, so raising this drops the calls already stored unless
// read learns to accept the older layout too.
constexpr int formatVersion = 1;
// A file larger than every peer's full share is not ours.
constexpr qint64 largestFile = 16 * 1024 * 1024;

// Compares nothing but the start; the stable sorts that use it keep calls with equal starts in the
// order they already had.
bool startsEarlier(const AnsweredCall& a, const AnsweredCall& b)
{
    return a.start < b.start;
}

// A bad entry is dropped alone and the rest of the file still counts. A missing id reads as empty
// and a missing under_way as false, so older entries stay readable.
std::optional<AnsweredCall> callFromJson(const QJsonObject& json)
{
    AnsweredCall call;
    call.id = json.value(QLatin1String("id")).toString();
    call.peer = UserId(json.value(QLatin1String("peer")).toInt());
    call.caller = UserId(json.value(QLatin1String("caller")).toInt());
    const QJsonValue start = json.value(QLatin1String("start"));
    const QJsonValue end = json.value(QLatin1String("end"));
    // toInt gives 0 for a missing or non-numeric id, which the first two tests catch. The times
    // need isDouble instead, because 0 is a valid moment in 1970.
    if (call.peer <= 0 || call.caller <= 0 || !start.isDouble() || !end.isDouble())
        return std::nullopt;
    call.start = QDateTime::fromMSecsSinceEpoch(qint64(start.toDouble()), Qt::UTC);
    call.end = QDateTime::fromMSecsSinceEpoch(qint64(end.toDouble()), Qt::UTC);
    if (!call.start.isValid() || !call.end.isValid() || call.end < call.start)
        return std::nullopt;
    call.underWay = json.value(QLatin1String("under_way")).toBool();
    return call;
}

QJsonObject callToJson(const AnsweredCall& call)
{
    // JSON numbers are doubles, which hold whole milliseconds exactly up to 2^53, far beyond
    // present dates.
    QJsonObject json { { QStringLiteral("peer"), call.peer }, { QStringLiteral("caller"), call.caller },
        { QStringLiteral("start"), double(call.start.toMSecsSinceEpoch()) },
        { QStringLiteral("end"), double(call.end.toMSecsSinceEpoch()) } };
    if (!call.id.isEmpty())
        json.insert(QStringLiteral("id"), call.id);
    if (call.underWay)
        json.insert(QStringLiteral("under_way"), true);
    return json;
}

// The same call handed in again: by its id; a call kept without one, by its peer and start.
bool sameCall(const AnsweredCall& a, const AnsweredCall& b)
{
    // Ids decide only when both calls have one. If either lacks it, peer and start decide, so an
    // entry from an older file can still match a call handed in with an id.
    if (!a.id.isEmpty() && !b.id.isEmpty())
        return a.id == b.id;
    return a.peer == b.peer && a.start == b.start;
}

} // namespace

int AnsweredCall::lengthSeconds() const
{
    // Part seconds are cut off: from 10.000 s to 12.900 s gives 2. Invalid or reversed times give
    // 0, and a span too long for int is held at its maximum.
    if (!start.isValid() || !end.isValid() || end < start)
        return 0;
    return int(std::min<qint64>(start.secsTo(end), std::numeric_limits<int>::max()));
}

bool AnsweredCall::operator==(const AnsweredCall& other) const
{
    return id == other.id && peer == other.peer && caller == other.caller && start == other.start
        && end == other.end && underWay == other.underWay;
}

AnsweredCallStore::AnsweredCallStore(QString folder)
    : folder_(std::move(folder))
{
}

QString AnsweredCallStore::filePath(UserId own) const
{
    return QDir(folder_).filePath(QString::number(own) + QLatin1Char('/') + QLatin1String(fileName));
}

QVector<AnsweredCall> AnsweredCallStore::read(UserId own) const
{
    QVector<AnsweredCall> calls;
    if (own <= 0 || folder_.isEmpty())
        return calls;
    QFile file(filePath(own));
    if (!file.exists())
        return calls;
    const QFileInfo info(file);
    const qint64 modified = info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    // The initial cache has own 0 and size -1. It can't match, since ids of 0 or less were turned
    // away above.
    if (cached_.own == own && cached_.size == info.size() && cached_.modified == modified)
        return cached_.calls;
    if (file.size() > largestFile || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[Answered calls] Cannot read" << file.fileName();
        return calls;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    const QJsonObject root = document.object();
    // A missing version reads as 0 and is refused like any other mismatch.
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QLatin1String("version")).toInt() != formatVersion) {
        qWarning().noquote() << "[Answered calls] Ignored an unreadable file:" << file.fileName();
        return calls;
    }
    for (const QJsonValue& entry : root.value(QLatin1String("calls")).toArray()) {
        if (const std::optional<AnsweredCall> call = callFromJson(entry.toObject()))
            calls.append(*call);
    }
    std::stable_sort(calls.begin(), calls.end(), startsEarlier);
    cached_ = { own, info.size(), modified, calls };
    return calls;
}

bool AnsweredCallStore::write(UserId own, const QVector<AnsweredCall>& calls) const
{
    const QString path = filePath(own);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QJsonArray entries;
    for (const AnsweredCall& call : calls)
        entries.append(callToJson(call));
    const QJsonObject root { { QStringLiteral("version"), formatVersion },
        { QStringLiteral("calls"), entries } };
    // Written aside and renamed: a crash or a full disk keeps the previous file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "[Answered calls] Cannot write" << path;
        return false;
    }
    // Whom the user talked to, and when, is the user's own business.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    // On failure cached_ is left alone and goes on describing the previous file, which is still in
    // place.
    if (!duzi::utils::commitWhole(file)) {
        qWarning().noquote() << "[Answered calls] Cannot write" << path;
        return false;
    }
    // What was just written is what the file holds: two writes within one tick of the file system's
    // clock may leave it with the same size and time, and the next read must not take the older.
    const QFileInfo written(path);
    cached_ = { own, written.size(), written.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(),
        calls };
    return true;
}

bool AnsweredCallStore::add(UserId own, const AnsweredCall& call)
{
    if (own <= 0 || folder_.isEmpty() || call.peer <= 0 || !call.start.isValid() || !call.end.isValid())
        return false;
    QVector<AnsweredCall> calls = read(own);
    AnsweredCall added = call;
    added.start = call.start.toUTC();
    // An end before the start is raised to the start, giving a length of 0. Stored as it came,
    // callFromJson would drop the entry on the next read.
    added.end = std::max(call.end, call.start).toUTC();
    // The same call handed in twice is kept once; one kept under way takes its newer state.
    const auto kept = std::find_if(
        calls.begin(), calls.end(), [&added](const AnsweredCall& call) { return sameCall(call, added); });
    // True here means the call is already kept; nothing is written.
    if (kept != calls.end() && !kept->underWay)
        return true;
    if (kept != calls.end())
        calls.erase(kept);
    calls.append(added);
    std::stable_sort(calls.begin(), calls.end(), startsEarlier);
    // Newest first from the end: the oldest calls with the peer beyond the bound go.
    int withPeer = 0;
    // With 201 calls of this peer, the walk from the newest counts to 201 at the oldest and
    // removes just that one. Going down also means a removal shifts only entries already visited.
    // Calls with other peers are not counted.
    for (int i = calls.size() - 1; i >= 0; --i) {
        if (calls.at(i).peer != call.peer)
            continue;
        if (++withPeer > maxCallsPerPeer)
            calls.remove(i);
    }
    return write(own, calls);
}

QVector<AnsweredCall> AnsweredCallStore::calls(UserId own, UserId peer) const
{
    QVector<AnsweredCall> withPeer;
    // The order comes from read, so no sorting is needed here.
    for (const AnsweredCall& call : read(own)) {
        if (call.peer == peer)
            withPeer.append(call);
    }
    return withPeer;
}

bool AnsweredCallStore::endCallsUnderWay(UserId own, const QStringList& except)
{
    QVector<AnsweredCall> calls = read(own);
    bool changed = false;
    for (AnsweredCall& call : calls) {
        // A call without an id cannot be named in the exceptions, so it is ended in any case.
        if (call.underWay && (call.id.isEmpty() || !except.contains(call.id))) {
            call.underWay = false;
            changed = true;
        }
    }
    // With nothing to end, the file is not touched and the result is true.
    return !changed || write(own, calls);
}

bool AnsweredCallStore::forget(UserId own, UserId peer, const QDateTime& before)
{
    QVector<AnsweredCall> calls = read(own);
    const int count = calls.size();
    // Whether a call is under way plays no part: one that started by the given moment goes as
    // well.
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                    [&](const AnsweredCall& call) { return call.peer == peer && call.start <= before; }),
        calls.end());
    if (calls.size() == count)
        return true;
    return write(own, calls);
}

} // namespace core::im
