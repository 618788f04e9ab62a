#pragma once

#include <QMutex>
#include <QString>

#include <functional>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

// The advertising side: the ad configuration ("advert_config_url") in the mode a control word
// sets, and the ad pages it points at, which show their query and offer a web link and a click on
// the house-ad marker host.
class AdService
{
public:
    explicit AdService(std::function<QString()> baseUrl);

    void installRoutes(httplib::Server& server);
    // ok | fail | notjson | badformat | noadult | norotation | nourl | rotation0 | unreachable; what it did,
    // or an error starting with "error:".
    QString setMode(const QString& mode);
    QString mode() const;

    // The configuration document of a mode (empty for "fail").
    static QByteArray configDocument(const QString& mode, const QString& base);

private:
    std::function<QString()> baseUrl_;
    mutable QMutex mutex_;
    QString mode_ = QStringLiteral("ok");
};

} // namespace sim
