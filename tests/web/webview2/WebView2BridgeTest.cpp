// The WebView2 script bridge over the scripted runtime: stubs per own bridge method, calls carried
// as web messages and answered a pass later, scripts with results, and the scripts kept while the
// view had no page yet.

#include "tests/web/webview2/WebView2Fixture.h"

#include "tests/support/UrlOpenRecorder.h"
#include "ui/web/BridgeMethodGlue.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

namespace wv2 = brevont::platform::webview2;
using ui::widgets::web::WebViewImplWin;
using WebView2BridgeTest = webview2test::WebView2Fixture;

const QString kBridgeServicePage = QStringLiteral("https://service.test/home");

// Builds the expected texts with bridgeMethodScript itself, so a comparison checks which methods
// get a stub and in what order, not how a stub is worded. That the stubs work is shown by running
// them in a script engine further down.
QStringList ownStubs(const QString& bridgeName)
{
    // pinged leads because the meta-object numbers a class's signals before its invokable methods.
    // Nothing that ProbeBridge inherits belongs in this list.
    QStringList stubs;
    for (const char* method : { "pinged", "refresh", "joinRoom", "isReady", "details", "unsupported" })
        stubs << ui::web::bridgeMethodScript(bridgeName, QLatin1String(method));
    return stubs;
}

// The script the host is expected to run for one call: it settles the promise kept under the id,
// then clears that slot. For example, id 4 with "resolve" and "true" gives window._rpc[ 4
// ].resolve(true); window._rpc[ 4 ] = undefined; while an empty result gives resolve(), which a
// page sees as undefined.
QString answerScript(int id, const char* verb, const QString& result)
{
    // The id fills both %1 places first. The verb and the result then go in through one
    // two-argument call, so a percent sign inside the result is not taken for another placeholder.
    return QStringLiteral("window._rpc[ %1 ].%2(%3); window._rpc[ %1 ] = undefined;")
        .arg(id)
        .arg(QLatin1String(verb), result);
}

TEST_F(WebView2BridgeTest, StubsForTheBridgesOwnMethodsOnTheServicesPages)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    webview2test::ProbeBridge bridge;
    page->loadPage(kBridgeServicePage);
    // Counted after the load, so that mid(before) holds just what setBridgeObject itself runs in
    // the open document.
    const int before = page->executedScripts().size();
    view->setBridgeObject(&bridge, QStringLiteral("QtBridge"));
    EXPECT_EQ(page->executedScripts().mid(before), ownStubs(QStringLiteral("QtBridge")))
        << "own methods only, in index order, signals first";

    // A reload defines them again once the new document has loaded.
    const int reloaded = page->executedScripts().size();
    page->loadPage(kBridgeServicePage);
    // Comparing the whole list also shows that a reload does not define a stub twice.
    EXPECT_EQ(page->executedScripts().mid(reloaded), ownStubs(QStringLiteral("QtBridge")));

    // Another site's document gets none.
    const int elsewhere = page->executedScripts().size();
    page->loadPage(QStringLiteral("https://evil.test/"));
    EXPECT_EQ(page->executedScripts().size(), elsewhere);
}

// Each row sends one message and expects exactly one answer script in return, run from the event
// loop and not from within sendWebMessage. A resolved answer does not prove that the method ran,
// so the counters at the end check the calls themselves.
TEST_F(WebView2BridgeTest, CallsAreAnsweredOnALaterPass)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    webview2test::ProbeBridge bridge;
    page->loadPage(kBridgeServicePage);
    view->setBridgeObject(&bridge, QStringLiteral("QtBridge"));
    QSignalSpy pinged(&bridge, &webview2test::ProbeBridge::pinged);

    // With the wrong number of parameters joinRoom is skipped, yet the promise still resolves with
    // no value. The inherited deleteLater is rejected like an unknown name, so a page cannot
    // delete the host's bridge, here an object on the stack. Text that is not JSON has no id to
    // read, so its rejection goes to id 0.
    const struct
    {
        const char* name;
        const char* message;
        QString answer;
    } cases[] = {
        { "refresh", R"({"id":1,"method":"refresh","params":[]})", answerScript(1, "resolve", QString()) },
        { "argument", R"({"id":2,"method":"joinRoom","params":[5001]})", answerScript(2, "resolve", QString()) },
        { "wrong count: not called", R"({"id":3,"method":"joinRoom","params":[]})",
            answerScript(3, "resolve", QString()) },
        { "bool", R"({"id":4,"method":"isReady","params":[]})", answerScript(4, "resolve", "true") },
        { "JSON bytes", R"({"id":5,"method":"details","params":[]})",
            answerScript(5, "resolve", R"(JSON.stringify({"a":1}))") },
        { "unsupported type rejects", R"({"id":6,"method":"unsupported","params":[]})",
            answerScript(6, "reject", "\"Return type not implemented\"") },
        { "inherited method", R"({"id":7,"method":"deleteLater","params":[]})", answerScript(7, "reject", QString()) },
        { "unknown method", R"({"id":8,"method":"nothing","params":[]})", answerScript(8, "reject", QString()) },
        { "signal", R"({"id":9,"method":"pinged","params":[]})", answerScript(9, "resolve", QString()) },
        { "not JSON", "garbage", answerScript(0, "reject", QString()) },
    };
    // The rows share one page and one bridge, so both list sizes are taken anew for each row,
    // while the call counters add up over the whole table.
    for (const auto& c : cases) {
        const int before = page->executedScripts().size();
        const int posted = page->postedMessages().size();
        page->sendWebMessage(QLatin1String(c.message), kBridgeServicePage);
        EXPECT_EQ(page->postedMessages().mid(posted), QStringList({ QLatin1String(c.message) }))
            << c.name << ": the page hears its own message back";
        EXPECT_EQ(page->executedScripts().size(), before) << c.name << ": not inside the call";
        // This runs the event loop until the answer comes. Waiting for before + 1 ties the answer
        // to this row, since the next message is not sent earlier.
        QTRY_COMPARE(page->executedScripts().size(), before + 1);
        EXPECT_EQ(page->executedScripts().last(), c.answer) << c.name;
    }
    EXPECT_EQ(bridge.refreshes, 1);
    // A single entry: the row with empty params left no trace here, although its promise was
    // resolved.
    EXPECT_EQ(bridge.joined, QVector<int>({ 5001 }));
    // Calling a signal by its name from the page emits it on the bridge.
    EXPECT_EQ(pinged.count(), 1);
}

TEST_F(WebView2BridgeTest, MessagesNobodyMayAnswerAreDropped)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    page->loadPage(kBridgeServicePage);
    const int before = page->executedScripts().size();
    // No bridge yet.
    page->sendWebMessage(QStringLiteral(R"({"id":1,"method":"refresh","params":[]})"), kBridgeServicePage);
    // The bridge arrives in the same pass as the message above. Had that message been kept until
    // there was a bridge, its answer would show up during the wait below.
    webview2test::ProbeBridge bridge;
    view->setBridgeObject(&bridge, QStringLiteral("QtBridge"));
    const int stubbed = page->executedScripts().size();
    // Makes sure the stubs went out, so the silence checked later is that of a page with a working
    // bridge.
    EXPECT_GT(stubbed, before);
    // Another site's document, and a message that is no text.
    page->sendWebMessage(QStringLiteral(R"({"id":2,"method":"refresh","params":[]})"), QStringLiteral("https://evil.test/"));
    // Taken after the other site's message, so the comparison below concerns the echo of the
    // textless message alone.
    const int posted = page->postedMessages().size();
    page->sendWebMessage(QString(), kBridgeServicePage, false);
    EXPECT_EQ(page->postedMessages().size(), posted) << "nothing to echo";
    // The absence of an answer cannot be polled for. Answers come on a later pass, so the loop has
    // to run for a while before the counts mean anything.
    QTest::qWait(20);
    EXPECT_EQ(page->executedScripts().size(), stubbed) << "no answers";
    EXPECT_EQ(bridge.refreshes, 0);
}

TEST_F(WebView2BridgeTest, ScriptResultsAsValues)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    // The runtime hands results back as JSON text, and the view has to turn that into a value: "2"
    // becomes a number, and {"a":"x"} becomes a map whose key a holds x.
    page->setScriptAnswer([](const QString& script) {
        if (script == QLatin1String("1 + 1"))
            return QStringLiteral("2");
        if (script == QLatin1String("({a: 'x'})"))
            return QStringLiteral("{\"a\":\"x\"}");
        // WebView2 reports a script that yields undefined as the JSON text null, which callers
        // receive as a null QVariant.
        return QStringLiteral("null");
    });
    // The third value starts out set, so finding it null afterwards proves that its callback wrote
    // to it.
    QVariant sum, object, nothing = QStringLiteral("unset");
    int calls = 0;
    view->runJavaScriptWithResult(QStringLiteral("1 + 1"), [&](const QVariant& v) { sum = v; ++calls; });
    view->runJavaScriptWithResult(QStringLiteral("({a: 'x'})"), [&](const QVariant& v) { object = v; ++calls; });
    view->runJavaScriptWithResult(QStringLiteral("undefined"), [&](const QVariant& v) { nothing = v; ++calls; });
    view->runJavaScript(QStringLiteral("window.__x = 1"));
    EXPECT_EQ(calls, 0) << "results come later";
    // The callbacks hold references to this function's locals, so all three must have run before
    // the test returns.
    QTRY_COMPARE(calls, 3);
    EXPECT_EQ(sum.toInt(), 2);
    EXPECT_EQ(object.toMap().value(QStringLiteral("a")).toString(), QStringLiteral("x"));
    EXPECT_TRUE(nothing.isNull());
    // Scripts keep the order they were asked for. The plain runJavaScript comes last and passes no
    // completion handler to the runtime, hence the closing false.
    EXPECT_EQ(page->executedWithHandler(), QVector<bool>({ true, true, true, false }));
}

TEST_F(WebView2BridgeTest, ScriptsAskedForBeforeThePageRunOnceInTheFirstDocument)
{
    webview2test::ProbeBridge bridge;
    QVariant early;
    bool answered = false;
    // makeView runs this function right after constructing the view and before it waits for the
    // controller, so none of these calls finds a page and the view has to keep them.
    auto* view = makeView(0, [&](WebViewImplWin* v) {
        v->runJavaScript(QStringLiteral("window.__n = 1"));
        v->runJavaScriptWithResult(QStringLiteral("1 + 1"), [&](const QVariant& value) {
            early = value;
            answered = true;
        });
        v->setBridgeObject(&bridge, QStringLiteral("QtBridge"));
        v->load(QUrl(kBridgeServicePage));
    });
    wv2::ScriptedWebView* page = scripted(view);
    // The answer is set once the page exists but before its first document loads. The kept script
    // runs only in that document and therefore gets this "2".
    page->setScriptAnswer([](const QString&) { return QStringLiteral("2"); });
    // The stubs are the only document-created scripts beside the shim: pages call them while loading.
    QStringList expected({ QStringLiteral("window.external={invoke:s=>window.chrome.webview.postMessage(s)}") });
    // Document-created scripts are listed in the order they were added: first the shim that gives
    // pages window.external.invoke, through which the stubs send their messages, then the stubs.
    expected << ownStubs(QStringLiteral("QtBridge"));
    EXPECT_EQ(page->documentScripts(), expected);
    EXPECT_FALSE(page->executedScripts().contains(QStringLiteral("window.__n = 1"))) << "not before a page";

    page->loadPage(kBridgeServicePage);
    // The kept script has run by the time loadPage returns, so no wait is needed here. Its
    // neighbour's result still takes a later pass.
    EXPECT_EQ(page->executedScripts().count(QStringLiteral("window.__n = 1")), 1);
    QTRY_VERIFY(answered);
    EXPECT_EQ(early.toInt(), 2) << "the early caller still gets its result";
    page->loadPage(QStringLiteral("https://service.test/second"));
    EXPECT_EQ(page->executedScripts().count(QStringLiteral("window.__n = 1")), 1) << "once, not in every document";
    // A second document registers nothing more: the scripts added once serve each later document
    // too.
    EXPECT_EQ(page->documentScripts(), expected);
}

TEST_F(WebView2BridgeTest, AWaitingResultEndsWithoutAValueWhenTheViewGoes)
{
    // Constructed directly because makeView would wait for the controller. No event loop runs
    // before the delete below, so the script is still waiting for a page when the view goes.
    auto* view = new WebViewImplWin(window.get(), 0);
    bool answered = false;
    // Starts out valid, so an invalid value at the end can come only from the callback.
    QVariant value = QStringLiteral("unset");
    view->runJavaScriptWithResult(QStringLiteral("1 + 1"), [&](const QVariant& v) {
        answered = true;
        value = v;
    });
    delete view;
    // Accepts a callback made during the destructor as well as one on a later pass. What matters
    // is that the caller is not left waiting for ever.
    QTRY_VERIFY(answered);
    EXPECT_FALSE(value.isValid());
}

// The stubs run in a real script engine: calls of every bridge name of one page share one numbering,
// reach the host as the messages it parses, and the host's answers settle the right promises.
TEST_F(WebView2BridgeTest, PageCallsAreNumberedAcrossBridgesAndSettledByTheirAnswers)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    webview2test::ProbeBridge bridge;
    page->loadPage(kBridgeServicePage);
    const int before = page->executedScripts().size();
    view->setBridgeObject(&bridge, QStringLiteral("QtBridge"));

    // This engine plays the page. The test carries messages from it to the host and answers back
    // by hand, because the scripted view only records the scripts it is given.
    QJSEngine js;
    js.evaluate(QStringLiteral("var window = this; var posted = []; var settled = [];"
                               "window.external = { invoke: function(s) { posted.push(s); } };"));
    QStringList pageScripts = page->executedScripts().mid(before);
    // The view has one bridge, so the stub for a second bridge name is built directly and run in
    // the same page. That is what lets the two names share one numbering.
    pageScripts << ui::web::bridgeMethodScript(QStringLiteral("QtYtPlayer"), QStringLiteral("state"));
    for (const QString& script : pageScripts) {
        const QJSValue result = js.evaluate(script);
        ASSERT_FALSE(result.isError()) << result.toString().toStdString();
    }
    // note returns a pair of functions that record how a promise ended and under which label. The
    // script's last expression, posted.length, is the value evaluate returns: three calls, three
    // messages sent at once.
    const QJSValue calls = js.evaluate(QStringLiteral(
        "function note(n) { return [function(v) { settled.push(n + ' resolved ' + v); },"
        "                           function(v) { settled.push(n + ' rejected ' + v); }]; }"
        "var a = note('join'), b = note('state'), c = note('refresh');"
        "QtBridge.joinRoom(5001).then(a[0], a[1]);"
        "QtYtPlayer.state('v1', 'play', 1.5).then(b[0], b[1]);"
        "QtBridge.refresh().then(c[0], c[1]);"
        "posted.length"));
    ASSERT_EQ(calls.toInt(), 3) << calls.toString().toStdString();

    // Ids follow the order of the calls whatever the bridge name: QtYtPlayer's call takes 2,
    // between QtBridge's 1 and 3. Parameters keep their types, so 5001 stays a number and 'v1' a
    // string.
    const struct
    {
        int id;
        const char* method;
        QJsonArray params;
    } expected[] = { { 1, "joinRoom", QJsonArray { 5001 } }, { 2, "state", QJsonArray { "v1", "play", 1.5 } },
        { 3, "refresh", QJsonArray {} } };
    // A full round trip for each call: take the posted message, check it, pass it to the host,
    // wait for the answer script, and run that script back in the page's engine.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].method);
        const QString message = js.evaluate(QStringLiteral("posted[%1]").arg(i)).toString();
        const QJsonObject request = QJsonDocument::fromJson(message.toUtf8()).object();
        EXPECT_EQ(request.value(QLatin1String("id")).toInt(), expected[i].id);
        EXPECT_EQ(request.value(QLatin1String("method")).toString(), QLatin1String(expected[i].method));
        EXPECT_EQ(request.value(QLatin1String("params")).toArray(), expected[i].params);

        const int answered = page->executedScripts().size();
        page->sendWebMessage(message, kBridgeServicePage);
        QTRY_COMPARE(page->executedScripts().size(), answered + 1);
        const QJSValue ran = js.evaluate(page->executedScripts().last());
        EXPECT_FALSE(ran.isError()) << ran.toString().toStdString();
        // The slot must be empty once its answer has run, or a long-lived page would pile up
        // settled promises.
        EXPECT_TRUE(js.evaluate(QStringLiteral("window._rpc[%1] === undefined").arg(expected[i].id)).toBool());
    }
    // Promise reactions run on later event-loop passes.
    QTRY_COMPARE(js.evaluate(QStringLiteral("settled.length")).toInt(), 3);
    // The answers are run one by one in call order, so the records come in that order too. None
    // carries a value, which is why each ends in undefined.
    EXPECT_EQ(js.evaluate(QStringLiteral("settled.join('|')")).toString(),
        QStringLiteral("join resolved undefined|state rejected undefined|refresh resolved undefined"))
        << "this view's bridge has no state method";
    // The counter starts at 1 and has handed out three ids. Clearing a slot does not make its id
    // available again.
    EXPECT_EQ(js.evaluate(QStringLiteral("window._rpc.nextSeq")).toInt(), 4);
    EXPECT_EQ(bridge.joined, QVector<int>({ 5001 }));
    EXPECT_EQ(bridge.refreshes, 1);
}

// A bridged view keeps to the service's sites: the user's link elsewhere goes to the browser, while
// the client's own loads, script navigations, redirects after a click and unbridged views go on.
TEST_F(WebView2BridgeTest, TheUsersLinksToOtherSitesGoToTheBrowser)
{
    const QString foreign = QStringLiteral("https://evil.test/x?a=1");
    const QString own = QStringLiteral("https://service.test/next");
    // Each row needs a fresh view, as the click and the client's load leave state behind. targets
    // and goOn run in parallel: goOn[i] tells whether navigation i may proceed.
    const struct
    {
        const char* name;
        bool bridged;
        // With 0 the view decides for itself. With 1 the clicked link is stopped and reported
        // through linkClicked, and the browser is not opened.
        int policy;
        qint64 clickAgoMs; // -1: no click
        // When set, load is called with the first target before that navigation starts, so the
        // view can tell its client's request from a link even 100 ms after a click.
        bool clientLoad;
        QStringList targets;
        QVector<bool> goOn;
        int opened;
        int reported;
    } cases[] = {
        { "the user's link elsewhere", true, 0, 100, false, { foreign }, { false }, 1, 0 },
        { "499 ms after the press", true, 0, 499, false, { foreign }, { false }, 1, 0 },
        { "the user's link to the service", true, 0, 100, false, { own }, { true }, 0, 0 },
        { "a script's navigation", true, 0, -1, false, { foreign }, { true }, 0, 0 },
        { "after the click window", true, 0, 500, false, { foreign }, { true }, 0, 0 },
        { "no bridge", false, 0, 100, false, { foreign }, { true }, 0, 0 },
        { "the client's load", true, 0, 100, true, { foreign }, { true }, 0, 0 },
        { "a redirect after the user's link", true, 0, 100, false, { own, foreign }, { true, true }, 0, 0 },
        { "delegated links", true, 1, 100, false, { foreign }, { false }, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created in the shared window and deleted at the end of the row, while the bridge and the
        // signal spy it works with still exist.
        auto* view = makeView();
        view->setLinkPolicy(c.policy);
        wv2::ScriptedWebView* page = scripted(view);
        webview2test::ProbeBridge bridge;
        page->loadPage(kBridgeServicePage);
        if (c.bridged)
            view->setBridgeObject(&bridge, QStringLiteral("QtBridge"));
        testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http") });
        QSignalSpy clicked(view, &WebViewImplWin::linkClicked);
        if (c.clickAgoMs >= 0) {
            page->pressInside();
            // The press happens at the current test time and the clock then moves on, which gives
            // its age exactly: at 499 ms a navigation still counts as the user's, at 500 ms no
            // longer.
            nowMs += c.clickAgoMs;
        }
        if (c.clientLoad)
            view->load(QUrl(c.targets.value(0)));
        // In the redirect row the first navigation, to the service, uses up the click, so the
        // second one to the other site goes on although just as little time has passed.
        for (int i = 0; i < c.targets.size(); ++i)
            EXPECT_EQ(page->startNavigation(c.targets.at(i)), c.goOn.value(i)) << i;
        EXPECT_EQ(browser.opened.size(), c.opened);
        if (c.opened > 0) {
            EXPECT_EQ(browser.opened.value(0), QUrl(foreign));
        }
        EXPECT_EQ(clicked.count(), c.reported);
        delete view;
        // Ten seconds put this row's press far outside the 500 ms window before the next row
        // begins.
        nowMs += 10000;
    }
}

} // namespace
