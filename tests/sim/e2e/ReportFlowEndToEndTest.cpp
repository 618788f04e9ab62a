// The report flow against the simulated service: the real controller and pages over the service's
// report routes, for every answer the service can be told to give, with its checks of what was sent.

#include "LoginKeyUrls.h"
#include "core/Core.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "data/report/ReportResults.h"
#include "diduda/FlatButton.h"
#include "domain/UrlProcessor.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "sim/core/World.h"
#include "support/sim/SimFixture.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/report/ErrorWidget.h"
#include "ui/report/ReportWidget.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/report/ThankYouWidget.h"
#include "ui/report/WidgetController.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// Drives the report pages as a user would, by clicking their buttons and typing, and compares both
// the page that ends the flow and the requests that the service recorded. Pages are found by type
// among the open layered widgets, since the controller does not hand them out. One test takes a
// single controller through a table of answers, setting the service's behaviour before each row
// and closing the last page after it. The other shows that a private room ends on the error page
// without a request.
template <typename Page> Page* reportFlowPage()
{
    for (ui::zez::LayeredWidget* layered : ui::zez::LayeredWidget::allLayeredWidgets()) {
        // A page that has been closed can still be in the list, so finished ones are passed over.
        // Otherwise a page of the previous row could be taken for the new one.
        if (auto* page = qobject_cast<Page*>(layered); page && !page->isFinished())
            return page;
    }
    return nullptr;
}

diduda::FlatButton* reportFlowButton(QWidget* page, const QString& text)
{
    // Searches nested children too and wants the exact text. Callers pass the result straight to
    // mouseClick, so their text has to match the button's label.
    for (auto* button : page->findChildren<diduda::FlatButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

class ReportFlowEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        const QString aliceKey = e2etest::worldLoginKey(sim().world(), QStringLiteral("alice"));
        // Without a key the report addresses would carry an empty `ek`, so the set-up stops here.
        ASSERT_FALSE(aliceKey.isEmpty());
        // The processor receives alice's key and "en", so the query of both addresses is filled in
        // as lang=en with her key in `ek`.
        router = e2etest::bootstrapRouter(sim().baseUrl(),
            QJsonObject { { "report_room_url", "[SERVICE_URL]/client/desktop/api/report/group?lang=[LANG]&ek=[LK]" },
                { "report_user_url", "[SERVICE_URL]/client/desktop/api/report/profile?lang=[LANG]&ek=[LK]" } },
            // Every other placeholder reads "en", the pages' language.
            std::make_shared<e2etest::LoginKeyUrlProcessor>(aliceKey, QStringLiteral("en")));
        core::Core::init();
        core::Core::Services services;
        // Core gets a bare pointer to the router, which the fixture owns. TearDown therefore
        // destroys Core before the router.
        services.router = router.get();
        services.webServices = std::make_shared<core::web::WebServices>(nullptr, router.get(), nullptr);
        services.reportService = std::make_shared<brevont::data::report::ReportServiceImpl>();
        core::Core::instance()->publish(services);
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        window->show();
    }

    void TearDown() override
    {
        // A test stopped by an assertion leaves its page open. Such pages are deleted while the
        // window they were opened over still exists.
        for (ui::zez::LayeredWidget* layered : ui::zez::LayeredWidget::allLayeredWidgets())
            delete layered;
        window.reset();
        core::Core::destroy();
        router.reset();
        SimFixture::TearDown();
    }

    // The report requests the service answered, as "GET group" or "POST group" with their query.
    QVector<sim::RecordedRequest> reportRequests() const
    {
        QVector<sim::RecordedRequest> found;
        // The accessor sim() is not const, hence the cast; the recorded requests are only read.
        for (const sim::RecordedRequest& request : const_cast<ReportFlowEndToEnd*>(this)->sim().recorder().requests()) {
            if (request.name.contains(QLatin1String("/client/desktop/api/report/")))
                found << request;
        }
        return found;
    }

    std::unique_ptr<core::Router> router;
    std::unique_ptr<QWidget> window;
};

TEST_F(ReportFlowEndToEnd, EveryAnswerOfTheServiceEndsOnItsPage)
{
    const QString generic = QStringLiteral(
        "It looks like something went wrong on our end when trying to report.\nTry again in a few moments.");
    const QString already = QStringLiteral("You have already reported this room and our team is reviewing it.");
    // The order of the first two rows matters. The first sends a real report on the room, so the
    // second, with the same normal check, is told that it has already been reported. The later
    // rows force their answers and do not depend on what was stored.
    struct Row
    {
        const char* check;
        const char* send; // nullptr: the flow ends after the check
        QString shown; // empty: thank-you page
    } rows[] = {
        { "normal", "normal", {} },
        { "normal", nullptr, already },
        { "already", nullptr, already },
        { "notfound", nullptr, "Room not found" },
        { "fail", nullptr, generic },
        { "empty", nullptr, generic },
        { "ok", "already", already },
        { "ok", "unprocessable", "Unprocessable" },
        { "ok", "notfound", "Room not found" },
        { "ok", "fail", generic },
        { "ok", "ok", {} },
    };
    ui::report::WidgetController controller(nullptr, false);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.check) + " " + (row.send ? row.send : "-"));
        ASSERT_TRUE(sim().control("report", QStringLiteral("check %1").arg(row.check)).startsWith("report"));
        // A row without a send step still sets "normal", so that the setting of an earlier row
        // does not carry over.
        ASSERT_TRUE(sim().control("report", QStringLiteral("send %1").arg(row.send ? row.send : "normal"))
                        .startsWith("report"));
        // The recorder keeps the requests of all rows. Cutting the list at this count leaves those
        // of the current row.
        const int before = reportRequests().size();
        controller.reportRoom(window.get(), QStringLiteral("Lounge"), core::rooms::Id::fromTableId(5001));
        if (row.send) {
            ui::report::ReportWidget* reasons = nullptr;
            // The condition assigns the page as it polls. The limit is long because the service
            // must answer the check before the reasons appear; the details page further down needs
            // no request and uses the default limit.
            QTRY_VERIFY_WITH_TIMEOUT((reasons = reportFlowPage<ui::report::ReportWidget>()), 15000);
            reasons->selectReason(6);
            QTest::mouseClick(reportFlowButton(reasons, "Next"), Qt::LeftButton);
            ui::report::TellMoreWidget* details = nullptr;
            QTRY_VERIFY((details = reportFlowPage<ui::report::TellMoreWidget>()));
            QTest::keyClicks(details->editor(), "Links to a shop, posted every minute!");
            QTest::mouseClick(reportFlowButton(details, "Submit"), Qt::LeftButton);
        }
        if (row.shown.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(reportFlowPage<ui::report::ThankYouWidget>(), 15000);
            // Closes the page, as accept() does for the error page, so that the next row starts
            // with nothing open.
            reportFlowPage<ui::report::ThankYouWidget>()->reject();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(reportFlowPage<ui::report::ErrorWidget>(), 15000);
            EXPECT_EQ(reportFlowPage<ui::report::ErrorWidget>()->text(), row.shown);
            reportFlowPage<ui::report::ErrorWidget>()->accept();
        }
        const QVector<sim::RecordedRequest> requests = reportRequests().mid(before);
        // A full flow makes two requests, the check and the report. A flow that ends after the
        // check makes one.
        ASSERT_EQ(requests.size(), row.send ? 2 : 1);
        EXPECT_TRUE(requests[0].name.startsWith("GET")) << requests[0].name.toStdString();
        if (row.send) {
            const QUrlQuery query(QUrl(requests[1].target).query());
            EXPECT_EQ(query.queryItemValue("id"), "5001");
            // Reason 6, chosen above, travels as its English text and not as a number.
            EXPECT_EQ(query.queryItemValue("reason", QUrl::FullyDecoded), "Spam or misleading");
            // The comma and the exclamation mark that were typed are missing from what is sent.
            EXPECT_EQ(query.queryItemValue("comments", QUrl::FullyDecoded), "Links to a shop posted every minute");
        }
        // Waits until no unfinished page of any type is left, before the next row looks for its
        // own.
        QTRY_VERIFY(!reportFlowPage<ui::zez::LayeredWidget>());
    }
}

TEST_F(ReportFlowEndToEnd, APrivateRoomAsksTheServiceNothing)
{
    ui::report::WidgetController controller(nullptr, false);
    controller.reportRoom(window.get(), QStringLiteral("Secret"), core::rooms::Id::fromPrivateId(7));
    QTRY_VERIFY(reportFlowPage<ui::report::ErrorWidget>());
    // Lets queued events run before the requests are counted, so that one started late is not
    // missed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(reportRequests().isEmpty());
}

} // namespace
