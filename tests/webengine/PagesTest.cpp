/*
 * Tests the web pages, their profiles and the engine view on the real Qt WebEngine. The version
 * test for Windows agents runs anywhere, while UnderXvfb runs the PagesOnDisplay suites on a
 * virtual display; those suites first call pagesEngineReady and skip when it fails. FakeProgram
 * holds the user and the stored version, and a PageFactory made from its services builds the
 * pages. A test either loads HTML for real or emits the engine's load signals itself, then reads
 * the result back from the page with evaluated(). The suites share one home directory for cookies
 * and cache, so the test that clears old data has to come first.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/TempHome.h"
#include "tests/support/XvfbRerun.h"
#include "ui/web/engine/Pages.h"
#include "ui/web/engine/WebViewWidget.h"

#include "core/network/SchemeHandlers.h"

#include "diduda/base/SharedOpenGl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include <csignal>
#include <unistd.h>

namespace {

using core::web::Page;
using core::web::PageFactory;
using core::web::PageFactoryServices;

// Seconds the run under Xvfb may take before the check is given up as too slow here.
constexpr int pagesOnDisplaySeconds = 120;
// Matches the tests that the PagesOnDisplay*.* filter selects: 2 of the factory, 11 of the page
// fixture and 1 of the widget. A test added to or taken from those suites changes this number.
constexpr int pagesOnDisplayTests = 14;

// The own user and the stored version as a test sets them.
struct FakeProgram
{
    // While this is false the factory gives out the "Default" profile, whatever uid says.
    bool loaded = false;
    int uid = 0;
    // An empty agent leaves the engine's own in place.
    QString agent;
    // 0 is out of date for the factory, which then clears the stored web data and stores 1. Tests
    // that are not about the clearing set 1 beforehand.
    int storedVersion = 0;
    // Keeps every stored version in order, so a second write of the same number would still be
    // seen.
    QVector<int> versionsStored;

    // The functions capture this object and read its fields when they are called. A test can
    // therefore switch the user between two pages, but the object must stay in place for as long
    // as the factory uses them.
    PageFactoryServices services()
    {
        PageFactoryServices s;
        s.isUserLoaded = [this] { return loaded; };
        s.userId = [this] { return uid; };
        s.userAgent = [this] { return agent; };
        s.profileCacheVersion = [this] { return storedVersion; };
        s.setProfileCacheVersion = [this](int version) {
            storedVersion = version;
            versionsStored << version;
        };
        namespace handler = core::network::schemes::handler;
        // The same three names are registered with the engine in pagesEngineReady; a handler for a
        // scheme the engine was not told about would not work as intended.
        s.schemes = { { "achievements", &handler::handleAchievementUrl }, { "gifts", &handler::handleGiftIconUrl },
            { "resources", &handler::handleResourceUrl } };
        return s;
    }
};

// The page's decisions, reachable from the test.
class ProbePage : public Page
{
public:
    ProbePage(QWebEngineProfile* profile, WindowFactory factory)
        : Page(profile, std::move(factory), nullptr)
    {
    }
    using Page::acceptNavigationRequest;
    using Page::createWindow;
    int recovered = 0;

protected:
    // Page calls this after it has reloaded a page whose render process died; counting shows that
    // it happens once per loss.
    void renderProcessRecovered() override { ++recovered; }
};

// The engine needs a display and, as root, no sandbox of its own.
bool pagesEngineReady()
{
    // Checked first, so that nothing of the engine is touched in a run without a display.
    if (!testsupport::onXDisplay())
        return false;
    // Chromium does not start as root with its sandbox on. The variable is read when the engine
    // starts, so it is set before anything creates a profile, and a value from outside is kept.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine takes custom schemes only before its first use, and once per process. The
    // static makes the first test register them and later calls pass over it.
    static const bool registered = [] {
        for (const char* name : { "achievements", "gifts", "resources" })
            QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(name));
        return true;
    }();
    // The shared OpenGL context is also needed before the first page, which is why both steps sit
    // in the check that opens every test on the display.
    return registered && diduda::base::ensureSharedOpenGlContext();
}

bool loadHtml(QWebEnginePage& page, const QString& html, const QUrl& base = QUrl(QStringLiteral("https://pages.test/")))
{
    // The spy exists before setHtml, so a quick finish cannot be missed. The result is false both
    // when the load fails and when nothing ends within 20 seconds.
    QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
    page.setHtml(html, base);
    return finished.wait(20000) && finished.last().value(0).toBool();
}

// Turns the engine's asynchronous answer into a return value by running the event loop until the
// callback comes. Scripts sent earlier to the same page have run by then, so a test can look at
// their effects.
QVariant evaluated(QWebEnginePage& page, const QString& script)
{
    QVariant result;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    // A timeout gives a text of its own, since an invalid QVariant is a real answer here, for
    // example from a cancelled prompt.
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}

QString cookiesHome()
{
    // The absolute path has no trailing slash, so names can be appended and compared with the
    // paths a profile reports.
    return QDir(core::web::cookiesPath()).absolutePath();
}

// The file inside makes the directory non-empty, so clearing it has to be recursive. The function
// returns void because ASSERT_TRUE needs that.
void makeFileIn(const QString& directory)
{
    QDir().mkpath(directory);
    QFile file(directory + QStringLiteral("/data"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(PagesTest, WindowsAgentsNameTheirVersion)
{
    const QString engine = QStringLiteral("Mozilla/5.0 (Windows NT 6.2; Win64; x64) QtWebEngine/5.15");
    // Windows 10 and later become NT 10.0, also for build 22000, and 8.1 becomes NT 6.3. Each
    // occurrence is replaced, as the doubled agent shows. Windows 8 and 7, another system, an
    // agent without the token and one in lower case stay as they are.
    const struct
    {
        QOperatingSystemVersion os;
        QString agent;
        QString expected;
    } rows[] = {
        { QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10, 0, 22000), engine,
            QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) QtWebEngine/5.15") },
        { QOperatingSystemVersion::Windows10, engine + engine, QString(engine + engine).replace(
            QStringLiteral("NT 6.2"), QStringLiteral("NT 10.0")) },
        { QOperatingSystemVersion::Windows8_1, engine,
            QStringLiteral("Mozilla/5.0 (Windows NT 6.3; Win64; x64) QtWebEngine/5.15") },
        { QOperatingSystemVersion::Windows8, engine, engine },
        { QOperatingSystemVersion::Windows7, engine, engine },
        { QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10, 0, 22000),
            QStringLiteral("Mozilla/5.0 (X11; Linux x86_64)"), QStringLiteral("Mozilla/5.0 (X11; Linux x86_64)") },
        { QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10), QStringLiteral("windows nt 6.2"),
            QStringLiteral("windows nt 6.2") },
        { QOperatingSystemVersion(QOperatingSystemVersion::MacOS, 11), engine, engine },
    };
    for (const auto& row : rows)
        EXPECT_EQ(core::web::agentForOperatingSystem(row.agent, row.os), row.expected)
            << row.os.name().toStdString() << " " << row.agent.toStdString();
}

// The filter leaves out this suite's own name, PagesTest, so the run on the virtual display does
// not start another one.
TEST(PagesTest, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1024x768x24"), QStringLiteral("PagesOnDisplay*.*"),
        pagesOnDisplayTests, pagesOnDisplaySeconds, QStringLiteral("the web pages") });
}

// Runs first: the factory's first start in this home.
TEST(PagesOnDisplayFactoryTest, AStaleVersionClearsTheStoredWebDataOnce)
{
    if (!pagesEngineReady())
        GTEST_SKIP() << "needs a display";
    const QString cookies = cookiesHome();
    const QString cache = QDir(core::web::qtWebEngineCachePath()).absolutePath();
    // Covers both sides of the rule: the old cache, the Default profile and the names that begin
    // with "profile_", with or without a number, have to go, while "other" stays.
    for (const QString& directory : { cache + QStringLiteral("/old"), cookies + QStringLiteral("/Default/old"),
             cookies + QStringLiteral("/profile_7"), cookies + QStringLiteral("/profile_x/deep"),
             cookies + QStringLiteral("/other") })
        makeFileIn(directory);
    makeFileIn(cookies + QStringLiteral("/profile_file_parent"));
    // A plain file with a profile's name is made by moving the data file out of its directory.
    QFile::rename(cookies + QStringLiteral("/profile_file_parent/data"), cookies + QStringLiteral("/profile_file"));

    FakeProgram program;
    {
        // The clearing is done in the constructor, so its results can be checked as soon as the
        // factory exists.
        PageFactory factory(program.services());
        EXPECT_EQ(program.versionsStored, QVector<int> { 1 });
        EXPECT_FALSE(QFile::exists(cache + QStringLiteral("/old")));
        EXPECT_FALSE(QFile::exists(cookies + QStringLiteral("/Default/old")));
        EXPECT_FALSE(QFile::exists(cookies + QStringLiteral("/profile_7")));
        EXPECT_FALSE(QFile::exists(cookies + QStringLiteral("/profile_x")));
        EXPECT_TRUE(QFile::exists(cookies + QStringLiteral("/other/data")));
        EXPECT_TRUE(QFile::exists(cookies + QStringLiteral("/profile_file"))) << "directories only";
    }
    // New data in the same places that were cleared before: it may only be gone if the second
    // factory clears again.
    makeFileIn(cookies + QStringLiteral("/profile_9"));
    makeFileIn(cache + QStringLiteral("/kept"));
    // The stored version is 1 by now, so this start neither clears nor stores anything.
    PageFactory again(program.services());
    EXPECT_EQ(program.versionsStored, QVector<int> { 1 }) << "the next start";
    EXPECT_TRUE(QFile::exists(cookies + QStringLiteral("/profile_9/data")));
    EXPECT_TRUE(QFile::exists(cache + QStringLiteral("/kept/data")));
}

TEST(PagesOnDisplayFactoryTest, ProfilesFollowTheOwnUser)
{
    if (!pagesEngineReady())
        GTEST_SKIP() << "needs a display";
    FakeProgram program;
    // The current version, so the factory leaves the profiles on disk alone.
    program.storedVersion = 1;
    PageFactory factory(program.services());
    // Taken from the engine itself, as the text depends on its build.
    const QString engineAgent = QWebEngineProfile::defaultProfile()->httpUserAgent();

    // The pages are declared after the factory and are therefore destroyed before it. A profile
    // has to outlive its pages, and the profiles live as long as the factory.
    std::unique_ptr<Page> before(factory.createPage(nullptr));
    EXPECT_EQ(before->profile()->storageName(), QStringLiteral("Default"));
    EXPECT_EQ(before->profile()->httpUserAgent(), engineAgent);
    EXPECT_EQ(before->profile()->persistentStoragePath(), cookiesHome() + QStringLiteral("/Default"));
    EXPECT_EQ(before->profile()->urlSchemeHandler("resources"), nullptr) << "no schemes before the user";
    EXPECT_EQ(factory.userAgent(), engineAgent);

    // Only the fields change, not the factory: it asks the services again for each page and each
    // userAgent() call.
    program.loaded = true;
    program.uid = 1001;
    program.agent = QStringLiteral("BrevontKV/5.1 (own)");
    std::unique_ptr<Page> first(factory.createPage(nullptr));
    std::unique_ptr<Page> again(factory.createPage(nullptr));
    QWebEngineProfile* own = first->profile();
    EXPECT_EQ(again->profile(), own) << "the same user id: one profile";
    EXPECT_EQ(own->storageName(), QStringLiteral("profile_1001"));
    EXPECT_EQ(own->persistentStoragePath(), cookiesHome() + QStringLiteral("/profile_1001"));
    // The cache directory is shared between users, unlike the storage path above, which carries
    // the user id.
    EXPECT_EQ(QDir(own->cachePath()).absolutePath(), QDir(core::web::qtWebEngineCachePath()).absolutePath());
    EXPECT_EQ(own->persistentCookiesPolicy(), QWebEngineProfile::AllowPersistentCookies);
    EXPECT_FALSE(own->isOffTheRecord());
    EXPECT_EQ(own->httpUserAgent(), program.agent) << "the whole agent";
    EXPECT_EQ(factory.userAgent(), program.agent);
    for (const char* scheme : { "achievements", "gifts", "resources" })
        EXPECT_NE(own->urlSchemeHandler(scheme), nullptr) << scheme;
    EXPECT_EQ(before->profile()->storageName(), QStringLiteral("Default")) << "a page keeps its profile";

    // Another user gets a profile of their own, and with the agent cleared it falls back to the
    // engine's instead of keeping the first user's text.
    program.uid = 1002;
    program.agent.clear();
    std::unique_ptr<Page> second(factory.createPage(nullptr));
    EXPECT_NE(second->profile(), own);
    EXPECT_EQ(second->profile()->storageName(), QStringLiteral("profile_1002"));
    EXPECT_EQ(second->profile()->httpUserAgent(), engineAgent);
    // Back to the first id: the pointer is the old one, so profiles are looked up by user and not
    // made anew at each switch.
    program.uid = 1001;
    std::unique_ptr<Page> back(factory.createPage(nullptr));
    EXPECT_EQ(back->profile(), own) << "profiles stay alive while the factory lives";
}

class PagesOnDisplayPageTest : public ::testing::Test
{
protected:
    // A skip in SetUp also keeps the test body from running, so the bodies can use page without a
    // check.
    void SetUp() override
    {
        if (!pagesEngineReady())
            GTEST_SKIP() << "needs a display";
        program.storedVersion = 1;
        program.loaded = true;
        program.uid = 5;
        factory = std::make_unique<PageFactory>(program.services());
        page = std::unique_ptr<Page>(factory->createPage(nullptr));
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // page goes before the factory with its profile, and the factory before the program its
    // services read.
    FakeProgram program;
    std::unique_ptr<PageFactory> factory;
    std::unique_ptr<Page> page;
};

TEST_F(PagesOnDisplayPageTest, ScriptsWaitForTheLoadInTheirOrder)
{
    ASSERT_TRUE(loadHtml(*page, QStringLiteral("<html><body>x</body></html>")));
    // The document is loaded, so the script runs at once. The title then serves as a log, because
    // each later script appends to it.
    page->runJavaScriptWhenLoaded(QStringLiteral("document.title = 'now'"));
    EXPECT_EQ(evaluated(*page, QStringLiteral("document.title")).toString(), QStringLiteral("now"));

    // The engine's signals, in its order, around two held scripts.
    emit page->loadStarted();
    page->runJavaScriptWhenLoaded(QStringLiteral("document.title += '-a'"));
    page->runJavaScriptWhenLoaded(QStringLiteral("document.title += '-b'"));
    // Progress short of 100 releases nothing: at 60 the title is still "now".
    emit page->loadProgress(60);
    EXPECT_EQ(evaluated(*page, QStringLiteral("document.title")).toString(), QStringLiteral("now")) << "held";
    emit page->loadFinished(false);
    EXPECT_EQ(evaluated(*page, QStringLiteral("document.title")).toString(), QStringLiteral("now"))
        << "a failed load keeps them";
    emit page->loadStarted();
    // Progress 100 already counts as loaded, before loadFinished. The two scripts run in the order
    // they were given, from "now" through "now-a" to "now-a-b".
    emit page->loadProgress(100);
    EXPECT_EQ(evaluated(*page, QStringLiteral("document.title")).toString(), QStringLiteral("now-a-b"));
    // A second release at this point would give "now-a-b-a-b".
    emit page->loadFinished(true);
    EXPECT_EQ(evaluated(*page, QStringLiteral("document.title")).toString(), QStringLiteral("now-a-b"))
        << "each runs once";
}

// A server that takes connections and never answers: a load of it stays on its way.
class SilentServer
{
public:
    SilentServer()
    {
        // No port is given, so the system picks a free one; url() reads it back from the server.
        server.listen(QHostAddress::LocalHost);
        // The connections are taken and stay open with the server. The client gets neither data
        // nor an error, so its load neither finishes nor fails.
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                socket->setParent(&server);
        });
    }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }

    QTcpServer server;
};

// A held script belongs to the document it waited for: one that never loads takes it along.
TEST_F(PagesOnDisplayPageTest, AHeldScriptRunsOnlyInItsOwnDocument)
{
    SilentServer silent;
    ASSERT_TRUE(silent.server.isListening());
    ASSERT_TRUE(loadHtml(*page, QStringLiteral("<html><body>first</body></html>")));
    // Tells for each of the three scripts whether it ran in the document now shown: "number" if
    // its mark is there, "undefined" if not. The marks disappear with their document.
    const QString marks = QStringLiteral("[typeof window.__a, typeof window.__b, typeof window.__c].join()");

    // Document A never arrives; B, of another origin, loads in its place.
    QSignalSpy started(page.get(), &QWebEnginePage::loadStarted);
    page->load(silent.url(QStringLiteral("/a")));
    // The script has to be given after the engine has started on A. Given earlier, it would run in
    // the document still shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 10000));
    page->runJavaScriptWhenLoaded(QStringLiteral("window.__a = 1"));
    QSignalSpy finished(page.get(), &QWebEnginePage::loadFinished);
    // Replaces the load that is under way. That one may end with a failure of its own, so the wait
    // looks for a successful finish and not just for the next one.
    page->setHtml(QStringLiteral("<html><body>B</body></html>"), QUrl(QStringLiteral("https://other.test/")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !finished.isEmpty() && finished.last().value(0).toBool(); }, 20000));
    EXPECT_EQ(evaluated(*page, marks).toString().toStdString(), "undefined,undefined,undefined")
        << "A's script in B";

    // Asked for after a load was asked for: not in the document still shown, but in the one asked.
    page->beginLoad();
    page->runJavaScriptWhenLoaded(QStringLiteral("window.__b = 1"));
    EXPECT_EQ(evaluated(*page, marks).toString().toStdString(), "undefined,undefined,undefined")
        << "run in the document being left";
    finished.clear();
    page->setHtml(
        QStringLiteral("<html><body>C</body></html>"), QUrl(QStringLiteral("https://other.test/c")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !finished.isEmpty() && finished.last().value(0).toBool(); }, 20000));
    // The script ran in C and only there. The mark of A's script is still missing, so it was
    // dropped and not merely late.
    EXPECT_EQ(evaluated(*page, marks).toString().toStdString(), "undefined,number,undefined");

    // Held while its own document loads: it runs there.
    started.clear();
    finished.clear();
    page->setHtml(
        QStringLiteral("<html><body>D</body></html>"), QUrl(QStringLiteral("https://other.test/d")));
    // No beginLoad() this time: the engine's own loadStarted has to be enough to hold the script.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 10000));
    page->runJavaScriptWhenLoaded(QStringLiteral("window.__c = 1"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !finished.isEmpty() && finished.last().value(0).toBool(); }, 20000));
    // D is a new document, so the mark set in C is gone and the one of the held script is the only
    // one left.
    EXPECT_EQ(evaluated(*page, marks).toString().toStdString(), "undefined,undefined,number");
}

// The engine reports a refused navigation with a failed load of its own only when it was idle; a
// refusal it gives no report for must not turn a real failed load into one.
TEST_F(PagesOnDisplayPageTest, ARefusalWithoutItsReportLeavesNothingRaised)
{
    ProbePage probe(page->profile(), nullptr);
    ASSERT_TRUE(loadHtml(probe, QStringLiteral("<html><body>x</body></html>")));
    // The reload below must go to the address the page really shows.
    const QUrl shown = probe.url();
    probe.setHistoryNavigationBlocked(true);
    // The refusal is asked for directly, so the engine knows nothing of it and sends no failed
    // load that would use up the page's note of it.
    ASSERT_FALSE(probe.acceptNavigationRequest(
        QUrl(QStringLiteral("https://pages.test/back")), QWebEnginePage::NavigationTypeBackForward, true));
    // No report came. The engine then takes a reload of the same address, which fails.
    ASSERT_TRUE(probe.acceptNavigationRequest(shown, QWebEnginePage::NavigationTypeReload, true));
    // The signals of a real reload that fails. If the note of the refusal were still set, this
    // failure would be taken for the harmless report of a refused navigation.
    emit probe.loadStarted();
    emit probe.loadProgress(0);
    emit probe.loadFinished(false);
    EXPECT_FALSE(probe.lastLoadWasRefusal());
    // After a real failure the script has to be held. It would run at once if the page still took
    // its document for loaded.
    probe.runJavaScriptWhenLoaded(QStringLiteral("window.__later = 1"));
    EXPECT_EQ(evaluated(probe, QStringLiteral("typeof window.__later")).toString().toStdString(), "undefined")
        << "ran in the failed document";
    // The next document gets it.
    ASSERT_TRUE(loadHtml(probe, QStringLiteral("<html><body>y</body></html>")));
    // The script was kept through the failure and not dropped, since the next good document has
    // its mark.
    EXPECT_EQ(evaluated(probe, QStringLiteral("window.__later")).toInt(), 1);
}

TEST_F(PagesOnDisplayPageTest, NavigationsByKind)
{
    ProbePage probe(page->profile(), nullptr);
    QSignalSpy clicked(&probe, &Page::linkClicked);
    const QUrl url(QStringLiteral("https://links.test/x"));
    using Type = QWebEnginePage::NavigationType;
    // A navigation is refused and reported when all three hold: delegation is on, the user has
    // pressed, and it is a clicked link. Blocking the history refuses back and forward without a
    // report and leaves links alone.
    const struct
    {
        bool delegate;
        bool interaction;
        bool historyBlocked;
        Type type;
        bool accepted;
        bool reported;
    } rows[] = {
        { true, true, false, QWebEnginePage::NavigationTypeLinkClicked, false, true },
        { true, false, false, QWebEnginePage::NavigationTypeLinkClicked, true, false },
        { false, true, false, QWebEnginePage::NavigationTypeLinkClicked, true, false },
        { true, true, false, QWebEnginePage::NavigationTypeTyped, true, false },
        { true, true, false, QWebEnginePage::NavigationTypeFormSubmitted, true, false },
        { true, true, false, QWebEnginePage::NavigationTypeRedirect, true, false },
        { true, true, false, QWebEnginePage::NavigationTypeReload, true, false },
        { false, false, true, QWebEnginePage::NavigationTypeBackForward, false, false },
        { false, false, false, QWebEnginePage::NavigationTypeBackForward, true, false },
        { false, false, true, QWebEnginePage::NavigationTypeLinkClicked, true, false },
    };
    for (const auto& row : rows) {
        // The spy is shared by the rows, so each one is judged by what it adds.
        const int before = clicked.count();
        probe.setDelegateLinkClicks(row.delegate);
        probe.setUserInteraction(row.interaction);
        probe.setHistoryNavigationBlocked(row.historyBlocked);
        EXPECT_EQ(probe.acceptNavigationRequest(url, row.type, true), row.accepted) << int(row.type);
        EXPECT_EQ(clicked.count() - before, row.reported ? 1 : 0) << int(row.type);
        if (row.reported) {
            // The press is used up by the report, so one press cannot turn a second navigation
            // into a click.
            EXPECT_FALSE(probe.userInteraction()) << "a report takes the press";
        }
    }
    probe.setUserInteraction(true);
    EXPECT_TRUE(probe.userInteraction());
    // A press that nothing uses runs out by itself; the page then counts as untouched again.
    QTRY_VERIFY_WITH_TIMEOUT(!probe.userInteraction(), 5000);
}

// The filter sees only the main frame's links and forms, after the delegation of the user's clicks.
TEST_F(PagesOnDisplayPageTest, LinkNavigationFilterSeesMainFrameLinksAndForms)
{
    ProbePage probe(page->profile(), nullptr);
    QSignalSpy clicked(&probe, &Page::linkClicked);
    QVector<QUrl> offered;
    // The filter captures this by reference, so each row can choose its answer without setting a
    // new filter.
    bool take = true;
    probe.setLinkNavigationFilter([&](const QUrl& url) {
        offered << url;
        return take;
    });
    const QUrl url(QStringLiteral("https://other.test/x"));
    // The filter is offered links and forms of the main frame, and its answer true refuses them.
    // Subframes and the other kinds pass without being offered, even when it would take them. In
    // the last row the delegated click is refused and reported before the filter is reached.
    const struct
    {
        QWebEnginePage::NavigationType type;
        bool mainFrame;
        bool take;
        bool delegatedClick;
        bool offered;
        bool accepted;
    } rows[] = {
        { QWebEnginePage::NavigationTypeLinkClicked, true, true, false, true, false },
        { QWebEnginePage::NavigationTypeFormSubmitted, true, true, false, true, false },
        { QWebEnginePage::NavigationTypeLinkClicked, true, false, false, true, true },
        { QWebEnginePage::NavigationTypeLinkClicked, false, true, false, false, true },
        { QWebEnginePage::NavigationTypeFormSubmitted, false, true, false, false, true },
        { QWebEnginePage::NavigationTypeTyped, true, true, false, false, true },
        { QWebEnginePage::NavigationTypeReload, true, true, false, false, true },
        { QWebEnginePage::NavigationTypeRedirect, true, true, false, false, true },
        { QWebEnginePage::NavigationTypeBackForward, true, true, false, false, true },
        { QWebEnginePage::NavigationTypeOther, true, true, false, false, true },
        { QWebEnginePage::NavigationTypeLinkClicked, true, true, true, false, false },
    };
    for (const auto& row : rows) {
        // Names the row by kind and frame in a failure, as several rows share a kind.
        SCOPED_TRACE(int(row.type) * 10 + int(row.mainFrame));
        take = row.take;
        probe.setDelegateLinkClicks(row.delegatedClick);
        probe.setUserInteraction(row.delegatedClick);
        const int before = offered.size();
        const int reported = clicked.count();
        EXPECT_EQ(probe.acceptNavigationRequest(url, row.type, row.mainFrame), row.accepted);
        EXPECT_EQ(offered.size() - before, row.offered ? 1 : 0);
        EXPECT_EQ(clicked.count() - reported, row.delegatedClick ? 1 : 0) << "delegated clicks stay reports";
    }
    EXPECT_EQ(offered.value(0), url);
    // An empty filter takes nothing, so the link that was refused in the first row now passes.
    probe.setLinkNavigationFilter(nullptr);
    EXPECT_TRUE(probe.acceptNavigationRequest(url, QWebEnginePage::NavigationTypeLinkClicked, true));
}

TEST_F(PagesOnDisplayPageTest, LinkClicksAreReportedOncePerPress)
{
    ASSERT_TRUE(loadHtml(*page,
        QStringLiteral("<html><body><a id='l' href='https://pages.test/next'>next</a></body></html>")));
    page->setDelegateLinkClicks(true);
    QSignalSpy clicked(page.get(), &Page::linkClicked);
    QSignalSpy finished(page.get(), &QWebEnginePage::loadFinished);

    // Stands for the user's press; the click itself comes from a script, which alone would not
    // count as the user's.
    page->setUserInteraction(true);
    evaluated(*page, QStringLiteral("document.getElementById('l').click(); 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clicked.isEmpty(); }, 10000));
    EXPECT_EQ(clicked.first().value(0).toUrl(), QUrl(QStringLiteral("https://pages.test/next")));
    // The link was refused, so the page still shows its first address.
    EXPECT_EQ(page->url(), QUrl(QStringLiteral("https://pages.test/")));
    // The engine ends the refused navigation as a failed load of its own; the document stays
    // loaded, so a script waits for nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 10000));
    EXPECT_FALSE(finished.last().value(0).toBool());
    // If the failed load were taken at its word, this script would be held and the mark would not
    // be found below.
    page->runJavaScriptWhenLoaded(QStringLiteral("window.__afterRefusal = 7"));
    EXPECT_EQ(evaluated(*page, QStringLiteral("window.__afterRefusal")).toInt(), 7);

    // No press since: the page follows its own click.
    evaluated(*page, QStringLiteral("document.getElementById('l').click(); 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->url().path() == QLatin1String("/next"); }, 10000));
    // The second click went to the page itself: the address changed and no further report came.
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(PagesOnDisplayPageTest, WindowsAreHiddenAndReportTheirLinks)
{
    int made = 0;
    // Counts how often the page asks for a window. The window gets its owner as parent, so it goes
    // with it.
    ProbePage probe(page->profile(), [&made](Page* owner) -> QWebEnginePage* {
        ++made;
        return new core::web::HiddenPage(owner->profile(), owner);
    });
    // A page that has loaded nothing gets no window unless that is allowed first, as on the next
    // line.
    EXPECT_EQ(probe.createWindow(QWebEnginePage::WebBrowserTab), nullptr) << "before the load";
    probe.setAllowWindowsBeforeLoad(true);
    QWebEnginePage* window = probe.createWindow(QWebEnginePage::WebBrowserTab);
    ASSERT_NE(window, nullptr);
    // The kind of window asked for makes no difference: the first one is given out again and the
    // factory is not called twice.
    EXPECT_EQ(probe.createWindow(QWebEnginePage::WebBrowserWindow), window) << "one window page";
    EXPECT_EQ(made, 1);
    EXPECT_EQ(window->parent(), &probe);

    // A blank-target link of a loaded page reaches the page, and nothing loads anywhere.
    ASSERT_TRUE(loadHtml(*page,
        QStringLiteral("<html><body><a id='l' target='_blank' href='https://pages.test/away'>x</a></body></html>")));
    QSignalSpy clicked(page.get(), &Page::linkClicked);
    evaluated(*page, QStringLiteral("document.getElementById('l').click(); 1"));
    // The report comes without delegation and without a press, so links to new windows do not
    // depend on either.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clicked.isEmpty(); }, 10000));
    EXPECT_EQ(clicked.first().value(0).toUrl(), QUrl(QStringLiteral("https://pages.test/away")));
    auto* hidden = page->findChild<core::web::HiddenPage*>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->profile(), page->profile());
    // The hidden page only passes the address on. Its own location shows that the target was not
    // opened there.
    EXPECT_NE(evaluated(*hidden, QStringLiteral("location.href")).toString(), QStringLiteral("https://pages.test/away"))
        << "the window loads nothing";
    EXPECT_EQ(page->url(), QUrl(QStringLiteral("https://pages.test/")));
}

TEST_F(PagesOnDisplayPageTest, ScriptDialogsOnlyLog)
{
    ASSERT_TRUE(loadHtml(*page, QStringLiteral("<html><body>x</body></html>")));
    testsupport::LogCapture log;
    // The script reaches its last expression, so alert() came back without anybody closing a
    // dialog.
    EXPECT_EQ(evaluated(*page, QStringLiteral("alert('hello'); 'after'")).toString(), QStringLiteral("after"));
    // The dialogs answer as if they were cancelled: false for confirm, and nothing for prompt,
    // even though a default text was given.
    EXPECT_EQ(evaluated(*page, QStringLiteral("confirm('sure?')")).toBool(), false);
    EXPECT_EQ(evaluated(*page, QStringLiteral("prompt('name?', 'bob')")), QVariant());
    evaluated(*page, QStringLiteral("console.error('broken'); 1"));
    const QString origin = QStringLiteral("Security origin: QUrl(\"https://pages.test/\")");
    EXPECT_TRUE(log.contains(QtDebugMsg, origin + QStringLiteral(" msg: \"hello\""))) << log.text().toStdString();
    EXPECT_TRUE(log.contains(QtDebugMsg, origin + QStringLiteral(" msg: \"sure?\""))) << log.text().toStdString();
    EXPECT_TRUE(log.contains(QtDebugMsg, origin + QStringLiteral(" msg: \"name?\" defaultvalue: \"bob\"")))
        << log.text().toStdString();
    // The script has no file name, so the source is empty and the line is 1. The error is logged
    // at debug level like the dialogs.
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("WebPage [ \"\" , 1 ]: \"broken\"")))
        << log.text().toStdString();
}

TEST_F(PagesOnDisplayPageTest, AKilledRenderProcessIsReportedAndReloaded)
{
    QVector<core::qos::QosEventData> records;
    // The log function is global and writes into a local of this test, so it has to be taken back
    // before the test ends.
    core::web::setPageQosLog([&records](const core::qos::QosEventData& record) { records << record; });
    ProbePage probe(page->profile(), nullptr);
    ASSERT_TRUE(loadHtml(probe, QStringLiteral("<html><body>x</body></html>")));
    const qint64 pid = probe.renderProcessPid();
    // More than a check of the page: kill() with pid 0 would signal the test's own process group.
    ASSERT_GT(pid, 0);
    QSignalSpy finished(&probe, &QWebEnginePage::loadFinished);
    ::kill(pid_t(pid), SIGKILL);
    // Waits for the end of the whole recovery, by which time the record has been written and the
    // page loaded again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.recovered > 0; }, 20000));
    core::web::setPageQosLog(nullptr);
    ASSERT_EQ(records.size(), 1);
    const core::qos::QosEventData& record = records.first();
    EXPECT_EQ(std::make_tuple(record.component, record.category, record.event, record.level, record.value),
        std::make_tuple(4, 12, 10, 8, 0));
    EXPECT_EQ(record.summary, QStringLiteral("QWebEnginePage::RenderProcessTerminated:3;9;https://pages.test/"));
    EXPECT_EQ(record.detailNumbers[0], INT_MAX);
    EXPECT_EQ(finished.count(), 1) << "one reload";
    EXPECT_EQ(probe.recovered, 1);
    // Lets events that are already queued run, so a second recovery waiting there would show up in
    // the count.
    QTest::qWait(0);
    EXPECT_EQ(probe.recovered, 1) << "once";
}

TEST_F(PagesOnDisplayPageTest, PagesBeforeTheUserHaveNoSchemes)
{
    // Changes the user's state after the fixture's page was made: the new page gets the Default
    // profile, and the old one keeps its own.
    program.loaded = false;
    std::unique_ptr<Page> early(factory->createPage(nullptr));
    EXPECT_EQ(early->profile()->storageName(), QStringLiteral("Default"));
    EXPECT_EQ(page->profile()->storageName(), QStringLiteral("profile_5"));
    const QString html = QStringLiteral("<html><body><img id='i' src='gifts://gift_icon?gift_id=1'></body></html>");
    const QUrl base(QStringLiteral("http://pages.test/"));
    const QString width = QStringLiteral("document.getElementById('i').naturalWidth");
    // An image is complete once it has loaded or failed, so the same wait serves both pages. The
    // width then tells them apart: 0 means the image did not load.
    const QString settled = QStringLiteral("document.getElementById('i').complete");
    ASSERT_TRUE(loadHtml(*page, html, base));
    ASSERT_TRUE(QTest::qWaitFor([&] { return evaluated(*page, settled).toBool(); }, 10000));
    EXPECT_GT(evaluated(*page, width).toInt(), 0) << "the user's profile answers the program's schemes";
    ASSERT_TRUE(loadHtml(*early, html, base));
    ASSERT_TRUE(QTest::qWaitFor([&] { return evaluated(*early, settled).toBool(); }, 10000));
    EXPECT_EQ(evaluated(*early, width).toInt(), 0);
}

// A child of the engine view that counts the focus it was given.
class FocusCountingChild : public QWidget
{
public:
    using QWidget::QWidget;
    int focusIns = 0;

protected:
    void focusInEvent(QFocusEvent*) override { ++focusIns; }
};

// The program's engine view: nothing dropped onto it, its child widgets watched for presses and
// for focus the page takes by itself.
TEST(PagesOnDisplayWebViewWidgetTest, DropsRefusedChildrenWatchedFocusKept)
{
    if (!pagesEngineReady())
        GTEST_SKIP() << "needs a display";
    // Declared before the view, so the list is still there when the view and its handler are
    // destroyed.
    QVector<int> focusUpdates;
    ui::widgets::WebViewWidget view(nullptr);
    view.setFocusUpdateHandler([&focusUpdates](int value) { focusUpdates << value; });
    EXPECT_EQ(view.contextMenuPolicy(), Qt::NoContextMenu);

    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/x.png")) });
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // sendEvent answers false when the event was not taken, so the drag over the view is refused
    // at its start and the drop after it as well.
    EXPECT_FALSE(QCoreApplication::sendEvent(&view, &enter));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(QCoreApplication::sendEvent(&view, &drop));

    // Becoming a child is enough to be watched; the view needs no call for it.
    auto* child = new FocusCountingChild(&view);
    EXPECT_TRUE(view.isWatched(child));
    // Focus without a known cause is what a page takes by itself, and that is passed to the
    // handler as 1. Focus by mouse or Tab comes from the user and is not reported.
    const struct
    {
        Qt::FocusReason reason;
        bool consumed;
    } reasons[] = { { Qt::OtherFocusReason, true }, { Qt::MouseFocusReason, false }, { Qt::TabFocusReason, false } };
    // `consumed` here: the windows are told; the child gets its focus in every case.
    for (const auto& r : reasons) {
        SCOPED_TRACE(int(r.reason));
        focusUpdates.clear();
        const int before = child->focusIns;
        QFocusEvent focusIn(QEvent::FocusIn, r.reason);
        QCoreApplication::sendEvent(child, &focusIn);
        EXPECT_EQ(child->focusIns - before, 1) << "the page keeps the keyboard";
        EXPECT_EQ(focusUpdates, r.consumed ? QVector<int>({ 1 }) : QVector<int>());
    }

    // Removing the child takes the view's filter off it. From here on it belongs to the test,
    // which deletes it below.
    child->setParent(nullptr);
    EXPECT_FALSE(view.isWatched(child));
    focusUpdates.clear();
    QFocusEvent again(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(child, &again);
    EXPECT_TRUE(focusUpdates.isEmpty()) << "a removed child is no longer filtered";
    delete child;
    auto* later = new QWidget(&view);
    EXPECT_TRUE(view.isWatched(later)) << "one added later is";
}

TEST_F(PagesOnDisplayPageTest, PressesOverTheViewCountAsTheUsers)
{
    ui::widgets::WebViewWidget view(nullptr);
    view.setPage(page.get());
    auto* child = new QWidget(&view);
    EXPECT_FALSE(page->userInteraction());
    // Sent to the child and not to the view, as the engine draws in a child widget: the view has
    // to notice the press there and pass it to its page.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(child, &press);
    EXPECT_TRUE(page->userInteraction());
    // The fixture owns the page, so it is taken out of the view before the view is destroyed.
    view.setPage(nullptr);
}

} // namespace
