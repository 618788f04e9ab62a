#pragma once

#include "domain/RoomId.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::data::report {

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

// What the report-abuse flow fills in.
struct Request
{
    int userId = 0;
    domain::RoomId roomId;
    QString reason;
    QString comments;
    QString fileName; // the screenshot's
    QByteArray image;
};

// Each starts the web-service call and returns a reply that completes with the parsed answer.
duzi::base::Reply<Result>* checkRoomReported(const Request& request);
duzi::base::Reply<Result>* checkUserReported(const Request& request);
duzi::base::Reply<Result>* reportRoom(const Request& request);
duzi::base::Reply<Result>* reportUser(const Request& request);

// The answer of a report and of a check for an earlier report.
Result parseSendAnswer(const QString& text);
Result parseCheckAnswer(const QString& text);

} // namespace brevont::data::report

Q_DECLARE_METATYPE(brevont::data::report::Result)
