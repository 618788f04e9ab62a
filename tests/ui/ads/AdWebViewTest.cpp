// The ad view's web view: present only while a user is signed in, made with the back end the
// configuration names, keeping its last address across sign-outs, and passing link clicks and
// failed loads on instead of following them.

#include "support/FakeWebEngine.h"
#include "support/ShellServices.h"
#include "ui/ads/ViewWidget.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

using ui::ads::ViewWidget;
using ui::widgets::web::WebView;

// Null is an expected answer here: the tests use it to tell whether the view has a web view at
// all.
WebView* adWebViewOf(const ViewWidget& view)
{
    return view.findChild<WebView*>();
}

QWidget* adRemoveButtonOf(const ViewWidget& view)
{
    return view.findChild<QWidget*>(QStringLiteral("Room_AdsRemoveButton"));
}

// Objects released with deleteLater live on until their deferred delete event is delivered. Asking
// for that event type by name delivers it without an event loop, so a test can look at the state
// both before and after the deletion.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AdWebViewTest, BackEndFollowsTheConfiguredType)
{
    const struct
    {
        const char* type; // null: key missing
        // The name is matched exactly, case included: "native" gives 12, while "Native", an empty
        // name and other names give 3, the same as a missing key.
        int flags;
    } rows[] = { { nullptr, 3 }, { "", 3 }, { "qwebengine", 3 }, { "native", 12 }, { "Native", 3 } };
    for (const auto& row : rows) {
        // A new engine for every row keeps the count of live back ends at one. It is declared
        // before the view so that it outlives the web view made from it.
        testsupport::FakeWebEngine engine;
        testsupport::ShellServices services;
        // The null row skips the bootstrap, so the key is really absent; the "" row sends the key
        // with an empty value.
        if (row.type)
            services.bootstrap(
                QJsonObject { { QStringLiteral("ads_web_view_type"), QLatin1String(row.type) } });
        // Must come before the view is built: this test covers a view that finds a user already
        // signed in, and the next test covers the other order.
        services.signIn();
        ViewWidget view(ViewWidget::Top, QStringLiteral("Room Widget top view"));
        WebView* web = adWebViewOf(view);
        ASSERT_NE(web, nullptr) << "made at once when signed in already";
        EXPECT_EQ(web->backendFlags(), row.flags) << (row.type ? row.type : "(missing)");
        EXPECT_EQ(web->objectName(), QStringLiteral("Ads view widget - Room Widget top view"));
        ASSERT_EQ(engine.alive().size(), 1);
        EXPECT_EQ(engine.alive().value(0)->linkDelegationPolicy, 1) << "links are reported, not followed";
        EXPECT_FALSE(engine.alive().value(0)->focusOnNavigation);
    }
}

TEST(AdWebViewTest, WebViewOnlyWhileSignedInAndLastAddressComesBack)
{
    testsupport::FakeWebEngine engine;
    testsupport::ShellServices services;
    ViewWidget view(ViewWidget::Right, QStringLiteral("IM Widget right view"));
    view.setAdSize(2);
    const QUrl ad(QStringLiteral("https://ads.test/page?kind=2"));
    view.setUrl(ad);
    view.show();
    EXPECT_EQ(adWebViewOf(view), nullptr) << "no user: the address is only kept";
    EXPECT_TRUE(engine.backends.isEmpty());

    services.signIn();
    ASSERT_NE(adWebViewOf(view), nullptr);
    ASSERT_EQ(engine.alive().size(), 1);
    // Compares the whole list, so a second load of the same address would fail as well as a
    // missing one.
    EXPECT_EQ(engine.alive().value(0)->loaded, QVector<QUrl>({ ad })) << "the first web view loads it";
    EXPECT_TRUE(adRemoveButtonOf(view)->isVisible());

    const struct
    {
        const char* what;
        // Both ways of losing the user must have the same effect, so they run through the same
        // checks in turn, each starting from the signed-in state that the previous round restored.
        std::function<void()> end;
    } endings[] = {
        { "connection lost", [&] { emit services.controller.connectionLost(); } },
        { "signed out", [&] { services.signOut(); } },
    };
    for (const auto& ending : endings) {
        ending.end();
        // Deletion may still be pending at this point, so the web view may either be gone or
        // merely hidden; what counts is that nothing is visible straight away.
        EXPECT_EQ(adWebViewOf(view) ? adWebViewOf(view)->isVisible() : false, false) << ending.what;
        EXPECT_FALSE(adRemoveButtonOf(view)->isVisible()) << ending.what;
        runDeferredDeletes();
        EXPECT_EQ(adWebViewOf(view), nullptr) << ending.what;
        EXPECT_TRUE(engine.alive().isEmpty()) << ending.what;
        // The address belongs to the view and not to the web view, which is why it survives the
        // deletion and can be loaded again.
        EXPECT_EQ(view.url(), ad) << ending.what;

        services.signIn();
        ASSERT_EQ(engine.alive().size(), 1) << ending.what;
        // The new sign-in makes a new back end, whose list starts empty; it therefore holds the
        // one address again and not a second copy.
        EXPECT_EQ(engine.alive().value(0)->loaded, QVector<QUrl>({ ad })) << ending.what;
        EXPECT_TRUE(adRemoveButtonOf(view)->isVisible()) << ending.what;
    }

    const QUrl next(QStringLiteral("https://ads.test/page?kind=3"));
    view.setUrl(next);
    EXPECT_EQ(engine.alive().value(0)->loaded.last(), next) << "signed in: a new address loads at once";
    view.hide();
}

TEST(AdWebViewTest, ClicksAndFailuresArePassedOnUntilTheViewGoes)
{
    testsupport::FakeWebEngine engine;
    testsupport::ShellServices services;
    services.signIn();
    ViewWidget view(ViewWidget::Top, QStringLiteral("Room Browser Widget top view"));
    QSignalSpy clicked(&view, &ViewWidget::advertClicked);
    QSignalSpy failed(&view, &ViewWidget::loadFailed);
    // Kept as a plain pointer so that the test can still drive the back end after the view has let
    // go of it. It is valid until the deferred deletes run.
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    view.setUrl(QUrl(QStringLiteral("https://ads.test/page?kind=1")));
    view.show();
    ASSERT_EQ(backend->loaded.size(), 1);

    backend->clickLink(QUrl(QStringLiteral("https://ads.test/x")));
    // Answers the load started by setUrl, so this one counts as a failure. The count stays at 1
    // after the later successful end.
    backend->finishLoad(false);
    // A navigation inside the page ends too: it is not the load asked for.
    backend->finishLoad(true);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://ads.test/x")));
    EXPECT_EQ(failed.count(), 1);

    // Starts a second load and leaves it open, so that the failure sent after sign-out would be
    // reported if the view were still listening.
    view.setUrl(QUrl(QStringLiteral("https://ads.test/page?kind=2")));
    services.signOut();
    backend->clickLink(QUrl(QStringLiteral("https://ads.test/late")));
    backend->finishLoad(false);
    EXPECT_EQ(clicked.count(), 1) << "a page let go reports nothing";
    EXPECT_EQ(failed.count(), 1);
    // Has to stay last: the calls on the back end above need it alive, and this deletes what the
    // sign-out released.
    runDeferredDeletes();
}

} // namespace
