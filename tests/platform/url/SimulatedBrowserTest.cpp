#include "platform/url/SimulatedBrowser.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/LogCapture.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// The simulated service's browser route: answers each visit with a deep link naming the page,
// or with what `answerOf` makes of the page.
class FakeVisitRoute
{
public:
    explicit FakeVisitRoute(std::function<QJsonObject(const QString& url)> answerOf = {})
        : answerOf_(std::move(answerOf))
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
                const QJsonObject answer = answerOf_ ? answerOf_(url)
                                                     : QJsonObject { { QStringLiteral("deep_link"),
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
    std::function<QJsonObject(const QString& url)> answerOf_;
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

// A page the service says waits for its user is shown, when it is a page of the service; any
// other address the answer names is not put on screen.
TEST(SimulatedBrowser, OnlyTheServicesOwnPagesAreShown)
{
    QString shownAnswer;
    FakeVisitRoute service([&shownAnswer](const QString&) {
        return QJsonObject { { QStringLiteral("status"), 200 }, { QStringLiteral("show"), shownAnswer } };
    });
    QList<QUrl> shown;
    brevont::platform::SimulatedBrowser browser(service.base(), nullptr, [&shown](const QUrl& page) { shown << page; });
    QUrl page = service.base();
    page.setPath(QStringLiteral("/pages/buy_credits_url"));
    const struct
    {
        QString answer;
        bool shows;
    } rows[] = {
        { page.toString(), true },
        { QStringLiteral("http://elsewhere.example.test/pages/buy_credits_url"), false },
        { QStringLiteral("file:///etc/passwd"), false },
        { QStringLiteral("http://127.0.0.1:1/pages/buy_credits_url"), false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer.toStdString());
        shownAnswer = row.answer;
        shown.clear();
        testsupport::LogCapture log;
        QDesktopServices::openUrl(page);
        if (row.shows) {
            ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 5000));
            EXPECT_EQ(shown, QList<QUrl> { page });
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&log] { return log.contains(QStringLiteral("Simulated browser: the visit ended with status")); }, 5000));
            EXPECT_TRUE(shown.isEmpty());
        }
    }
}

} // namespace
