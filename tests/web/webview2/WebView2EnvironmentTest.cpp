// The shared WebView2 environment over the scripted runtime: when the runtime counts as installed
// and ready, the folder and arguments it starts with, and how long it lives.

#include "tests/web/webview2/WebView2Fixture.h"

#include "support/LogCapture.h"
#include "ui/web/WebView.h"

#include "core/network/SchemesWin.h"

#include <QSignalSpy>

namespace {

using ui::widgets::web::WebView;
using ui::widgets::web::WebViewImplWinStaticObject;
namespace wv2 = brevont::platform::webview2;

// The holder asks for the folder and the user through functions each time it needs them. The user
// id is read through the pointer, so a test can sign in or switch users by assigning to its
// variable, which must outlive the holder.
WebViewImplWinStaticObject::Services environmentServices(int* uid)
{
    return { [] { return QStringLiteral("/data/cookies/"); }, [uid] { return *uid; } };
}

TEST(WebView2EnvironmentTest, WithoutARuntimeEveryViewKeepsQtWebEngine)
{
    // The tests below put a runtime in place by constructing a ScriptedRuntime. This one must find
    // none.
    ASSERT_EQ(wv2::installedRuntime(), nullptr);
    EXPECT_FALSE(ui::widgets::web::isWebView2RuntimeAvailable());
    EXPECT_FALSE(ui::widgets::web::isWebView2Ready());
    WebView::initializeWebView2();
    EXPECT_EQ(WebViewImplWinStaticObject::instance(), nullptr) << "no holder without a runtime";
    // Every setting falls back to 3, including 12 and 4, which give or name WebView2's engine once
    // that is ready.
    for (int set : { 0, 3, 12, 4 })
        EXPECT_EQ(WebView::resolveEngine(set), 3) << set;
    EXPECT_EQ(WebView::defaultEngine(), 3);
    // Also run with no holder to release, as happens at shutdown on a machine without the runtime.
    WebView::releaseWebView2();
}

TEST(WebView2EnvironmentTest, ReadyOnlyOnceTheSignedInUsersEnvironmentArrived)
{
    wv2::ScriptedRuntime runtime;
    EXPECT_TRUE(ui::widgets::web::isWebView2RuntimeAvailable());
    EXPECT_FALSE(ui::widgets::web::isWebView2Ready()) << "installed, but no holder yet";

    // 0 means that nobody is signed in yet.
    int uid = 0;
    auto* holder = new WebViewImplWinStaticObject(environmentServices(&uid));
    EXPECT_TRUE(wv2::isClassRegistered(QStringLiteral("webview")));
    EXPECT_EQ(runtime.environmentCreations(), 0) << "no user folder before sign-in";
    EXPECT_FALSE(ui::widgets::web::isWebView2Ready());

    uid = 7;
    // The question itself notices the new user and starts the creation, since nothing else runs
    // between the assignment and the count below. The answer is still false because the
    // environment arrives through the event loop.
    EXPECT_FALSE(ui::widgets::web::isWebView2Ready()) << "the creation has only started";
    ASSERT_EQ(runtime.environmentCreations(), 1);
    EXPECT_TRUE(holder->schemeAdapters().isEmpty());
    // The cookies folder as given, trailing separator included, then the suffix.
    EXPECT_EQ(runtime.userDataFolders.value(0), QStringLiteral("/data/cookies//edge/profile_7"));
    EXPECT_EQ(runtime.browserArguments.value(0), QString())
        << "neither the same-origin switch nor the fake media prompt";
    EXPECT_EQ(runtime.trackingPreventionEnabled.value(0), 0);
    QTRY_VERIFY(ui::widgets::web::isWebView2Ready());
    QStringList schemes;
    for (auto* adapter : holder->schemeAdapters())
        schemes << adapter->scheme();
    // The order is that in which the adapters are set up when the environment arrives; before that
    // there are none.
    EXPECT_EQ(schemes, QStringList({ "resources", "achievements", "gifts", "qrc" }));
    EXPECT_EQ(WebView::resolveEngine(12), 4);
    EXPECT_EQ(WebView::resolveEngine(0), 4);
    EXPECT_EQ(WebView::resolveEngine(3), 3) << "QtWebEngine asked for by name";

    // Readiness belongs to a user, not to the process: the environment of user 7 no longer counts,
    // and asking again starts one for user 9.
    uid = 9;
    EXPECT_FALSE(ui::widgets::web::isWebView2Ready()) << "another user: another folder";
    ASSERT_EQ(runtime.environmentCreations(), 2);
    EXPECT_EQ(runtime.userDataFolders.value(1), QStringLiteral("/data/cookies//edge/profile_9"));
    QTRY_VERIFY(ui::widgets::web::isWebView2Ready());
    // Four and not eight: the new environment's adapters take the place of the earlier ones.
    EXPECT_EQ(holder->schemeAdapters().size(), 4);
    // No view exists, so this is the last reference and the holder goes with it.
    holder->Release();
    EXPECT_EQ(WebViewImplWinStaticObject::instance(), nullptr);
}

TEST(WebView2EnvironmentTest, FailedCreationsNeverBecomeReady)
{
    // A creation can fail in two places: createResult is returned by the call itself, completion
    // is passed later to the handler. Only a missing runtime file gets its own log line.
    const struct
    {
        const char* name;
        wv2::HRESULT createResult;
        wv2::HRESULT completion;
        bool notFoundLogged;
    } cases[] = {
        { "no runtime file", wv2::HRESULT_FILE_NOT_FOUND, wv2::S_OK, true },
        { "other creation failure", wv2::E_FAIL, wv2::S_OK, false },
        { "failing completion", wv2::S_OK, wv2::E_FAIL, false },
    };
    for (const auto& c : cases) {
        // The runtime and its results are in place before the holder, so whenever the holder
        // starts its creation it meets the failure of this row.
        wv2::ScriptedRuntime runtime;
        runtime.createResult = c.createResult;
        runtime.environmentResult = c.completion;
        testsupport::LogCapture log;
        int uid = 5;
        auto* holder = new WebViewImplWinStaticObject(environmentServices(&uid));
        // Lets a completion that comes later arrive, so that "not ready" is the final state and
        // not merely an early one.
        QTest::qWait(20);
        EXPECT_FALSE(ui::widgets::web::isWebView2Ready()) << c.name;
        EXPECT_EQ(log.messages().contains(QStringLiteral("WebView2 runtime not found")), c.notFoundLogged) << c.name;
        EXPECT_TRUE(holder->schemeAdapters().isEmpty()) << c.name;
        // Counted after the wait and the readiness question, neither of which may start a second
        // creation for the same user.
        EXPECT_EQ(runtime.environmentCreations(), 1) << c.name << ": nothing retries";
        holder->Release();
    }
}

// A successful QueryInterface adds a reference, so each is paired with a Release. The refused one
// adds none but must still clear the pointer, which holds the previous answer by then. The last
// Release gives up the reference the holder was created with.
TEST(WebView2EnvironmentTest, AnswersOnlyItsOwnInterfaces)
{
    wv2::ScriptedRuntime runtime;
    int uid = 0;
    auto* holder = new WebViewImplWinStaticObject(environmentServices(&uid));
    void* face = nullptr;
    EXPECT_EQ(holder->QueryInterface(wv2::IID_IUnknown, &face), wv2::S_OK);
    EXPECT_NE(face, nullptr);
    holder->Release();
    EXPECT_EQ(holder->QueryInterface(wv2::IID_ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler, &face),
        wv2::S_OK);
    holder->Release();
    EXPECT_EQ(holder->QueryInterface(wv2::IID_IStream, &face), wv2::E_NOINTERFACE);
    EXPECT_EQ(face, nullptr);
    holder->Release();
}

using WebView2LifetimeTest = webview2test::WebView2Fixture;

TEST_F(WebView2LifetimeTest, TheHolderOutlivesEveryView)
{
    auto* first = makeView();
    auto* second = makeView();
    testsupport::LogCapture log;
    // The facade lets go at shutdown: the two views still hold theirs.
    holder->Release();
    // Each view holds a reference of its own, so giving up the facade's leaves the environment in
    // use.
    EXPECT_EQ(WebViewImplWinStaticObject::instance(), holder);
    delete first;
    EXPECT_EQ(WebViewImplWinStaticObject::instance(), holder);
    EXPECT_FALSE(log.messages().contains(QStringLiteral("web view 2 deinitialize()")));
    delete second;
    // The fixture's holder pointer is stale from here on, which is why TearDown asks instance()
    // and does not use it.
    EXPECT_EQ(WebViewImplWinStaticObject::instance(), nullptr);
    // Shutting down happens once, with the last view, and not once per reference.
    EXPECT_EQ(log.messages().count(QStringLiteral("web view 2 deinitialize()")), 1);
}

} // namespace
