#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>

namespace httplib {
class Server;
}

namespace sim {

class Recorder;

// The fixture values the client's configuration names for the attribution service.
struct AttributionFixture
{
    static QString appId() { return QStringLiteral("com.brevont.sim"); }
    // 22 letters and digits, as the service's keys are; a fixture, not a secret.
    static QString devKey() { return QStringLiteral("SimDevKey0123456789abc"); }
    static QString templateId() { return QStringLiteral("sImL"); }
    static QString shortLinkToken() { return QStringLiteral("00000000-5150-4e4b-8000-000000000001"); }
};

struct AttributionRequest
{
    QString kind; // "first_open", "session", "inapp", "shortlink", "wrap", "onelink"
    QString path;
    QString query; // as received, still encoded
    QByteArray body;
    QString authorization;
    QString userAgent;
    int status = 0;
};

// The attribution service and the product's link wrapper:
//   POST /v1.0/c2s/{first_open|session|inapp}/app/nativepc/{appId}: the "Authorization" header
//     must be the lower-case hex HMAC-SHA256 of the exact body with the fixture key (a violation
//     otherwise); answers 202 or the status "attribution-status" set;
//   POST /shortlink/v1/{templateId}: "authorization" must be the fixture token; answers
//     BASE/s/<n>, or what "attribution-shortlink junk|fail" set;
//   POST /v1/create?access_token=T: {"url": ...} wrapped as BASE/l/<n> when T is an issued
//     history token, else {"result":"error"};
//   GET /onelink/{templateId}: the page a long link opens.
class AttributionService
{
public:
    AttributionService(Recorder& recorder, std::function<QString()> baseUrl,
        std::function<bool(const QString& token)> historyTokenIssued);
    void installRoutes(httplib::Server& server);
    // "attribution-status CODE".
    bool setEventStatus(int status);
    // "attribution-shortlink ok|junk|fail".
    bool setShortLinkMode(const QString& mode);
    QVector<AttributionRequest> requests() const;

private:
    void record(AttributionRequest request);

    Recorder& recorder_;
    std::function<QString()> baseUrl_;
    std::function<bool(const QString&)> historyTokenIssued_;
    std::atomic<int> eventStatus_ { 202 };
    mutable std::mutex mutex_;
    QString shortLinkMode_ = QStringLiteral("ok");
    QVector<AttributionRequest> requests_;
    int links_ = 0;
};

} // namespace sim
