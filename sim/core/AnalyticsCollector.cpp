/*
 * Receives analytics events over HTTP and checks their headers and fields. A malformed event is
 * reported to the recorder and answered with 400; a well-formed one is stored as its raw body and
 * answered with the status set by setStatus(). The mutex guards the event list, which events()
 * returns as a copy.
 */
#include "sim/core/AnalyticsCollector.h"

#include "sim/core/Recorder.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sim {

AnalyticsCollector::AnalyticsCollector(Recorder& recorder)
    : recorder_(recorder)
{
}

QString AnalyticsCollector::appKey()
{
    return QStringLiteral("5f0c6e0a-2b7d-4c1e-9a3f-0d4b8e6c1a72");
}

void AnalyticsCollector::installRoutes(httplib::Server& server)
{
    server.Post("/bq/v2/core", [this](const httplib::Request& request, httplib::Response& response) {
        const QByteArray body = QByteArray::fromStdString(request.body);
        // A body that is not a JSON object gives an empty one, which then fails the field checks.
        const QJsonObject event = QJsonDocument::fromJson(body).object();
        QString problem;
        // The first failed test names the problem. Content-Type must match exactly, so an added
        // charset is refused; the User-Agent needs only the right beginning. "Object" may be empty
        // but must be a string.
        if (request.get_header_value("Content-Type") != "application/json")
            problem = QStringLiteral("analytics event without Content-Type application/json");
        else if (request.get_header_value("User-Agent").rfind("Native PC/HTTP Client 1.0 (", 0) != 0)
            problem = QStringLiteral("analytics event without the client's User-Agent");
        else if (event.value(QStringLiteral("Category")).toString().isEmpty()
            || event.value(QStringLiteral("Action")).toString().isEmpty()
            || !event.value(QStringLiteral("Object")).isString()
            || event.value(QStringLiteral("_UserProperties")).toArray().size() != 1)
            problem = QStringLiteral("analytics event without Category, Object, Action or one _UserProperties");
        if (!problem.isEmpty()) {
            recorder_.addViolation({ ViolationKind::BadRestRequest, 0, 0, problem });
            response.status = 400;
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            events_.append(body);
        }
        // The event is already stored, so it is kept even when an error status is set.
        response.status = status_.load();
    });
}

bool AnalyticsCollector::setStatus(int status)
{
    // A value outside 100 to 599 leaves the current status in place.
    if (status < 100 || status > 599)
        return false;
    status_ = status;
    return true;
}

QVector<QByteArray> AnalyticsCollector::events() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

} // namespace sim
