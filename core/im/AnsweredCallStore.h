#pragma once

#include "domain/UserId.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace core::im {

// One call that was answered, as one side kept it when it ended.
struct AnsweredCall
{
    // Names the call once: two calls may start within one tick of the clock. Empty in files
    // written before calls had one.
    QString id;
    brevont::domain::UserId peer = 0;
    // The side that started the call: the peer or the own user.
    brevont::domain::UserId caller = 0;
    QDateTime start;
    // While the call is under way: the last moment it was known to be, kept so that a program
    // killed during the call still leaves it with about the length it had.
    QDateTime end;
    bool underWay = false;

    // Whole seconds from the answer to the end.
    int lengthSeconds() const;
    bool operator==(const AnsweredCall& other) const;
};

// The answered calls of the signed-in user, kept on this machine: the service keeps no record of
// them. One JSON file per own user id ("<folder>/<own id>/answered_calls.json"), replaced whole on
// each write, holding the newest calls with each peer. An unreadable file reads as empty.
class AnsweredCallStore
{
public:
    // Calls kept per peer; older ones go first.
    static constexpr int maxCallsPerPeer = 200;

    explicit AnsweredCallStore(QString folder);

    // False when the file could not be written; the old one then stays. A call kept under way is
    // replaced by the same call handed in again; an ended one stays as it was.
    bool add(brevont::domain::UserId own, const AnsweredCall& call);
    // Ends the calls kept under way but those named in `except`: their program ended without
    // ending them. They keep the last end they were given.
    bool endCallsUnderWay(brevont::domain::UserId own, const QStringList& except);
    // The calls with `peer`, oldest first.
    QVector<AnsweredCall> calls(brevont::domain::UserId own, brevont::domain::UserId peer) const;
    // Forgets the calls with `peer` that started before `before` or at it.
    bool forget(brevont::domain::UserId own, brevont::domain::UserId peer, const QDateTime& before);

    QString filePath(brevont::domain::UserId own) const;

private:
    QVector<AnsweredCall> read(brevont::domain::UserId own) const;
    bool write(brevont::domain::UserId own, const QVector<AnsweredCall>& calls) const;

    QString folder_;
    // The last file read or written, with the size and time it had then: each history page asks
    // for its calls, and the file changes only when a call ends or a history is cleared.
    struct Cached
    {
        brevont::domain::UserId own = 0;
        qint64 size = -1;
        qint64 modified = -1;
        QVector<AnsweredCall> calls;
    };
    mutable Cached cached_;
};

} // namespace core::im
