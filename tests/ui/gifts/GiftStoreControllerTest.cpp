// The gift store controller over fake store addresses, fake page views and a fake web application:
// which window each opening takes, what it remembers and when the windows close.

#include "core/web/js/PageBridges.h"
#include "diduda/base/WindowManager.h"
#include "domain/gifts/GiftStoreRepository.h"
#include "support/FakePageViews.h"
#include "support/FakeWebEngine.h"
#include "support/RecordingAnalytics.h"
#include "support/Shots.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "ui/gifts/FlutterGiftStoreWebApp.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/gifts/GiftStorePages.h"
#include "ui/url/UrlOpener.h"
#include "ui/web/FlutterWidget.h"
#include "ui/web/WebViewWithStatesWidget.h"
#include "ui/widgets/WebViewLayeredWidget.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QUrlQuery>

namespace {

using brevont::domain::RoomId;

// An upper limit in milliseconds for the waits below. Each returns as soon as its condition holds,
// so a passing test does not spend this time.
constexpr int kGiftStoreWaitMs = 5000;

// Only readiness matters here. The documents stay empty because the store passes on the addresses
// of the data, not their contents.
class ReadinessGiftStoreRepository : public brevont::domain::GiftStoreRepository
{
public:
    bool isDataReady() const override { return ready; }
    std::string categoriesSelStsJson() const override { return {}; }
    std::string giftsSelStsJson() const override { return {}; }
    std::string categoriesJson() const override { return {}; }
    std::string giftsJson() const override { return {}; }
    std::string giftsAssetsJson() const override { return {}; }
    void becomeReady()
    {
        // The flag is set before the signal goes out, so a listener that asks isDataReady from its
        // slot gets true.
        ready = true;
        emit dataReady();
    }
    bool ready = false;
};

// Stands in for the web application: it keeps the events it is sent instead of showing anything,
// and a test plays its showings by hand through showAgain.
class RecordingGiftStoreWebApp : public ui::gifts::GiftStoreWebApp
{
public:
    QWidget* widget() override { return window; }
    void sendEvent(const QVariantMap& event) override { events << event; }
    void showAgain() { emit shown(); }

    // The window has no parent, so its closing or the fixture's destructor must delete it. The
    // guarded pointer turns null by itself when that happens.
    QPointer<QWidget> window = new QWidget;
    QVector<QVariantMap> events;
};

// Each builder gives an address naming itself and its arguments, so a test sees which one ran.
ui::gifts::GiftStorePages recordingGiftStorePages(QVector<QPointer<RecordingGiftStoreWebApp>>* apps)
{
    // The path names the builder and the query carries its arguments: a room store for table 5
    // from source 3 has the path "/room" with gid 5 and ref 3.
    const auto page = [](const QString& name, const QList<QPair<QString, QString>>& items) {
        QUrl url(QStringLiteral("https://store.brevont.test/") + name);
        QUrlQuery query;
        query.setQueryItems(items);
        url.setQuery(query);
        return url;
    };
    // Several users become one value, so 7 and 8 are written as "7,8".
    const auto ids = [](const QList<int>& list) {
        QStringList texts;
        for (int id : list)
            texts << QString::number(id);
        return texts.join(QLatin1Char(','));
    };
    const auto n = [](int value) { return QString::number(value); };
    ui::gifts::GiftStorePages pages;
    // The helpers are captured by copy, since these builders are called long after this function
    // has returned.
    pages.roomGiftStoreUrl = [=](const RoomId& room, int source, const QString& name) {
        return page("room", { { "gid", n(room.tableId()) }, { "gname", name }, { "ref", n(source) } });
    };
    // The last argument is left unnamed and does not appear in the address.
    pages.roomMembersGiftUrl = [=](const QList<int>& users, const RoomId& room, int gift, int source,
                                   const QString&) {
        return page("members-gift",
            { { "gid", n(room.tableId()) }, { "guid", ids(users) }, { "vgift", n(gift) }, { "ref", n(source) } });
    };
    pages.roomMembersGiftStoreUrl = [=](const QList<int>& users, const RoomId& room, int source, const QString&) {
        return page("members", { { "gid", n(room.tableId()) }, { "guid", ids(users) }, { "ref", n(source) } });
    };
    pages.usersGiftStoreUrl = [=](const QList<int>& users, int gift, int source) {
        return page("users", { { "guid", ids(users) }, { "vgift", n(gift) }, { "ref", n(source) } });
    };
    // The receiver's number means a table or a user depending on the flag, so both are written and
    // a test can check that they agree.
    pages.receivedGiftInfoUrl = [=](int sender, int gift, int source, bool toRoom, int receiver,
                                    const QString& message) {
        return page("received",
            { { "suid", n(sender) }, { "id", n(gift) }, { "receiver_is_room", toRoom ? "true" : "false" },
                { "receiver_id", n(receiver) }, { "ref", n(source) }, { "msg", message } });
    };
    pages.stickerPackUrl = [=](const QString& pack, int source) {
        return page("pack", { { "ref", n(source) }, { "id", pack } });
    };
    pages.stickerStoreUrl = [=](int source) { return page("stickers", { { "ref", n(source) } }); };
    // Three different file names, so a test of the event can tell whether two of the addresses
    // were swapped.
    pages.localCategoriesDataUrl = [] { return QStringLiteral("http://localhost:9/categories_data.json"); };
    pages.localGiftsDataUrl = [] { return QStringLiteral("http://localhost:9/gifts_data.json"); };
    pages.localGiftsAssetsDataUrl = [] { return QStringLiteral("http://localhost:9/gifts_assets_data.json"); };
    if (apps) {
        // Only the kind "gift_store" is answered and any other gives null. The list holds guarded
        // pointers, so an application that has gone stays as a null entry and the size counts how
        // many were ever made.
        pages.createWebApp = [apps](const QString& kind, QWidget*) -> ui::gifts::GiftStoreWebApp* {
            if (kind != QLatin1String("gift_store"))
                return nullptr;
            auto* app = new RecordingGiftStoreWebApp;
            apps->append(app);
            return app;
        };
    }
    return pages;
}

// The order of the members matters: the event list and the repository come before the services,
// which are given both while they are built. The page builders are process-wide, so they are
// installed for each test and taken back after it.
class GiftStoreControllerTest : public ::testing::Test
{
protected:
    GiftStoreControllerTest()
    {
        ui::gifts::setGiftStorePages(recordingGiftStorePages(&apps));
        parentA.resize(900, 700);
        parentB.resize(900, 700);
        parentA.show();
        parentB.show();
    }
    ~GiftStoreControllerTest() override
    {
        // Store windows that a test left open are deleted here, as they have no parent to do it.
        // An application already gone with its window is a null entry and is skipped.
        for (const auto& app : apps) {
            if (app)
                delete app->window.data();
        }
        // The installed maker points at this fixture's list, so it must not stay behind for the
        // next test.
        ui::gifts::setGiftStorePages({});
    }

    // The address the newest page view was given.
    QUrl lastLoaded() const
    {
        const auto views = pageViews.factory->alive();
        return views.isEmpty() || views.last()->loaded.isEmpty() ? QUrl() : views.last()->loaded.last();
    }
    // The engine back end inside a window, null when it has none.
    testsupport::FakeWebViewBackend* backendIn(const QWidget* window) const
    {
        for (testsupport::FakeWebViewBackend* backend : engine.alive()) {
            if (window && window->isAncestorOf(backend))
                return backend;
        }
        return nullptr;
    }
    // The address the store window's page host was given.
    QUrl storeWindowLoaded(const ui::gifts::GiftStoreController& store) const
    {
        const testsupport::FakeWebViewBackend* backend = backendIn(store.storeWindow());
        return backend && !backend->loaded.isEmpty() ? backend->loaded.last() : QUrl();
    }
    // The value comes back decoded, and a missing key gives an empty text.
    static QString item(const QUrl& url, const char* key) { return QUrlQuery(url).queryItemValue(key); }

    QStringList events;
    // The services get this same object, so becomeReady called from a test reaches the controller.
    std::shared_ptr<ReadinessGiftStoreRepository> repository = std::make_shared<ReadinessGiftStoreRepository>();
    // Runs while the services are being set up and replaces two of them: the analytics write into
    // the event list and the repository is the one above.
    testsupport::ShellServices services { [this](core::Core::Services& s) {
        s.analytics = std::make_shared<testsupport::RecordingAnalytics>(&events);
        s.giftStoreRepository = repository;
    } };
    testsupport::FakePageViews pageViews;
    testsupport::FakeWebEngine engine;
    QVector<QPointer<RecordingGiftStoreWebApp>> apps;
    QWidget parentA;
    QWidget parentB;
};

// All rows go through one controller, so each opening must also replace what the one before it
// remembered. The first three rows remember room 5, and the fourth has to forget it and keep user
// 9 instead.
TEST_F(GiftStoreControllerTest, EachOpeningBuildsItsAddressRemembersItsTargetAndReportsItsSource)
{
    ui::gifts::GiftStoreController store;
    const RoomId room = RoomId::fromTableId(5);
    // The number in the analytics text is not the source itself: source 3 is reported as 12, 1 as
    // 11, 6 as 13, 2 as 19 and 7 as 14. An opening in a room remembers the room but no recipients,
    // even when it is given users.
    const struct
    {
        std::function<void()> open;
        QString path;
        QString objectName;
        QString analytics;
        std::optional<int> rememberedRoom;
        QVector<brevont::domain::UserId> recipients;
    } rows[] = {
        { [&] { store.openRoomGiftStore(room, "Lounge", &parentA, 3); }, "/room", "GiftWidget",
            "giftStoreOpened(12)", 5, {} },
        { [&] { store.openGiftWidget({ 7, 8 }, room, "Lounge", &parentA, 1); }, "/members", "GiftWidget",
            "giftStoreOpened(11)", 5, {} },
        { [&] { store.openGiftWidgetForGift({ 7 }, room, "Lounge", 44, &parentA, 6); }, "/members-gift",
            "GiftWidget", "giftStoreOpened(13)", 5, {} },
        { [&] { store.openGiftStoreForUsers({ 9 }, -1, &parentA, 2); }, "/users", "GiftWidget",
            "giftStoreOpened(19)", std::nullopt, { 9 } },
        { [&] { store.openStickerStore(&parentA, 7); }, "/stickers", "StickerWidget", "giftStoreOpened(14)",
            std::nullopt, {} },
        { [&] { store.openStickerPack("pack-1", &parentA, 3, 1); }, "/pack", "StickerWidget",
            "giftStoreOpened(12)", std::nullopt, {} },
    };
    for (const auto& row : rows) {
        // Cleared for each row, so the comparison below also fails when an opening reports twice.
        events.clear();
        row.open();
        ASSERT_NE(store.pageWindow(), nullptr) << row.path.toStdString();
        EXPECT_EQ(store.pageWindow()->objectName(), row.objectName);
        EXPECT_EQ(store.pageWindow()->windowTitle(), "Virtual Gift Store");
        EXPECT_EQ(lastLoaded().path(), row.path);
        EXPECT_EQ(events, QStringList { row.analytics }) << row.path.toStdString();
        EXPECT_EQ(store.roomOfGiftStore().has_value(), row.rememberedRoom.has_value()) << row.path.toStdString();
        // The values are compared only when both sides have one, as reading an empty optional is
        // not allowed. A mismatch in presence has already failed above.
        if (row.rememberedRoom && store.roomOfGiftStore()) {
            EXPECT_EQ(store.roomOfGiftStore()->tableId(), *row.rememberedRoom);
        }
        EXPECT_EQ(store.recipients(), row.recipients) << row.path.toStdString();
    }
    // The last row opened the sticker pack, so its address is still the newest one.
    EXPECT_EQ(item(lastLoaded(), "id"), "pack-1");
}

TEST_F(GiftStoreControllerTest, AReplyGoesToTheRoomWhenItHasOneElseToTheUser)
{
    ui::gifts::GiftStoreController store;
    ui::gifts::GiftReplyRequest request;
    request.senderUserId = 31;
    request.giftId = 7;
    request.source = 3;
    request.parent = &parentA;
    request.userId = 12;
    store.openGiftStoreForRecipient(request);
    EXPECT_EQ(lastLoaded().path(), "/received");
    EXPECT_EQ(item(lastLoaded(), "receiver_is_room"), "false");
    EXPECT_EQ(item(lastLoaded(), "receiver_id"), "12");
    // The reply goes back to whoever sent the gift, so user 31 is remembered; 12 is only written
    // into the address as the receiver.
    EXPECT_EQ(store.recipients(), QVector<brevont::domain::UserId> { 31 });

    // The user number 12 is still set in the request, and the room's 77 has to win over it.
    request.roomId = RoomId::fromTableId(77);
    request.message = "thanks";
    store.openGiftStoreForRecipient(request);
    EXPECT_EQ(item(lastLoaded(), "receiver_is_room"), "true");
    EXPECT_EQ(item(lastLoaded(), "receiver_id"), "77");
    EXPECT_EQ(item(lastLoaded(), "msg"), "thanks");
    EXPECT_EQ(item(lastLoaded(), "suid"), "31");
}

// Without multi-window mode the page lies inside its parent's window and is no window of its own,
// so opening over another parent needs a new page.
TEST_F(GiftStoreControllerTest, ASecondOpeningClosesTheFirstPageAndOpensOverItsOwnParent)
{
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 1 }, -1, &parentA, 0);
    // Guarded pointers, because the first page is deleted during the test and its end is seen by
    // the pointer turning null.
    QPointer<QWidget> first = store.pageWindow();
    ASSERT_TRUE(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->isVisible(); }, kGiftStoreWaitMs));
    EXPECT_EQ(first->window(), parentA.window());
    store.openGiftStoreForUsers({ 2 }, -1, &parentB, 0);
    QPointer<QWidget> second = store.pageWindow();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The old page closes on a later turn of the event loop, not inside the second opening, hence
    // the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, kGiftStoreWaitMs)) << "the first page closes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->isVisible(); }, kGiftStoreWaitMs));
    EXPECT_EQ(second->window(), parentB.window());
    EXPECT_EQ(store.storeWindow(), nullptr);
}

TEST_F(GiftStoreControllerTest, InMultiWindowModeOneStoreWindowIsReusedUntilSignOut)
{
    // Set directly before the controller is built, so it starts in this mode. The setter is used
    // where a change during use is tested.
    services.settings->multiWindow = true;
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 4 }, -1, &parentA, 0);
    QPointer<QWidget> window = store.storeWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(store.pageWindow(), nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->objectName(), "Gift Store");
    EXPECT_EQ(window->windowTitle(), "Virtual Gift Store");
    // Equal minimum and maximum sizes fix the window at 590 by 600, so the user cannot resize it.
    EXPECT_EQ(window->minimumSize(), QSize(590, 600));
    EXPECT_EQ(window->maximumSize(), QSize(590, 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, kGiftStoreWaitMs));
    ASSERT_NE(qobject_cast<ui::widgets::WebViewWithStatesWidget*>(window.data()), nullptr)
        << "the store page is hosted with its bridge";
    EXPECT_EQ(storeWindowLoaded(store).path(), "/users");
    // The store window hosts its page through the engine, so the factory behind lastLoaded must
    // have made nothing.
    EXPECT_TRUE(pageViews.factory->alive().isEmpty()) << "no plain page view on this road";

    // Another parent and another kind of page, yet the same window: it is the address that
    // changes.
    store.openStickerStore(&parentB, 7);
    EXPECT_EQ(store.storeWindow(), window.data()) << "reused";
    EXPECT_EQ(storeWindowLoaded(store).path(), "/stickers");
    EXPECT_TRUE(store.recipients().isEmpty()) << "a new opening forgets the last recipients";

    // The window would otherwise outlive the session it was opened in, since no parent window's
    // closing stands behind this check.
    services.signOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kGiftStoreWaitMs)) << "sign-out closes it";
}

// Without a window manager the store window draws the stand-in title bar; its close is the
// window's own close, after which a new opening makes a new window.
TEST_F(GiftStoreControllerTest, WithoutAWindowManagerTheStoreWindowClosesByItsStandInBar)
{
    services.settings->multiWindow = true;
    // The override applies to the whole process, so it is held only until the window has been
    // shown.
    diduda::base::overrideWindowManagerRunning(false);
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 4 }, -1, &parentA, 0);
    QPointer<QWidget> window = store.storeWindow();
    // The result is kept in a variable instead of asserted at once: a failing ASSERT here would
    // leave the test with the override still in force.
    const bool shown = QTest::qWaitFor([&] { return window && window->isVisible(); }, kGiftStoreWaitMs);
    diduda::base::overrideWindowManagerRunning(std::nullopt);
    ASSERT_TRUE(shown);
    auto* close = window->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->isVisible());
    // The bar takes 34 pixels of its own, so the window is 634 high and the page keeps its 600.
    EXPECT_EQ(window->height(), 600 + 34) << "the bar is added to the page's fixed height";
    // A real click is sent, so the way from the button to the window's close is tested too.
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kGiftStoreWaitMs));
    EXPECT_EQ(store.storeWindow(), nullptr);
}

TEST_F(GiftStoreControllerTest, TheStoreWindowOpensOverTheWindowItWasOpenedFrom)
{
    services.settings->multiWindow = true;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget opener;
    // Off the screen's centre, so that a window merely centred on the screen is told apart.
    QRect place(QPoint(), QSize(700, 500));
    // The opener's centre is 40 pixels right of the screen's, so a store window centred on the
    // screen would miss the horizontal comparison by that much.
    place.moveCenter(screen.center() + QPoint(40, 0));
    opener.setGeometry(place);
    opener.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 4 }, -1, &opener, 0);
    QPointer<QWidget> window = store.storeWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, kGiftStoreWaitMs));
    // Only the horizontal centre is compared. The store is 600 high and the opener 500, so plain
    // centring would put its top about 50 pixels above the opener's, and on a low screen it may
    // have to be moved down.
    EXPECT_EQ(window->frameGeometry().center().x(), opener.frameGeometry().center().x());
    EXPECT_GE(window->frameGeometry().top(), screen.top()) << "its title on the screen";
}

// The web application maker is left out and the sticker store's builder gives a file address, so
// one window can be offered first a web page and then something it must refuse.
TEST_F(GiftStoreControllerTest, TheStoreWindowClosesWithItsPageAndTakesOnlyWebPages)
{
    services.settings->multiWindow = true;
    ui::gifts::GiftStorePages pages = recordingGiftStorePages(nullptr);
    pages.stickerStoreUrl = [](int) { return QUrl(QStringLiteral("file:///etc/passwd")); };
    ui::gifts::setGiftStorePages(pages);
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 4 }, -1, &parentA, 0);
    QPointer<QWidget> window = store.storeWindow();
    ASSERT_TRUE(window);
    testsupport::FakeWebViewBackend* backend = backendIn(window);
    ASSERT_NE(backend, nullptr);
    // The count after the first page is the measure for the refusal below.
    ASSERT_EQ(backend->loaded.size(), 1);

    store.openStickerStore(&parentA, 7);
    // The refused opening neither closes the window nor empties it: the page loaded before stays.
    EXPECT_EQ(store.storeWindow(), window.data());
    EXPECT_EQ(backend->loaded.size(), 1) << "a file address is not loaded";
    EXPECT_EQ(backend->loaded.last().path(), "/users");

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, kGiftStoreWaitMs));
    // Plays the page closing its own window. The test first waits for the window to be visible, so
    // it is an open window that gets closed.
    backend->closeWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kGiftStoreWaitMs)) << "the page's end closes it";
    EXPECT_EQ(store.storeWindow(), nullptr);
    // The controller must not hold on to the closed window, or this opening would go to one that
    // no longer exists.
    store.openGiftStoreForUsers({ 4 }, -1, &parentA, 0);
    EXPECT_NE(store.storeWindow(), nullptr) << "a new window after the old one closed";
}

// The mode is switched both ways, as each direction has a different window to close: first the
// page inside its parent, then the separate store window.
TEST_F(GiftStoreControllerTest, ChangingTheWindowModeClosesBothWindows)
{
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 4 }, -1, &parentA, 0);
    QPointer<QWidget> page = store.pageWindow();
    ASSERT_TRUE(page);
    // Goes through the setter, so the controller, which already exists, learns of the change.
    services.settings->setMultiWindowMode(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, kGiftStoreWaitMs));
    // The recipients are forgotten together with the window, so a later raise for user 4 finds no
    // match.
    EXPECT_TRUE(store.recipients().isEmpty());
    store.openGiftStoreForUsers({ 4 }, -1, &parentA, 0);
    QPointer<QWidget> window = store.storeWindow();
    ASSERT_TRUE(window);
    services.settings->setMultiWindowMode(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kGiftStoreWaitMs));
}

TEST_F(GiftStoreControllerTest, LeavingTheRememberedRoomClosesTheStoreAnotherRoomChangesNothing)
{
    services.settings->multiWindow = true;
    ui::gifts::GiftStoreController store;
    store.openRoomGiftStore(RoomId::fromTableId(5), "Lounge", &parentA, 3);
    QPointer<QWidget> window = store.storeWindow();
    ASSERT_TRUE(window);
    // Room 6 is not the remembered one, so both the window and the memory of room 5 have to stay.
    store.closeForRoom(RoomId::fromTableId(6));
    // Lets a wrongly queued close run before the window is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window);
    ASSERT_TRUE(store.roomOfGiftStore().has_value());
    store.closeForRoom(RoomId::fromTableId(5));
    // The room is forgotten at once, while the window itself goes on a later turn of the event
    // loop.
    EXPECT_FALSE(store.roomOfGiftStore().has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kGiftStoreWaitMs));
}

TEST_F(GiftStoreControllerTest, OnlyARecipientOfTheLastOpeningRaisesTheStoreWindow)
{
    services.settings->multiWindow = true;
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 21, 22 }, -1, &parentA, 0);
    QPointer<QWidget> window = store.storeWindow();
    ASSERT_TRUE(window);
    // Hidden but not closed, so the controller still has its window and raising it can be seen as
    // it becoming visible.
    window->hide();
    store.raiseForRecipient(99);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    // User 22 is the second of the two recipients, so the whole list has to be searched and not
    // just its first entry.
    store.raiseForRecipient(22);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, kGiftStoreWaitMs));
}

// Once the start-up settings turn this road on, neither the page nor the store window is used.
// Each showing of the application asks for the data once and gets it when the repository is ready.
TEST_F(GiftStoreControllerTest, TheWebApplicationStoreOpensOnceAndGetsTheDataWhenTheyAreReady)
{
    // Must come before the opening, which chooses its road by these settings. The assets domain is
    // passed on in the event checked below.
    services.bootstrap(QJsonObject { { "incomplete_features_enabled", true },
        { "assets_domain", "https://assets.brevont.test" } });
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 3 }, -1, &parentA, 0);
    ASSERT_EQ(apps.size(), 1);
    EXPECT_EQ(store.pageWindow(), nullptr);
    EXPECT_EQ(store.storeWindow(), nullptr);
    QWidget* widget = store.webAppStore();
    ASSERT_EQ(widget, apps[0]->window.data());
    // The fake's window is a bare widget, so its title and size can only have come from the
    // controller.
    EXPECT_EQ(widget->windowTitle(), "Virtual Gift Store");
    EXPECT_EQ(widget->minimumSize(), QSize(590, 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isVisible(); }, kGiftStoreWaitMs));
    store.openStickerStore(&parentA, 7);
    EXPECT_EQ(apps.size(), 1) << "a second opening while it is open does nothing more";

    // Two showings before the data are ready leave two waiting requests, so the single signal
    // below brings two events.
    apps[0]->showAgain();
    apps[0]->showAgain();
    EXPECT_TRUE(apps[0]->events.isEmpty()) << "not before the documents are ready";
    repository->becomeReady();
    ASSERT_EQ(apps[0]->events.size(), 2) << "once per showing";
    // A reference into the event list, used up before the next showing appends to it and may move
    // its contents.
    const QVariantMap& data = apps[0]->events[0];
    EXPECT_EQ(data.value("path_categories").toString(), "http://localhost:9/categories_data.json");
    EXPECT_EQ(data.value("path_gifts").toString(), "http://localhost:9/gifts_data.json");
    EXPECT_EQ(data.value("path_gifts_assets").toString(), "http://localhost:9/gifts_assets_data.json");
    EXPECT_EQ(data.value("assets_url").toString(), "https://assets.brevont.test");
    // Each waiting request is answered once and then dropped. If they stayed, this second signal
    // would raise the count from 2 to 4.
    repository->becomeReady();
    EXPECT_EQ(apps[0]->events.size(), 2) << "the waiters are gone";
    apps[0]->showAgain();
    EXPECT_EQ(apps[0]->events.size(), 3) << "ready: sent at once";

    QPointer<RecordingGiftStoreWebApp> app = apps[0];
    widget->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.isNull(); }, kGiftStoreWaitMs)) << "the app goes with its window";
    store.openGiftStoreForUsers({ 3 }, -1, &parentA, 0);
    // The first application is still counted as a null entry, so 2 means that exactly one new one
    // was made.
    EXPECT_EQ(apps.size(), 2);
}

// The start-up's maker: the web application's "gift_store" screen, fed once it has drawn.
TEST_F(GiftStoreControllerTest, TheWebApplicationStoreIsTheAppsGiftStoreScreen)
{
    // An unknown or empty screen name gives no application, and nothing has to be configured for
    // that answer.
    EXPECT_EQ(ui::gifts::createFlutterGiftStoreWebApp(QStringLiteral("no_such_screen"), &parentA), nullptr);
    EXPECT_EQ(ui::gifts::createFlutterGiftStoreWebApp(QString(), &parentA), nullptr);

    ui::gifts::GiftStorePages pages = recordingGiftStorePages(nullptr);
    // The real maker takes the place of the recording one, so this test goes through the Flutter
    // widget and its bridge down to the scripts run in the page.
    pages.createWebApp = ui::gifts::createFlutterGiftStoreWebApp;
    ui::gifts::setGiftStorePages(pages);
    services.bootstrap(QJsonObject { { "incomplete_features_enabled", true },
        { "assets_domain", "https://assets.brevont.test" },
        { "brevont_flutter_web_url", "http://127.0.0.1:18777/brevont-flutter" } });
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 3 }, -1, &parentA, 0);
    QPointer<QWidget> widget = store.webAppStore();
    ASSERT_TRUE(widget);
    auto* screen = qobject_cast<ui::widgets::FlutterWidgetWeb*>(widget.data());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(widget->isWindow());
    EXPECT_EQ(widget->windowTitle(), "Virtual Gift Store");
    EXPECT_EQ(widget->minimumSize(), QSize(590, 600));
    EXPECT_EQ(widget->maximumSize(), QSize(590, 600));
    EXPECT_EQ(store.pageWindow(), nullptr);
    EXPECT_EQ(store.storeWindow(), nullptr);
    EXPECT_TRUE(pageViews.factory->alive().isEmpty()) << "the web page is not the road";
    testsupport::FakeWebViewBackend* backend = backendIn(widget);
    ASSERT_NE(backend, nullptr);
    ASSERT_FALSE(backend->loaded.isEmpty());
    // The screen is chosen by the part of the address after the hash sign, so the rest of the
    // address stays the configured one.
    EXPECT_EQ(backend->loaded.last().fragment(), "/gift_store");
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isVisible(); }, kGiftStoreWaitMs));

    // Picks the event calls out of the scripts and parses what is between the opening bracket and
    // the last two characters. It is called again after each step, because it looks at the scripts
    // run so far.
    const auto sentEvents = [&] {
        QVector<QJsonObject> sent;
        for (const QString& script : backend->scripts) {
            const QString prefix = QStringLiteral("base_event_channel(");
            if (script.startsWith(prefix) && script.endsWith(QLatin1String(");")))
                sent << QJsonDocument::fromJson(script.mid(prefix.size(), script.size() - prefix.size() - 2).toUtf8())
                            .object();
        }
        return sent;
    };
    // The page reports that it has loaded and then that it has drawn. Only the repository is still
    // missing after these two, so the empty list below shows that the event waits for it.
    screen->bridge()->onFlutterAppLoaded();
    screen->bridge()->onFlutterFirstFrame();
    EXPECT_TRUE(sentEvents().isEmpty()) << "not before the documents are ready";
    repository->becomeReady();
    const QVector<QJsonObject> sent = sentEvents();
    // One event although the page made two reports: loading and drawing together count as one
    // showing.
    ASSERT_EQ(sent.size(), 1);
    // The channel's name travels inside the event itself, next to the data addresses.
    EXPECT_EQ(sent[0].value("event_channel_name").toString(), "com.brevont.chat/gift_store/event");
    EXPECT_EQ(sent[0].value("path_gifts").toString(), "http://localhost:9/gifts_data.json");
    EXPECT_EQ(sent[0].value("assets_url").toString(), "https://assets.brevont.test");

    store.openStickerStore(&parentA, 7);
    EXPECT_EQ(store.webAppStore(), widget.data()) << "one store while it is open";
    widget->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.isNull(); }, kGiftStoreWaitMs));
    // The controller lets go of the closed screen, so the next opening would make a new one.
    EXPECT_EQ(store.webAppStore(), nullptr);
}

// Two places catch what is opened: the recorder stands for the browser, and the executor would get
// any link run inside the application.
TEST_F(GiftStoreControllerTest, BuyPagesGoToTheBrowserOnlyAsWebPages)
{
    services.bootstrap(QJsonObject { { "buy_credits_url", "https://shop.brevont.test/credits" },
        { "buy_vgift_sub", "https://shop.brevont.test/sub" } });
    testsupport::UrlOpenRecorder browser({ QStringLiteral("http"), QStringLiteral("https") });
    QVector<QUrl> inProcess;
    ui::url::setDeepLinkExecutor([&inProcess](const QUrl& url, brevont::domain::LinkOrigin) { inProcess << url; });
    ui::gifts::GiftStoreController store;
    store.openBuyCredits(23);
    store.openGiftSubscription(19);
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0].path(), "/credits");
    EXPECT_EQ(browser.opened[1].path(), "/sub");
    // The reference is added to the configured address, which carries none of its own.
    EXPECT_EQ(item(browser.opened[1], "ref"), "kvgiftsub");
    EXPECT_EQ(events, (QStringList { "buyCreditsOpened(23)", "buyGiftSubscriptionOpened(19)" }));

    // A configured own-scheme link is not run as a deep link.
    services.bootstrap(QJsonObject { { "buy_credits_url", "brevont://logout" } });
    store.openBuyCredits(23);
    EXPECT_TRUE(inProcess.isEmpty());
    // Still the two from before: the link was passed neither to the browser nor to the executor.
    EXPECT_EQ(browser.opened.size(), 2);
    // The executor holds a reference to a local list and is process-wide, so it is taken back
    // before the list goes.
    ui::url::setDeepLinkExecutor({});
}

// The store window of multi-window mode and the page over a window, with the fake page drawing
// the address it was given.
class GiftStoreShots : public GiftStoreControllerTest
{
protected:
    GiftStoreShots() { testsupport::registerBundledFonts(); }
};

TEST_F(GiftStoreShots, StoreWindowAndPageOverAWindow)
{
    services.settings->multiWindow = true;
    ui::gifts::GiftStoreController store;
    store.openGiftStoreForUsers({ 21 }, 9, &parentA, 2);
    QWidget* window = store.storeWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // An empty result means that no picture was saved, and the test fails on it.
    EXPECT_FALSE(testsupport::saveShot(window, QStringLiteral("store_window")).isEmpty());

    // The change closes the store window, so the pointer to it is not used from here on and the
    // next opening goes over the parent.
    services.settings->setMultiWindowMode(false);
    store.openRoomGiftStore(RoomId::fromTableId(5), "Lounge", &parentA, 3);
    QWidget* page = store.pageWindow();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }, kGiftStoreWaitMs));
    // The parent is pictured and not the page, because the page lies inside it and the picture is
    // to show both.
    EXPECT_FALSE(testsupport::saveShot(&parentA, QStringLiteral("store_page_over_window")).isEmpty());
}

} // namespace
