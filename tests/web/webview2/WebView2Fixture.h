/*
 * Gives each test a ready WebView2 back end for a signed-in user and takes it apart afterwards.
 * SetUp sets the service address and the clock, creates the shared holder and runs the event loop
 * until its environment has arrived. Tests then get views from makeView and drive the runtime's
 * side of the same view through scripted, with the host window as the link between the two. The
 * time and the user id are read through functions whenever needed, so a test changes them by plain
 * assignment. Views belong to the window and hold the shared environment, so the window goes
 * first.
 */
#pragma once

// The WebView2 back end over the scripted runtime: a runtime behind the loader, the shared
// environment for a signed-in user, a clock the tests move, and the service's own origin
// ("https://service.test") in the locator's configuration.

#include "tests/support/ShellServices.h"

#include "platform/webview2/ScriptedRuntime.h"
#include "ui/web/webview2/WebViewImplWin.h"
#include "ui/web/webview2/WebViewImplWinStaticObject.h"

#include "core/web/js/BaseBridge.h"

#include <QByteArray>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace webview2test {

namespace wv2 = brevont::platform::webview2;

// A bridge with methods of its own beside what it inherits.
class ProbeBridge : public core::web::js::BaseBridge
{
    Q_OBJECT

public:
    using BaseBridge::BaseBridge;

    Q_INVOKABLE void refresh() { ++refreshes; }
    Q_INVOKABLE void joinRoom(int tableId) { joined.append(tableId); }
    Q_INVOKABLE bool isReady() { return true; }
    // Bytes are taken as JSON text, so the page receives JSON.stringify({"a":1}).
    Q_INVOKABLE QByteArray details() { return QByteArrayLiteral("{\"a\":1}"); }
    // The bridge has no script form for an int result, so a call to this is rejected.
    Q_INVOKABLE int unsupported() { return 7; }

    int refreshes = 0;
    QVector<int> joined;

signals:
    void pinged();
};

class WebView2Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        services.router.setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", QStringLiteral("https://service.test") } } } });
        ui::widgets::web::setWebView2ClockForTests([this] { return nowMs; });
        holder = new ui::widgets::web::WebViewImplWinStaticObject({ [] { return QStringLiteral("/data/cookies/"); },
            [this] { return uid; } });
        // Stops the test if the environment does not arrive, since no view could get its
        // controller.
        ASSERT_TRUE(QTest::qWaitFor([this] { return holder->isReady(); }, 5000));
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
    }

    void TearDown() override
    {
        window.reset();
        // A test may already have given up the last reference, so the instance is checked first.
        if (ui::widgets::web::WebViewImplWinStaticObject::instance())
            ui::widgets::web::WebViewImplWinStaticObject::instance()->Release();
        // The clock function captures this fixture and must not outlive it.
        ui::widgets::web::setWebView2ClockForTests({});
    }

    // A view whose controller has arrived.
    ui::widgets::web::WebViewImplWin* makeView(int mode = 0, const std::function<void(ui::widgets::web::WebViewImplWin*)>& before = {})
    {
        auto* view = new ui::widgets::web::WebViewImplWin(window.get(), mode);
        // Runs before the event loop does, so the view has no page yet.
        if (before)
            before(view);
        const auto host = static_cast<wv2::HWND>(view->hostWindow());
        // Both sides must be there: the runtime's view for this host window and the container on
        // the widget's side.
        if (!QTest::qWaitFor([&] { return runtime.viewIn(host) && view->container(); }, 5000))
            ADD_FAILURE() << "no controller arrived";
        return view;
    }

    wv2::ScriptedWebView* scripted(ui::widgets::web::WebViewImplWin* view) const
    {
        return runtime.viewIn(static_cast<wv2::HWND>(view->hostWindow()));
    }

    wv2::ScriptedRuntime runtime;
    testsupport::ShellServices services;
    qint64 nowMs = 1000000;
    int uid = 7;
    ui::widgets::web::WebViewImplWinStaticObject* holder = nullptr;
    std::unique_ptr<QWidget> window;
};

} // namespace webview2test
