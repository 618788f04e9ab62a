/*
 * Plays an attribution service and a link wrapper over HTTP. A handler copies the request into a
 * record, checks it, picks the answer, and stores the record with the status it sent, so refused
 * requests appear in requests() too. Requests that break the protocol are also reported to the
 * recorder as violations. The setters change later answers while the server runs: the event status
 * is atomic, while the short-link mode, the link counter and the records share one mutex.
 */
#include "sim/core/AttributionService.h"

#include "sim/core/Recorder.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

namespace sim {

AttributionService::AttributionService(
    Recorder& recorder, std::function<QString()> baseUrl, std::function<bool(const QString&)> historyTokenIssued)
    : recorder_(recorder)
    , baseUrl_(std::move(baseUrl))
    , historyTokenIssued_(std::move(historyTokenIssued))
{
}

// Takes the mutex itself, and std::mutex is not recursive, so a handler must have released its own
// lock before calling this.
void AttributionService::record(AttributionRequest request)
{
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.append(std::move(request));
}

void AttributionService::installRoutes(httplib::Server& server)
{
    // The first group becomes the record's kind and the second is the app id, which is compared
    // below so that a wrong one is reported rather than just unmatched.
    server.Post(R"(/v1\.0/c2s/(first_open|session|inapp)/app/nativepc/([^/]+))",
        [this](const httplib::Request& req, httplib::Response& res) {
            AttributionRequest r;
            r.kind = QString::fromStdString(req.matches[1]);
            r.path = QString::fromStdString(req.path);
            r.body = QByteArray::fromStdString(req.body);
            r.authorization = QString::fromStdString(req.get_header_value("Authorization"));
            r.userAgent = QString::fromStdString(req.get_header_value("User-Agent"));
            // The HMAC is taken over the bytes as received, before any parsing, since re-written
            // JSON could differ from what the client signed. toHex() gives lower-case digits, so
            // an upper-case signature fails the comparison.
            const QByteArray expected = QMessageAuthenticationCode::hash(
                r.body, AttributionFixture::devKey().toUtf8(), QCryptographicHash::Sha256)
                                            .toHex();
            // Text that is not a JSON object gives an empty object here, which then fails the
            // checks below. QJsonObject keeps its keys sorted, so {"b":1,"a":2} would be
            // re-written as {"a":2,"b":1} and count as not compact, as would a space after a
            // colon.
            const QJsonObject body = QJsonDocument::fromJson(r.body).object();
            // The client writes the body compactly, keys in order: re-writing it must give the same bytes.
            const bool compact = QJsonDocument(body).toJson(QJsonDocument::Compact) == r.body;
            // Holds the first failed check, so a request adds at most one violation: app id, then
            // signature, then form. A missing "limit_ad_tracking" fails as well, because an
            // undefined value is not equal to false.
            QString problem;
            if (QString::fromStdString(req.matches[2]) != AttributionFixture::appId())
                problem = QStringLiteral("attribution event for an unknown app id");
            else if (r.authorization.toLatin1() != expected)
                problem = QStringLiteral("attribution event whose Authorization is not the HMAC of its body");
            else if (req.get_header_value("Content-Type") != "application/json" || !compact
                || body.value(QStringLiteral("request_id")).toString().size() != 36
                || body.value(QStringLiteral("device_model")).toString() != QLatin1String("Windows_32-bit")
                || body.value(QStringLiteral("limit_ad_tracking")) != QJsonValue(false)
                || body.value(QStringLiteral("device_ids")).toArray().size() != 1)
                problem = QStringLiteral("attribution event without its JSON form or members");
            if (!problem.isEmpty()) {
                recorder_.addViolation({ ViolationKind::BadRestRequest, 0, 0, problem });
                res.status = 401;
            } else {
                // Read for each request, so a status set while the server runs applies from the
                // next valid event.
                res.status = eventStatus_.load();
            }
            // Must come before the record is moved away on the next step.
            r.status = res.status;
            record(std::move(r));
        });

    server.Post(R"(/shortlink/v1/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        AttributionRequest r;
        r.kind = QStringLiteral("shortlink");
        r.path = QString::fromStdString(req.path);
        r.body = QByteArray::fromStdString(req.body);
        r.authorization = QString::fromStdString(req.get_header_value("authorization"));
        r.userAgent = QString::fromStdString(req.get_header_value("User-Agent"));
        const QJsonObject data = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("data")).toObject();
        // Starts false for a missing or empty "data", which the loop alone would let through.
        // {"a":"x","b":1} fails on the number.
        bool allText = !data.isEmpty();
        for (auto it = data.begin(); it != data.end(); ++it)
            allText = allText && it.value().isString();
        if (r.authorization != AttributionFixture::shortLinkToken() || !allText
            || QString::fromStdString(req.matches[1]) != AttributionFixture::templateId()) {
            recorder_.addViolation({ ViolationKind::BadRestRequest, 0, 0,
                QStringLiteral("short-link request without the token, the template or a data object of texts") });
            res.status = 401;
        } else {
            // Covers the mode and the counter, and ends with this block, before record() locks the
            // same mutex. baseUrl_ is called under the lock, so it must not call back into this
            // service.
            std::lock_guard<std::mutex> lock(mutex_);
            if (shortLinkMode_ == QLatin1String("fail")) {
                res.status = 500;
            } else if (shortLinkMode_ == QLatin1String("junk")) {
                res.status = 200;
                res.set_content("this is no link", "text/plain");
            } else {
                res.status = 200;
                // The counter is shared with the wrapped links: a short link /s/1 may be followed
                // by /l/2, so no number is given out twice.
                res.set_content(QStringLiteral("%1/s/%2").arg(baseUrl_()).arg(++links_).toStdString(), "text/plain");
            }
        }
        r.status = res.status;
        record(std::move(r));
    });

    server.Post("/v1/create", [this](const httplib::Request& req, httplib::Response& res) {
        AttributionRequest r;
        r.kind = QStringLiteral("wrap");
        r.path = QString::fromStdString(req.path);
        r.body = QByteArray::fromStdString(req.body);
        const QString token = QString::fromStdString(req.get_param_value("access_token"));
        r.query = QStringLiteral("access_token=") + token;
        const QString url = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("url")).toString();
        // Stays empty when the url is missing; the 400 answer then goes out without a body.
        QJsonObject answer;
        if (url.isEmpty()) {
            recorder_.addViolation(
                { ViolationKind::BadRestRequest, 0, 0, QStringLiteral("link wrapping without a url") });
            // An empty std::function would throw when called, so without a callback no token
            // counts as issued.
            res.status = 400;
        } else if (!historyTokenIssued_ || !historyTokenIssued_(token)) {
            // An empty or unknown token is the client's right to try: an error answer, not a violation.
            answer.insert(QStringLiteral("result"), QStringLiteral("error"));
            res.status = 200;
        } else {
            std::lock_guard<std::mutex> lock(mutex_);
            answer.insert(QStringLiteral("result"), QStringLiteral("ok"));
            answer.insert(QStringLiteral("url"), QStringLiteral("%1/l/%2").arg(baseUrl_()).arg(++links_));
            res.status = 200;
        }
        if (!answer.isEmpty())
            res.set_content(QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString(), "application/json");
        r.status = res.status;
        record(std::move(r));
    });

    server.Get(R"(/onelink/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        AttributionRequest r;
        r.kind = QStringLiteral("onelink");
        r.path = QString::fromStdString(req.path);
        // Rebuilt from the parsed parameters; the first pair gets no "&", so a=1 and b=2 become
        // "a=1&b=2".
        std::string query;
        for (const auto& [key, value] : req.params)
            query += (query.empty() ? "" : "&") + key + "=" + value;
        r.query = QString::fromStdString(query);
        res.status = 200;
        res.set_content("<html><body>Brevont</body></html>", "text/html");
        r.status = res.status;
        record(std::move(r));
    });
}

bool AttributionService::setEventStatus(int status)
{
    // 100 and 599 are accepted; 99 or 600 is refused and the status in use stays.
    if (status < 100 || status > 599)
        return false;
    eventStatus_ = status;
    return true;
}

bool AttributionService::setShortLinkMode(const QString& mode)
{
    if (mode != QLatin1String("ok") && mode != QLatin1String("junk") && mode != QLatin1String("fail"))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    shortLinkMode_ = mode;
    return true;
}

// Returns a copy made under the lock, so the caller can walk it while handlers go on appending.
QVector<AttributionRequest> AttributionService::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

} // namespace sim
