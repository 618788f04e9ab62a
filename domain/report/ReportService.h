#pragma once

#include "domain/RoomId.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain::report {

enum class Status : int {
    Success = 0,
    NotFound = 1,
    AlreadyReported = 2,
    Invalid = 3,
    Failure = 4,
};

struct Result
{
    Status status = Status::Failure;
    // The service's error message; empty on success.
    QString message;
};

// The abuse-report service as the report flow sees it: a check whether the subject may be
// reported, then the report itself. Each reply completes on a later turn with the answer; a reply
// without a value counts as a failure without a message.
class ReportService
{
public:
    virtual ~ReportService() = default;

    virtual duzi::base::Reply<Result>* checkUser(int userId) = 0;
    virtual duzi::base::Reply<Result>* checkRoom(const RoomId& roomId) = 0;
    virtual duzi::base::Reply<Result>* sendUserReport(int userId, const QString& reason, const QString& comments,
        const QString& fileName, const QByteArray& jpeg)
        = 0;
    virtual duzi::base::Reply<Result>* sendRoomReport(const RoomId& roomId, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& jpeg)
        = 0;
};

} // namespace brevont::domain::report

Q_DECLARE_METATYPE(brevont::domain::report::Result)
