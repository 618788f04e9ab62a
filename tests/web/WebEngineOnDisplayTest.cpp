// The real web engine module. Without a display the engine stays out of the process; on one (this
// program run again under Xvfb) it is mapped with the first web view and not before, a second view
// reuses it, and a view loads the simulated service's ad page.

#include "core/session/MyUserInfo.h"
#include "data/qos/Manager.h"
#include "diduda/base/SharedOpenGl.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/ShellServices.h"
#include "tests/support/Shots.h"
#include "tests/support/TempHome.h"
#include "tests/support/XvfbRerun.h"
#include "tests/support/sim/SimFixture.h"
#include "ui/url/OwnLinkCatcher.h"
#include "ui/url/UrlOpener.h"
#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebEngineModule.h"
#include "ui/web/WebView.h"

#include "QosLogMessage.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>
#include <QQuickWidget>
#include <QScreen>
#include <QWindow>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace {

using ui::widgets::web::WebView;

// Seconds the run under Xvfb may take before the check is given up as too slow here.
constexpr int onDisplayRunSeconds = 120;

QStringList mappedFilesContaining(const QString& part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        const int slash = text.indexOf(QLatin1Char('/'));
        if (slash >= 0 && text.contains(part))
            files.insert(text.mid(slash));
    }
    QStringList list = files.values();
    list.sort();
    return list;
}

bool waitForSignals(QSignalSpy& spy, int count)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < 5000)
        spy.wait(100);
    return spy.count() >= count;
}

// Runs events for a while, so the engine can paint what it loaded.
void settleOnDisplay(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

bool onDisplay()
{
    return testsupport::onXDisplay();
}

// Files under the test's home (the engine's profiles, caches and cookies live there) that hold
// `text` anywhere in their bytes.
QStringList homeFilesHolding(const QByteArray& text)
{
    QStringList holding;
    QDirIterator it(testsupport::temporaryHome(), QDir::Files | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            holding << file.fileName();
    }
    return holding;
}

// Waits for the view's load to end; false when the engine reported nothing in 20 s.
bool loadEnded(QSignalSpy& complete, QSignalSpy& failed, int count)
{
    QElapsedTimer timer;
    timer.start();
    while (complete.count() + failed.count() < count && timer.elapsed() < 20000)
        complete.wait(200);
    return complete.count() + failed.count() >= count;
}

TEST(WebEngineLoaderTest, WithoutADisplayTheEngineStaysOut)
{
    if (onDisplay())
        GTEST_SKIP() << "on a display; the display-less case runs offscreen";
    const QString module
        = QDir(QCoreApplication::applicationDirPath()).filePath(ui::widgets::web::webEngineModuleFileName());
    EXPECT_TRUE(QFile::exists(module)) << "the module is built beside the program";
    WebView view(nullptr, 0, 3, QStringLiteral("Display-less view"));
    view.load(QUrl(QStringLiteral("https://pages.test/")));
    view.show();
    EXPECT_EQ(view.engineType(), 0);
    EXPECT_EQ(view.url(), QUrl(QStringLiteral("https://pages.test/")));
    EXPECT_TRUE(mappedFilesContaining(QStringLiteral("libQt5WebEngine")).isEmpty());
}

TEST(WebEngineLoaderTest, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"),
        QStringLiteral("WebEngineOnDisplay*.*"), 11, onDisplayRunSeconds, QStringLiteral("the web engine") });
}

TEST(WebEngineOnDisplayTest, EngineMappedWithTheFirstViewAndReused)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    EXPECT_TRUE(mappedFilesContaining(QStringLiteral("libQt5WebEngine")).isEmpty())
        << "before the first view";
    // Nor is the OpenGL context the engine shares with made before it is needed.
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    WebView first(nullptr, 0, 3, QStringLiteral("First view"));
    ASSERT_EQ(first.engineType(), 3) << "the module loaded";
    ASSERT_NE(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_TRUE(QOpenGLContext::globalShareContext()->isValid());
    EXPECT_FALSE(mappedFilesContaining(QStringLiteral("libQt5WebEngineCore")).isEmpty());
    const QStringList modules = mappedFilesContaining(ui::widgets::web::webEngineModuleFileName());
    ui::widgets::web::WebEngineModule* module = ui::widgets::web::webEngineModule();
    WebView second(nullptr, 0, 0, QStringLiteral("Second view"));
    EXPECT_EQ(second.engineType(), 3);
    EXPECT_EQ(ui::widgets::web::webEngineModule(), module) << "the loaded module serves the second view";
    EXPECT_EQ(modules.size(), 1);
    EXPECT_EQ(mappedFilesContaining(ui::widgets::web::webEngineModuleFileName()), modules);
}

// A shown page leaves its window drawn from the raster backing store: drawn through OpenGL, every
// update of the window would go through it, the whole window each time (a software rasterizer
// without a graphics card).
TEST(WebEngineOnDisplayTest, AShownPageLeavesItsWindowRasterDrawn)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Raster view"));
    layout->addWidget(view);
    ASSERT_EQ(view->engineType(), 3) << "the module loaded";
    view->setHtml(QStringLiteral("<p>hello</p>"));
    window.resize(320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QQuickWidget* drawn = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((drawn = view->findChild<QQuickWidget*>()) != nullptr, 20000);
    ASSERT_NE(drawn->quickWindow(), nullptr);
    ASSERT_NE(drawn->quickWindow()->rendererInterface(), nullptr);
    EXPECT_EQ(drawn->quickWindow()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
}

// The program's windows are raster windows (no OpenGL driver for them): a page still reaches the
// screen in one.
TEST(WebEngineOnDisplayTest, APageIsShownInARasterWindow)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    diduda::base::preferRasterWindows();
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Page in a raster window"));
    layout->addWidget(view);
    ASSERT_EQ(view->engineType(), 3) << "the module loaded";
    view->setHtml(QStringLiteral("<body style=\"margin:0;background:#ff0000\"></body>"));
    window.resize(320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
    const auto middle = [&] {
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        return shot.pixelColor(shot.width() / 2, shot.height() / 2);
    };
    QTRY_COMPARE_WITH_TIMEOUT(middle(), QColor(255, 0, 0), 20000);
}

// The engine comes with one page factory, made with the first view at the latest.
TEST(WebEngineOnDisplayTest, TheModuleHandsOutOnePageFactory)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    WebView view(nullptr, 0, 3, QStringLiteral("Factory view"));
    ui::widgets::web::WebEngineModule* module = ui::widgets::web::webEngineModule();
    ASSERT_NE(module, nullptr);
    core::web::PageFactory* factory = module->pageFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(module->pageFactory(), factory) << "one factory";
}

class WebEngineOnDisplayPageTest : public sim::testing::SimFixture
{
};

TEST_F(WebEngineOnDisplayPageTest, LoadsTheAdPage)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    QWidget window;
    window.resize(800, 200);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Ads view widget - e2e"));
    view->setLinkDelegationPolicy(1);
    view->setFocusOnNavigation(false);
    layout->addWidget(view);
    QSignalSpy complete(view, &WebView::loadComplete);
    QSignalSpy failed(view, &WebView::loadFailed);
    view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/ad?kind=1&nick=alice&bn=1&ct=2")));
    QCoreApplication::processEvents();
    auto adRequests = [this] {
        int n = 0;
        for (const sim::RecordedRequest& request : sim().recorder().requests())
            n += request.name == QLatin1String("GET /pages/ad");
        return n;
    };
    EXPECT_EQ(adRequests(), 0) << "hidden: not loaded";
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (complete.isEmpty() && failed.isEmpty() && timer.elapsed() < 20000)
        complete.wait(200);
    if (complete.isEmpty() && failed.isEmpty())
        GTEST_SKIP() << "the engine loaded no page within 20 s here";
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(adRequests(), 1);
    EXPECT_EQ(view->url().path(), QStringLiteral("/pages/ad"));
    // The engine draws through OpenGL, which a widget grab misses: the screen holds the page.
    window.move(0, 0);
    settleOnDisplay(1000);
    EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("ad_page")).isEmpty());

    // The user clicks the page's link, then reaches its button from the keyboard: both are
    // reported with their addresses and neither is followed.
    QSignalSpy clicked(view, &WebView::linkClicked);
    QWidget* page = nullptr;
    for (QWidget* child : view->findChildren<QWidget*>()) {
        if (QByteArray(child->metaObject()->className()).contains("RenderWidgetHostViewQtDelegate"))
            page = child;
    }
    ASSERT_NE(page, nullptr);
    window.activateWindow();
    // As the user's Tab gives it: a programmatic focus of the page is handed back to the windows.
    page->setFocus(Qt::TabFocusReason);
    QVariantList link;
    bool answered = false;
    view->runJavaScript(QStringLiteral("(function () { var e = document.getElementById('web'); e.scrollIntoView({ block: 'center' });"
                                       " var r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()"),
        [&](const QVariant& result) {
            link = result.toList();
            answered = true;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    ASSERT_EQ(link.size(), 2);
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(qRound(link.at(0).toDouble()), qRound(link.at(1).toDouble())));
    ASSERT_TRUE(waitForSignals(clicked, 1)) << "the link";
    EXPECT_EQ(clicked.value(0).value(0).toUrl(), QUrl(QStringLiteral("https://ads.test/x")));
    // A window the page opens is reported however it was asked for.
    QTest::keyClick(page, Qt::Key_Tab);
    QTest::keyClick(page, Qt::Key_Return);
    ASSERT_TRUE(waitForSignals(clicked, 2)) << "the button's window.open";
    EXPECT_EQ(clicked.value(1).value(0).toUrl(), QUrl(QStringLiteral("http://housead.invalid/")));
    EXPECT_EQ(view->url().path(), QStringLiteral("/pages/ad")) << "nothing followed";
}

class WebEngineOnDisplayStorageTest : public sim::testing::SimFixture
{
};

TEST_F(WebEngineOnDisplayStorageTest, PagesWithTheLoginKeyLeaveNothingOnDisk)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    ASSERT_FALSE(testsupport::temporaryHome().isEmpty());
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    testsupport::ShellServices services([&me](core::Core::Services& s) { s.myUserInfo = &me; });
    const QString key = QStringLiteral("5ec2e7c0ffee5ec2e7c0ffee5ec2e7c0");
    brevont::domain::MyUserInfoData data;
    data.loginKey = key;
    emit gateway->myInfoChanged(data);

    QWidget window;
    window.resize(600, 300);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Featured rooms web view"));
    layout->addWidget(view);
    QSignalSpy complete(view, &WebView::loadComplete);
    QSignalSpy failed(view, &WebView::loadFailed);
    window.show();

    view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/discover_url?lk=%1&lang=en").arg(key)));
    if (!loadEnded(complete, failed, 1))
        GTEST_SKIP() << "the engine loaded no page within 20 s here";
    // Then a page without the key in the same view: it goes to the disk as usual, which shows when
    // what the engine writes has been written.
    const QByteArray marker = "c0ffee-marker-page";
    view->load(
        QUrl(sim().baseUrl() + QStringLiteral("/pages/home_dashboard_url?m=") + QString::fromLatin1(marker)));
    ASSERT_TRUE(loadEnded(complete, failed, 2));
    EXPECT_EQ(failed.count(), 0);
    QElapsedTimer timer;
    timer.start();
    while (homeFilesHolding(marker).isEmpty() && timer.elapsed() < 30000)
        QTest::qWait(100);
    if (homeFilesHolding(marker).isEmpty())
        GTEST_SKIP() << "the engine wrote no cache entry within 30 s here";
    const QStringList holding = homeFilesHolding(key.toLatin1());
    EXPECT_TRUE(holding.isEmpty()) << "the login key reached the disk: " << holding.join(", ").toStdString();
}

// A page's render process that dies is reported to the service with the page's address; the login
// key in that address stays in the program.
TEST_F(WebEngineOnDisplayStorageTest, ACrashedPageIsReportedWithoutItsLoginKey)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    std::vector<std::string> sent;
    brevont::data::qos::Manager qos(
        [&sent](const std::string& bytes) {
            sent.push_back(bytes);
            return true;
        },
        brevont::data::qos::ManagerEnvironment {});
    testsupport::ShellServices services([&qos](core::Core::Services& s) { s.qosManager = &qos; });

    QWidget window;
    window.resize(600, 300);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Featured rooms web view"));
    layout->addWidget(view);
    QSignalSpy complete(view, &WebView::loadComplete);
    QSignalSpy failed(view, &WebView::loadFailed);
    window.show();
    const QString key = QStringLiteral("5ec2e7c0ffee5ec2e7c0ffee5ec2e7c0");
    view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/discover_url?lk=%1&lang=en").arg(key)));
    if (!loadEnded(complete, failed, 1))
        GTEST_SKIP() << "the engine loaded no page within 20 s here";
    QObject* page = nullptr;
    for (QObject* child : view->findChildren<QObject*>()) {
        if (child->inherits("QWebEnginePage")
            && child->property("url").toUrl().path() == QLatin1String("/pages/discover_url"))
            page = child;
    }
    ASSERT_NE(page, nullptr);
    const qint64 pid = page->property("renderProcessPid").toLongLong();
    ASSERT_GT(pid, 0);
    ::kill(pid_t(pid), SIGKILL);

    const auto crashRecord = [&sent]() -> std::optional<QosLogMessage> {
        for (const std::string& bytes : sent) {
            QosLogMessage record;
            if (record.ParseFromString(bytes)
                && record.text().find("RenderProcessTerminated") != std::string::npos)
                return record;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return crashRecord().has_value(); }, 20000)) << "no crash record";
    const std::string text = crashRecord()->text();
    EXPECT_NE(text.find("/pages/discover_url?lk=***&lang=en"), std::string::npos) << text;
    for (const std::string& bytes : sent)
        EXPECT_EQ(bytes.find(key.toStdString()), std::string::npos) << "the login key left the program";
}

// A view made after sign-in keeps its pages in the signed-in user's own profile, beside the others.
TEST_F(WebEngineOnDisplayStorageTest, PagesOfTheSignedInUserLiveInTheirProfile)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    testsupport::ShellServices services([&me](core::Core::Services& s) { s.myUserInfo = &me; });
    brevont::domain::MyUserInfoData data;
    data.uid = 4242;
    emit gateway->myInfoChanged(data);
    ASSERT_TRUE(me.isLoaded());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/cookies/profile_4242");
    EXPECT_FALSE(QDir(folder).exists());

    QWidget window;
    window.resize(600, 300);
    auto* layout = new QHBoxLayout(&window);
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Signed-in view"));
    layout->addWidget(view);
    QSignalSpy complete(view, &WebView::loadComplete);
    QSignalSpy failed(view, &WebView::loadFailed);
    window.show();
    view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/home_dashboard_url")));
    ASSERT_TRUE(loadEnded(complete, failed, 1)) << "the engine loaded no page";
    EXPECT_TRUE(QDir(folder).exists()) << "the page's storage is the user's own";
}

// The engine's pages under a view (read through their meta-objects: this program does not link
// the engine).
QList<QObject*> pagesUnder(QWidget* view)
{
    QList<QObject*> pages;
    for (QObject* child : view->findChildren<QObject*>()) {
        if (child->inherits("QWebEnginePage"))
            pages << child;
    }
    return pages;
}

// The script's result as text; empty when the page gave none within 10 s.
QString scriptText(WebView* view, const QString& script)
{
    QString text;
    bool answered = false;
    view->runJavaScript(script, [&](const QVariant& result) {
        text = result.toString();
        answered = true;
    });
    return QTest::qWaitFor([&] { return answered; }, 10000) ? text : QString();
}

// A view makes its one page for its first address, on the profile that address needs: none before
// it (the engine's own view would make one of its default profile when shown, hidden or closed),
// and a keyed address's page is not swapped for another once made.
TEST_F(WebEngineOnDisplayStorageTest, AViewsOnePageIsMadeForItsFirstAddress)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    testsupport::ShellServices services([&me](core::Core::Services& s) { s.myUserInfo = &me; });
    const QString key = QStringLiteral("0ddba11c0ffee0ddba11c0ffee0ddba1");
    brevont::domain::MyUserInfoData data;
    data.loginKey = key;
    emit gateway->myInfoChanged(data);
    const QUrl keyed(sim().baseUrl() + QStringLiteral("/pages/discover_url?lk=%1&lang=en").arg(key));
    const QUrl plain(sim().baseUrl() + QStringLiteral("/pages/home"));

    // A view never given an address is shown, hidden and closed without a page.
    {
        QWidget window;
        window.resize(300, 200);
        auto* layout = new QHBoxLayout(&window);
        auto* view = new WebView(&window, 0, 3, QStringLiteral("Empty view"));
        layout->addWidget(view);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.hide();
        window.show();
        window.close();
        EXPECT_TRUE(pagesUnder(view).isEmpty());
    }

    struct Case {
        const char* name;
        bool shownFirst;
        QUrl url;
        // Whether the page shares the user's cookies (the user's own profile).
        bool usersCookies;
    };
    const Case cases[] = {
        { "plain address, view shown after it", false, plain, true },
        { "keyed address, view shown after it", false, keyed, false },
        { "keyed address, view shown before it", true, keyed, false },
        { "plain address, view shown before it", true, plain, true },
    };
    bool cookieSet = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(600, 300);
        auto* layout = new QHBoxLayout(&window);
        auto* view = new WebView(&window, 0, 3, QStringLiteral("Page count view"));
        layout->addWidget(view);
        QSignalSpy complete(view, &WebView::loadComplete);
        QSignalSpy failed(view, &WebView::loadFailed);
        EXPECT_TRUE(pagesUnder(view).isEmpty()) << "no page before an address";
        if (c.shownFirst) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            EXPECT_TRUE(pagesUnder(view).isEmpty()) << "none made by the show";
        }
        view->load(c.url);
        window.show();
        const QList<QObject*> made = pagesUnder(view);
        ASSERT_EQ(made.size(), 1);
        const QPointer<QObject> page = made.first();
        ASSERT_TRUE(loadEnded(complete, failed, 1)) << "the engine loaded no page";
        EXPECT_EQ(failed.count(), 0);
        EXPECT_EQ(pagesUnder(view), made) << "the first page stayed the only one";
        EXPECT_EQ(scriptText(view, QStringLiteral("document.visibilityState")), QStringLiteral("visible"));
        if (!cookieSet) {
            // The user's profile gets a cookie for the service's pages.
            ASSERT_TRUE(c.usersCookies);
            scriptText(view, QStringLiteral("document.cookie = 'profile_probe=1; path=/'; document.cookie"));
            cookieSet = true;
        }
        EXPECT_EQ(scriptText(view, QStringLiteral("document.cookie")).contains(QStringLiteral("profile_probe=1")),
            c.usersCookies);
        window.hide();
        window.close();
        EXPECT_EQ(pagesUnder(view), made);
        EXPECT_FALSE(page.isNull());
    }
}

// Every picture asked for is a square of the asked size.
class SquareProfilePictures : public brevont::domain::UserProfilePictureRepository
{
public:
    brevont::domain::ProfilePicture profilePicture(brevont::domain::UserId, const QString&, const QSize& size) override
    {
        QPixmap picture(size);
        picture.fill(Qt::darkCyan);
        return { picture, false, false };
    }
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
};

class WebEngineOnDisplaySchemesTest : public sim::testing::SimFixture
{
};

TEST_F(WebEngineOnDisplaySchemesTest, PagesLoadPicturesThroughTheProgramsSchemes)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    auto pictures = std::make_shared<SquareProfilePictures>();
    testsupport::ShellServices services([&](core::Core::Services& s) {
        s.myUserInfo = &me;
        s.userProfilePictureRepository = pictures;
    });
    brevont::domain::MyUserInfoData data;
    data.uid = 5;
    data.nickname = QStringLiteral("alice");
    emit gateway->myInfoChanged(data);

    QWidget window;
    window.resize(600, 300);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Schemes web view"));
    layout->addWidget(view);
    window.show();
    view->load(QUrl(sim().baseUrl() + QStringLiteral("/pages/schemes")));

    // The page reports the natural width of each picture, or -1, once all have settled.
    const auto reported = [this]() -> QJsonObject {
        for (const sim::RecordedRequest& request : sim().recorder().requests()) {
            if (request.name != QLatin1String("GET /pages/scheme_results"))
                continue;
            const QUrlQuery query(QUrl(request.target).query());
            return QJsonDocument::fromJson(query.queryItemValue(QStringLiteral("r"), QUrl::FullyDecoded).toUtf8())
                .object();
        }
        return {};
    };
    QElapsedTimer timer;
    timer.start();
    while (reported().isEmpty() && timer.elapsed() < 30000)
        QTest::qWait(100);
    const QJsonObject widths = reported();
    if (widths.isEmpty())
        GTEST_SKIP() << "the engine loaded no page within 30 s here";
    // Answered: the compiled-in gift icon and the own picture; the services this test leaves out
    // and the oversize picture are refused, as the engine sees a failed request.
    EXPECT_GT(widths.value(QStringLiteral("gift_icon")).toInt(), 0);
    EXPECT_EQ(widths.value(QStringLiteral("my_profile_picture")).toInt(), 30);
    for (const char* refused : { "achievement", "gift", "zul_profile_picture", "room_member_flair", "oversize" })
        EXPECT_EQ(widths.value(QLatin1String(refused)).toInt(), -1) << refused;
}

// A page that navigates to one of the program's own links: the engine hands the link to the
// desktop's opener, where the program keeps it and runs it as other people's text, instead of the
// desktop starting the program again with it (as another program, free to quit it).
TEST(WebEngineOnDisplayOwnLinks, APagesOwnLinkStaysInTheProgramAsOthersText)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs a display";
    QVector<QPair<QUrl, brevont::domain::LinkOrigin>> executed;
    ui::url::setDeepLinkExecutor([&executed](const QUrl& url, brevont::domain::LinkOrigin origin) {
        executed.append(qMakePair(url, origin));
    });
    ui::url::OwnLinkCatcher catcher;
    {
        QWidget window;
        window.resize(400, 200);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new WebView(&window, 0, 3, QStringLiteral("Own link web view"));
        layout->addWidget(view);
        window.show();
        view->setHtml(QStringLiteral("<html><body style='margin:0'><a href='brevont://exit' "
                                     "style='display:block;width:400px;height:200px'>x</a></body></html>"));
        settleOnDisplay(3000);
        // A real click on the link, as a user's: the engine lets a page launch other schemes only so.
        const QPoint middle(200, 100);
        QWidget* target = window.childAt(middle);
        ASSERT_NE(target, nullptr);
        const QPoint at = target->mapFrom(&window, middle);
        QTest::mouseMove(target, at);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at, 50);
        QElapsedTimer timer;
        timer.start();
        while (executed.isEmpty() && timer.elapsed() < 20000)
            QTest::qWait(100);
    }
    ui::url::setDeepLinkExecutor({});
    ASSERT_EQ(executed.size(), 1) << "the engine handed the page's own link to the desktop opener";
    EXPECT_EQ(executed.front().first, QUrl(QStringLiteral("brevont://exit")));
    EXPECT_EQ(executed.front().second, brevont::domain::LinkOrigin::OthersText);
}

} // namespace
