/*
 * Turns the web service's JSON text into report results, for sending a report and for asking
 * whether one was made before. ReportServiceImpl packs its arguments into a Request, the free
 * functions choose the web call and the parser, and startReportCall joins the two in one reply.
 * The answer's status decides first; the error code counts only when the status is not "ok".
 */
#include "data/report/ReportResults.h"

#include "core/Core.h"
#include "core/web/WebServices.h"
#include "duzi/base/Reply.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace brevont::data::report {

namespace {

// Text that is not a JSON object gives an empty object, which the parsers then treat as an error
// with code 0.
QJsonObject reportAnswerObject(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

bool reportAnswerIsOk(const QJsonObject& answer)
{
    return answer.value(QStringLiteral("status")).toString() == QLatin1String("ok");
}

// The error's code; its message goes into the result.
int reportErrorCode(const QJsonObject& answer, Result* result)
{
    const QJsonObject error = answer.value(QStringLiteral("error")).toObject();
    result->message = error.value(QStringLiteral("message")).toString();
    return error.value(QStringLiteral("code")).toInt();
}

using ReportCall = std::function<duzi::base::Reply<QString>*(core::web::WebServices&)>;
using ReportParser = Result (*)(const QString&);

// Hands back a reply in every case, so callers need no null check; the result arrives through it
// later.
duzi::base::Reply<Result>* startReportCall(const ReportCall& call, ReportParser parse)
{
    auto* result = new duzi::base::Reply<Result>();
    const core::Core* services = core::Core::instance();
    core::web::WebServices* web = services ? services->webServices() : nullptr;
    duzi::base::Reply<QString>* answer = web ? call(*web) : nullptr;
    // Without the core, its web services or a started call, the reply finishes with no value set.
    if (!answer) {
        result->finishLater();
        return result;
    }
    answer->subscribe(result, [result, parse](duzi::base::Reply<QString>* text) {
        result->setValue(parse(text->value()));
        result->finishLater();
    });
    return result;
}

} // namespace

// For example, an error object with code 404 and message "gone" gives NotFound with "gone" as the
// message. An "ok" answer leaves the message untouched.
Result parseSendAnswer(const QString& text)
{
    Result result;
    const QJsonObject answer = reportAnswerObject(text);
    if (reportAnswerIsOk(answer)) {
        result.status = Status::Success;
        return result;
    }
    switch (reportErrorCode(answer, &result)) {
    case 400:
        result.status = Status::AlreadyReported;
        break;
    case 404:
        result.status = Status::NotFound;
        break;
    case 422:
        result.status = Status::Invalid;
        break;
    // Unlisted codes end here, and so does a missing or non-numeric one, which toInt turns into 0.
    default:
        result.status = Status::Failure;
        break;
    }
    return result;
}

// An earlier report shows up here as a flag in an "ok" answer, not as error 400 as it does when
// sending; a 400 here becomes Failure.
Result parseCheckAnswer(const QString& text)
{
    Result result;
    const QJsonObject answer = reportAnswerObject(text);
    const bool alreadyReported = answer.value(QStringLiteral("already_reported")).toBool();
    if (reportAnswerIsOk(answer)) {
        result.status = alreadyReported ? Status::AlreadyReported : Status::Success;
        return result;
    }
    // The call also fills in the message, so it is needed for each error, not just for 404.
    result.status = reportErrorCode(answer, &result) == 404 ? Status::NotFound : Status::Failure;
    return result;
}

// The check passes the room id alone; the request's other fields are not used.
duzi::base::Reply<Result>* checkRoomReported(const Request& request)
{
    return startReportCall(
        [request](core::web::WebServices& web) { return web.reportRoom(request.roomId); }, &parseCheckAnswer);
}

duzi::base::Reply<Result>* checkUserReported(const Request& request)
{
    return startReportCall(
        [request](core::web::WebServices& web) { return web.reportUser(request.userId); }, &parseCheckAnswer);
}

duzi::base::Reply<Result>* reportRoom(const Request& request)
{
    return startReportCall(
        [request](core::web::WebServices& web) {
            return web.reportRoomWithAttachment(
                request.roomId, request.reason, request.comments, request.fileName, request.image);
        },
        &parseSendAnswer);
}

duzi::base::Reply<Result>* reportUser(const Request& request)
{
    return startReportCall(
        [request](core::web::WebServices& web) {
            return web.reportUserWithAttachment(
                request.userId, request.reason, request.comments, request.fileName, request.image);
        },
        &parseSendAnswer);
}

duzi::base::Reply<Result>* ReportServiceImpl::checkUser(int userId)
{
    Request request;
    request.userId = userId;
    return checkUserReported(request);
}

duzi::base::Reply<Result>* ReportServiceImpl::checkRoom(const domain::RoomId& roomId)
{
    Request request;
    request.roomId = roomId;
    return checkRoomReported(request);
}

duzi::base::Reply<Result>* ReportServiceImpl::sendUserReport(int userId, const QString& reason,
    const QString& comments, const QString& fileName, const QByteArray& jpeg)
{
    // The values are matched to Request's fields by position, so a change to the field order there
    // must be repeated here. The room id stays default.
    return reportUser(Request { userId, {}, reason, comments, fileName, jpeg });
}

duzi::base::Reply<Result>* ReportServiceImpl::sendRoomReport(const domain::RoomId& roomId, const QString& reason,
    const QString& comments, const QString& fileName, const QByteArray& jpeg)
{
    return reportRoom(Request { 0, roomId, reason, comments, fileName, jpeg });
}

} // namespace brevont::data::report
