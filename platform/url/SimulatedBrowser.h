#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace brevont::platform {

class SimulatedBrowserPrivate;

// Stands in for the desktop browser while the client runs against the simulated service: pages
// on the service's host are "visited" by the service itself (POST /sim/browser/visit), which follows
// the redirects, the ones to this client's local server included; a deep link at the end of the
// chain is handed to openDeepLink; a page the service marks as waiting for its user (the
// buy-credits page) is handed to showPage, which puts it on screen for the user to click through.
// Other pages are not opened. Installed for http and https while it lives.
class SimulatedBrowser : public QObject
{
    Q_OBJECT

public:
    SimulatedBrowser(const QUrl& serviceBaseUrl, std::function<void(const QUrl&)> openDeepLink,
        std::function<void(const QUrl&)> showPage = {}, QObject* parent = nullptr);
    ~SimulatedBrowser() override;

public slots:
    void open(const QUrl& url);

private:
    std::unique_ptr<SimulatedBrowserPrivate> d;
};

} // namespace brevont::platform
