#include "platform/url/SimulatedBrowser.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// The simulated service's browser route: answers each visit with a deep link naming the page.
class FakeVisitRoute
{
public:
    FakeVisitRoute()
    {
        server_.Post(
            "/sim/browser/visit", [this](const httplib::Request& request, httplib::Response& response) {
                const QString url = QJsonDocument::fromJson(QByteArray::fromStdString(request.body))
                                        .object()
                                        .value(QLatin1String("url"))
                                        .toString();
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    visited_ << url;
                }
                const QJsonObject answer { { QStringLiteral("deep_link"),
                    QStringLiteral("brevont://apple_redirect/?code=C&id_token=T") } };
                response.set_content(QJsonDocument(answer).toJson().toStdString(), "application/json");
            });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~FakeVisitRoute()
    {
        while (!server_.is_running())
            std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
    QStringList visited() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return visited_;
    }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    QStringList visited_;
};

TEST(SimulatedBrowser, ServicePagesAreVisitedByTheServiceAndTheirDeepLinkHandedOn)
{
    FakeVisitRoute service;
    QList<QUrl> links;
    {
        brevont::platform::SimulatedBrowser browser(
            service.base(), [&links](const QUrl& link) { links << link; });
        QUrl page = service.base();
        page.setPath(QStringLiteral("/oauth/apple/authorize"));
        page.setQuery(QStringLiteral("state=S&nonce=N"));
        QDesktopServices::openUrl(QUrl(QStringLiteral("https://elsewhere.example.test/page")));
        QDesktopServices::openUrl(page);
        ASSERT_TRUE(QTest::qWaitFor([&links] { return !links.isEmpty(); }, 5000));
        EXPECT_EQ(links.first(), QUrl(QStringLiteral("brevont://apple_redirect/?code=C&id_token=T")));
        EXPECT_EQ(service.visited(), QStringList { page.toString(QUrl::FullyEncoded) });
    }
    // Gone: the desktop's handler is back, nothing reaches the service.
    QDesktopServices::openUrl(service.base());
    QTest::qWait(100); // nothing may reach the service: only a wait shows that
    EXPECT_EQ(service.visited().size(), 1);
}

} // namespace
