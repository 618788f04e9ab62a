// The main interactor through the composition root that owns it: the order of its page switches,
// where conversations open, joins, confirmed contact actions, and the one way links are opened.

#include "MainShellFixture.h"
#include "support/FakePageViews.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/BaseReply.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>

namespace {

using brevont::domain::RoomId;

// Each test gets its own services and its own main widget controller. The interactor and the view
// state controller are shared pointers taken from that controller, so a test that rebuilds or
// drops the controller must also replace or reset whichever of the two it goes on to use.
class MainInteractorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller = std::make_unique<ui::MainWidgetController>();
        interactor = controller->interactor();
        states = controller->mainViewStateController();
    }
    void TearDown() override
    {
        // The overlay list is static and not tied to a fixture, so a box left open by one test
        // would be taken by the next for its own.
        for (auto* overlay : ui::zez::LayeredWidget::allLayeredWidgets())
            overlay->reject();
        // What the rejected overlays set off runs here, while the controller and the services
        // still exist.
        fixture.settle();
        controller.reset();
    }
    // Answers the open confirmation box.
    void answerConfirmation(bool yes)
    {
        // The last overlay in the list is the one answered. A failed ASSERT leaves this helper
        // only, so the calling test runs on and fails later, when it waits for its reply.
        const auto overlays = ui::zez::LayeredWidget::allLayeredWidgets();
        ASSERT_FALSE(overlays.isEmpty()) << "no confirmation shown";
        if (yes)
            overlays.last()->accept();
        else
            overlays.last()->reject();
        // The 20 ms wait lets short timers run out, which the bare event rounds of settle() might
        // not reach. After it the answer has had time to reach the interactor.
        QTest::qWait(20);
        fixture.settle();
    }

    // Declared first and so destroyed last: the controller and the objects taken from it go while
    // their services still exist.
    mainshelltest::MainShellServices fixture;
    std::unique_ptr<ui::MainWidgetController> controller;
    std::shared_ptr<ui::MainInteractor> interactor;
    std::shared_ptr<ui::MainViewStateController> states;
};

// The second argument of openHome silences the report: source 49 with true records nothing, source
// 23 with false records "home 23".
TEST_F(MainInteractorTest, HomeReportsItsSourceUnlessToldNotTo)
{
    QSignalSpy changes(states.get(), &ui::MainViewStateController::stateChanged);
    interactor->openHome(49, true);
    EXPECT_TRUE(fixture.analytics->events.isEmpty());
    // A visit to another view is needed in between, because opening the view already shown changes
    // no state and the spy would miss the second openHome.
    interactor->openLeaderboard(false);
    interactor->openHome(23, false);
    EXPECT_EQ(fixture.analytics->events, QStringList { "home 23" });
    // The three changes are home, leaderboard and home again. Argument 1 of the signal is the
    // animation flag, expected off for the first and on for the third.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_FALSE(changes.at(0).at(1).toBool()) << "without animation";
    EXPECT_TRUE(changes.at(2).at(1).toBool());
    // The flag does not silence this one: rewards are reported with true as well.
    interactor->openRewards(5, true);
    EXPECT_EQ(fixture.analytics->events.last(), "rewards 5");
}

TEST_F(MainInteractorTest, RoomsAreDeselectedBeforeTheViewChanges)
{
    const RoomId room = RoomId::fromTableId(8);
    interactor->joinRoom(room, 3);
    // Without a room on screen there would be no deselection to put in order, so the test stops
    // here if the join did not show one.
    ASSERT_EQ(states->currentState(), ui::helpers::MainViewState::Room);
    // Both signals write into one list, which keeps their order relative to each other. Two
    // separate spies would only give counts.
    QStringList order;
    QObject::connect(
        fixture.rooms.get(), &core::rooms::Manager::allRoomsDeselected, [&] { order << "deselect"; });
    QObject::connect(states.get(), &ui::MainViewStateController::stateChanged, [&] { order << "state"; });
    interactor->openHome(49, false);
    EXPECT_EQ(order, (QStringList { "deselect", "state" }));
    order.clear();
    interactor->openLeaderboard(false);
    EXPECT_EQ(order, QStringList { "state" }) << "nothing to deselect outside a room";
}

TEST_F(MainInteractorTest, OnlyThePageSwitchedToStaysLoaded)
{
    // The fake factory has to be in place before the controller is rebuilt below, since the pages
    // get their views from it.
    testsupport::FakePageViews views;
    // Each page has a path of its own, so the path alone tells which page a view has loaded.
    fixture.services.bootstrap(QJsonObject {
        { QStringLiteral("home_dashboard_url"), QStringLiteral("https://pages.test/home") },
        { QStringLiteral("leaderboard_url"), QStringLiteral("https://pages.test/leaderboard") },
        { QStringLiteral("discover_url"), QStringLiteral("https://pages.test/discover") },
    });
    // Rebuilt so that the pages make their views through the fake factory.
    controller.reset();
    // The interactor is fetched again because the old pointer belongs to the first controller. The
    // states pointer is not renewed, so this test must not read it.
    controller = std::make_unique<ui::MainWidgetController>();
    interactor = controller->interactor();
    const auto loadedPages = [&] {
        // Views given up with deleteLater() stay in the factory's list until their deferred delete
        // is delivered, so it is forced before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList pages;
        for (testsupport::FakePageView* view : views.factory->alive()) {
            // A view that exists but was never given an address does not count as loaded. For the
            // others the last address is the one that matters.
            if (!view->loaded.isEmpty())
                pages << view->loaded.last().path();
        }
        return pages;
    };

    const struct
    {
        const char* name;
        std::function<void()> open;
        // Null means that no page may be loaded after the step.
        const char* page;
    } switches[] = {
        { "home", [&] { interactor->openHome(49, true); }, "/home" },
        { "leaderboard", [&] { interactor->openLeaderboard(true); }, "/leaderboard" },
        // Rewards waits for the own user's details, which nobody signed in has: all pages are unloaded.
        { "rewards", [&] { interactor->openRewards(0, true); }, nullptr },
        { "room browser", [&] { interactor->openRoomBrowser(true); }, "/discover" },
        { "home again", [&] { interactor->openHome(49, true); }, "/home" },
        { "room search", [&] { interactor->searchRooms(); }, "/discover" },
    };
    for (const auto& step : switches) {
        step.open();
        const QStringList expected = step.page ? QStringList { QLatin1String(step.page) } : QStringList();
        // The whole list is compared, so a page left loaded fails the step just as a wrong one
        // does: after "leaderboard" the list must be exactly "/leaderboard", without "/home".
        EXPECT_EQ(loadedPages(), expected) << step.name;
    }
}

TEST_F(MainInteractorTest, JoinSelectsAnOpenRoomAndDefersPrivateRoomsWithPreview)
{
    const RoomId publicRoom = RoomId::fromTableId(30);
    interactor->joinRoom(publicRoom, 3);
    // Going home leaves the room view but keeps the session, so the next join finds the room open
    // and only has to select it.
    interactor->openHome(49, true);
    // Counted after leaving the room, so that a session made by the second join would show as a
    // difference.
    const auto sessions = fixture.rooms->sessionCount();
    interactor->joinRoom(publicRoom, 3);
    EXPECT_EQ(fixture.rooms->sessionCount(), sessions) << "no second join";
    EXPECT_TRUE(states->isCurrentRoom(publicRoom));

    // With the preview setting on, joining a private room is held as a pending join rather than
    // carried out at once.
    fixture.services.settings->privateRoomPreview = true;
    const RoomId privateRoom = RoomId::fromPrivateId(31);
    interactor->joinRoom(privateRoom, 3);
    EXPECT_TRUE(fixture.rooms->hasPendingJoin(privateRoom));
    // A transient private room is the exception: even with the preview on it gets a session
    // straight away and no pending join.
    RoomId transient = RoomId::transientPrivate();
    transient.setPrivateId(32);
    interactor->joinRoom(transient, 3);
    EXPECT_FALSE(fixture.rooms->hasPendingJoin(transient));
    EXPECT_TRUE(fixture.rooms->findSession(transient));
}

TEST_F(MainInteractorTest, ConversationsOpenInTheMainWindowOrTheirOwn)
{
    // The role decides whether a conversation is remembered: 5 is a recent contact, 6 only a
    // search result.
    fixture.zuls->addUser(5, QStringLiteral("bob"), core::IZul::RecentRole);
    fixture.zuls->addUser(6, QStringLiteral("seeker"), core::IZul::SearchResultRole);

    interactor->openIm(5);
    // openIm() answers through a reply, so the state is read only after the event loop has run.
    fixture.settle();
    EXPECT_TRUE(states->isCurrentIm(5));
    interactor->openIm(6);
    fixture.settle();
    interactor->openHome(49, true);
    // The openings were Im 5, Im 6 and Home. Leaving both conversations would give two Im entries
    // if the search result were remembered; the one that stays is for user 5.
    EXPECT_EQ(states->historyTypes(), QVector<ui::helpers::MainViewState>({ ui::helpers::MainViewState::Im }))
        << "a search result is not offered again by back";

    // In the multi-window column the conversation gets its own window; shown in the main window
    // before, the view goes back first.
    interactor->openIm(5);
    fixture.settle();
    fixture.services.settings->setMultiWindowMode(true);
    // The second argument asks for a window of its own. As the conversation was on screen in the
    // main window, this also checks that the main window ends in the multi-window view rather than
    // in Im.
    interactor->openIm(5, 1);
    fixture.settle();
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::MultiWindow);

    // Leaving the mode brings its window back into the main window.
    fixture.services.settings->setMultiWindowMode(false);
    fixture.settle();
    EXPECT_TRUE(states->isCurrentIm(5));

    // Asked for its own window while on screen: the main window goes back.
    interactor->openHome(49, true);
    // Home is opened first so that there is a known view to go back to once conversation 6 moves
    // out.
    interactor->openIm(6);
    fixture.settle();
    interactor->openIm(6, 1);
    fixture.settle();
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Home);
}

TEST_F(MainInteractorTest, AConversationWithAnUnknownUserFailsWhenTheLookupFails)
{
    // User 404 is in no list, so opening the conversation starts a lookup. A timeout of 5 ms makes
    // that lookup fail quickly.
    fixture.userInfo->setReplyTimeout(std::chrono::milliseconds(5));
    auto* reply = interactor->openIm(404);
    // Empty until the reply ends, which keeps "no answer yet" apart from "answered without a
    // value".
    std::optional<bool> answered;
    // Declared after the variable the callback writes to, so it is destroyed first and ends the
    // subscription before that variable goes.
    QObject context;
    reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) { answered = r->hasValue(); });
    QTRY_VERIFY(answered.has_value());
    EXPECT_FALSE(*answered);
    EXPECT_NE(states->currentState(), ui::helpers::MainViewState::Im);
}

TEST_F(MainInteractorTest, AConversationAskedForByAnInteractorThatGoesStillEnds)
{
    // Long enough for the main window to be torn down below before the lookup gives up, yet short
    // enough to wait for.
    fixture.userInfo->setReplyTimeout(std::chrono::milliseconds(50));
    // Taken before the call, so the reply made by openIm() and those behind it all have to be gone
    // for the count to match again.
    const int liveBefore = duzi::base::BaseReply::liveCount();
    auto* reply = interactor->openIm(404);
    std::optional<bool> answered;
    QObject context;
    reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) { answered = r->hasValue(); });
    // The main window goes while the unknown user is still being looked up.
    std::weak_ptr<ui::MainInteractor> gone = interactor;
    // The test holds its own references next to the controller's. All of them have to go before
    // the interactor can die, which the weak pointer confirms.
    interactor.reset();
    states.reset();
    controller.reset();
    ASSERT_TRUE(gone.expired());
    QTRY_VERIFY(answered.has_value());
    EXPECT_FALSE(*answered);
    // Replies may be deleted some time after they have answered, so the count is polled for up to
    // five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return duzi::base::BaseReply::liveCount() == liveBefore; }, 5000))
        << duzi::base::BaseReply::liveCount() - liveBefore << " replies left";
}

TEST_F(MainInteractorTest, ClosingSettingsGoesBackOnlyFromTheSettingsView)
{
    interactor->openHome(49, true);
    interactor->openSettings(2, true, false);
    interactor->closeSettings();
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Home);
    // Created after the first close, so it sees only the second one, which is asked for from the
    // home view and must change nothing.
    QSignalSpy changes(states.get(), &ui::MainViewStateController::stateChanged);
    interactor->closeSettings();
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(MainInteractorTest, OnlyAConfirmedBlockBlocks)
{
    // The contact role is needed for the removal at the end of the test, which asks no question
    // about someone who is not a contact.
    fixture.zuls->addUser(7, QStringLiteral("carol"), core::IZul::ZulRole);
    for (bool yes : { false, true }) {
        SCOPED_TRACE(yes);
        // Cleared in each round, so a call recorded in one answer's round cannot be counted for
        // the other.
        fixture.gateway->calls.clear();
        auto* reply
            = interactor->blockUserWithConfirmation(7, QStringLiteral("carol"), controller->mainWidget());
        std::optional<bool> value;
        QObject context;
        // Only a reply that carries a value is taken. A refusal must therefore arrive as the value
        // false; a reply that failed would let the wait below run out.
        reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) {
            if (r->hasValue())
                value = r->value();
        });
        answerConfirmation(yes);
        QTRY_VERIFY(value.has_value());
        EXPECT_EQ(*value, yes);
        EXPECT_EQ(fixture.gateway->calls.contains(QStringLiteral("adminBlockUID")), yes);
    }
    // Removal asks too, and only for a contact.
    interactor->removeZulWithConfirmation(99, controller->mainWidget());
    EXPECT_TRUE(ui::zez::LayeredWidget::allLayeredWidgets().isEmpty());
    interactor->removeZulWithConfirmation(7, controller->mainWidget());
    answerConfirmation(true);
    EXPECT_TRUE(fixture.gateway->calls.contains(QStringLiteral("forgetUID")));
}

TEST_F(MainInteractorTest, OnlyAConfirmedUnblockUnblocksAndTheReplySaysWhich)
{
    // The blocked list is filled the way the service does it, through the gateway's signal, so
    // there is a block to lift.
    emit fixture.gateway->blockedUsersListReceived({ { 7, QStringLiteral("carol") } });
    ASSERT_TRUE(fixture.blocked->isBlocked(7));
    // The refusal comes first because it leaves user 7 blocked, so the accepted question still has
    // something to unblock.
    for (bool yes : { false, true }) {
        SCOPED_TRACE(yes);
        fixture.gateway->calls.clear();
        auto* reply
            = interactor->unblockUserWithConfirmation(7, QStringLiteral("carol"), controller->mainWidget());
        std::optional<bool> value;
        QObject context;
        reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) {
            if (r->hasValue())
                value = r->value();
        });
        answerConfirmation(yes);
        QTRY_VERIFY(value.has_value());
        EXPECT_EQ(*value, yes);
        EXPECT_EQ(fixture.gateway->calls.contains(QStringLiteral("removeBlock")), yes);
    }
}

TEST_F(MainInteractorTest, AWindowClosedWhileAskingToBlockOrUnblockEndsTheAnswerAsARefusal)
{
    // User 8 has to be blocked for the "unblock" row, while the "block" row uses user 7, who is
    // not.
    emit fixture.gateway->blockedUsersListReceived({ { 8, QStringLiteral("dave") } });
    ASSERT_TRUE(fixture.blocked->isBlocked(8));
    using Ask = duzi::base::Reply<bool>* (ui::MainInteractor::*)(brevont::domain::UserId, const QString&, QWidget*);
    const struct
    {
        const char* name;
        brevont::domain::UserId userId;
        Ask ask;
        const char* call;
    } rows[] = {
        { "block", 7, &ui::MainInteractor::blockUserWithConfirmation, "adminBlockUID" },
        { "unblock", 8, &ui::MainInteractor::unblockUserWithConfirmation, "removeBlock" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Leftovers of the row before are let go first, or they would be counted in the baseline
        // below and make the final comparison wrong.
        fixture.settle();
        fixture.gateway->calls.clear();
        const int liveBefore = duzi::base::BaseReply::liveCount();
        auto window = std::make_unique<QWidget>();
        window->resize(900, 700);
        window->show();
        // Calls the row's member function on the interactor, with a window that is about to be
        // destroyed as the parent of the question.
        auto* reply = ((*interactor).*row.ask)(row.userId, QStringLiteral("someone"), window.get());
        std::optional<bool> value;
        QObject context;
        // A failed reply and the value false both count as a refusal here, unlike in the tests
        // above, which insist on a value.
        reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) { value = r->hasValue() && r->value(); });
        ASSERT_FALSE(ui::zez::LayeredWidget::allLayeredWidgets().isEmpty()) << "no question shown";
        window.reset();
        // A question that outlived its window is closed by its user.
        for (auto* overlay : ui::zez::LayeredWidget::allLayeredWidgets())
            overlay->reject();
        QTRY_VERIFY(value.has_value());
        EXPECT_FALSE(*value);
        // Checked per row: a closed window must never send the request that a confirmation would
        // have sent.
        EXPECT_FALSE(fixture.gateway->calls.contains(QString::fromLatin1(row.call)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return duzi::base::BaseReply::liveCount() == liveBefore; }, 5000))
            << duzi::base::BaseReply::liveCount() - liveBefore << " replies left";
    }
}

TEST_F(MainInteractorTest, ContactRequestsReachTheService)
{
    interactor->watchUser(3);
    interactor->addZulByInviteCode(QStringLiteral("ABC"));
    // The filter drops other gateway calls, so only these two requests and their order are
    // compared.
    EXPECT_EQ(fixture.gateway->calls.filter(QRegularExpression("watchUID|addBuddyByInviteCode")),
        (QStringList { "watchUID", "addBuddyByInviteCode" }));
}

// One link and where it has to end up.
struct LinkCase
{
    const char* url;
    ui::url::OpenResult result;
};

TEST_F(MainInteractorTest, LinksOpenInTheBrowserOrInProcessAndNothingElse)
{
    const LinkCase cases[] = {
        { "https://example.org/a", ui::url::OpenResult::Browser },
        { "http://example.org/b", ui::url::OpenResult::Browser },
        { "brevont://home", ui::url::OpenResult::InProcess },
        { "file:///etc/passwd", ui::url::OpenResult::Refused },
        { "smb://host/share", ui::url::OpenResult::Refused },
        { "javascript:alert(1)", ui::url::OpenResult::Refused },
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.url);
        fixture.urls.opened.clear();
        fixture.deepLinks.clear();
        EXPECT_EQ(ui::url::openUrl(QUrl(QString::fromLatin1(c.url)), brevont::domain::LinkOrigin::Program), c.result);
        // The two recorders together tell the three results apart: a browser link gives 1 and 0,
        // an in-process link 0 and 1, a refused one 0 and 0.
        EXPECT_EQ(fixture.urls.opened.size(), c.result == ui::url::OpenResult::Browser ? 1 : 0);
        EXPECT_EQ(fixture.deepLinks.size(), c.result == ui::url::OpenResult::InProcess ? 1 : 0);
    }
    // The loop does not clear the origins. The other two lists are already empty, because its last
    // link was cleared for and then refused.
    fixture.deepLinkOrigins.clear();
    // The recorder handles the file scheme as well, so a file link that got through would show up
    // in its list.
    interactor->openUrl(QUrl(QStringLiteral("file:///tmp/x")));
    interactor->openUrlWithLinkChecker(QUrl(QStringLiteral("brevont://exit")), nullptr);
    interactor->openUrl(QUrl(QStringLiteral("brevont://group/5")));
    EXPECT_TRUE(fixture.urls.opened.isEmpty());
    // Two of the three links are deep links. The file link adds nothing to either list.
    EXPECT_EQ(fixture.deepLinks.size(), 2);
    EXPECT_EQ(fixture.deepLinkOrigins,
        QVector<brevont::domain::LinkOrigin>(2, brevont::domain::LinkOrigin::OthersText))
        << "links the interactor opens for chat and the service are their text";
}

TEST_F(MainInteractorTest, TheLoginKeyGoesOnlyToTheServicesOwnSecurePages)
{
    // Makes svc.example the service's host for this test, so the check below has something to
    // match the links against.
    fixture.services.router.setRuntimeOverride({ { QStringLiteral("client"),
        QJsonObject { { QStringLiteral("service_base_url"), "https://svc.example" } } } });
    fixture.me->setServiceUrlCheck(
        [this](const QUrl& url) { return fixture.services.router.isServiceUrl(url); });
    brevont::domain::MyUserInfoData data;
    data.uid = 1;
    data.loginKey = QStringLiteral("SECRET");
    // The user's details, login key included, arrive through the gateway's signal.
    emit fixture.gateway->myInfoChanged(data);

    struct KeyCase
    {
        const char* url;
        bool keyed;
    };
    // The key needs both the service's host, subdomains included, and https. The placeholder is
    // not required: the second link gets the key without one. The third has the placeholder but
    // the wrong host, and the fourth has the right host over plain http.
    for (const KeyCase& c : { KeyCase { "https://svc.example/pages/x?lk=[LK]", true },
             KeyCase { "https://www.svc.example/pages/y", true },
             KeyCase { "https://other.example/z?lk=[LK]", false },
             KeyCase { "http://svc.example/plain", false } }) {
        SCOPED_TRACE(c.url);
        fixture.urls.opened.clear();
        interactor->openUrlWithLoginKey(QUrl(QString::fromLatin1(c.url)));
        // A link that may not have the key is still opened, just without it. The next line also
        // needs an entry to read.
        ASSERT_EQ(fixture.urls.opened.size(), 1);
        EXPECT_EQ(fixture.urls.opened.first().toString().contains(QStringLiteral("SECRET")), c.keyed);
    }
}

} // namespace
