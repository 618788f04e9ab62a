#pragma once

#include "domain/RoomId.h"
#include "domain/report/ReportService.h"

#include <QByteArray>
#include <QString>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::data::report {

using Status = domain::report::Status;
using Result = domain::report::Result;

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

// The report flow's service over the calls above.
class ReportServiceImpl : public domain::report::ReportService
{
public:
    duzi::base::Reply<Result>* checkUser(int userId) override;
    duzi::base::Reply<Result>* checkRoom(const domain::RoomId& roomId) override;
    duzi::base::Reply<Result>* sendUserReport(int userId, const QString& reason, const QString& comments,
        const QString& fileName, const QByteArray& jpeg) override;
    duzi::base::Reply<Result>* sendRoomReport(const domain::RoomId& roomId, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& jpeg) override;
};

} // namespace brevont::data::report
