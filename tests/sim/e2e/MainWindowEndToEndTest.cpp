// The main window's composition root against the simulated service: alice signs in and the room
// directory is the view, the left panel switches views, a room event joins the Lounge and a
// close-room event leaves it, and a held reconnection covers the window with the reconnect
// overlay until the session is back.

#include "ProgramClient.h"
#include "data/settings/SettingsRepositoryImpl.h"

#include "ClientRequests.pb.h"
#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"
#include "data/deeplinks/DeepLinkHandlerImpl.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "tests/sim/e2e/LinkClicks.h"
#include "tests/support/FakePageViews.h"
#include "tests/support/Shots.h"
#include "tests/support/UrlOpenRecorder.h"
#include "tests/support/WorldIds.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/coach/CoachPopupWidget.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/rooms/muted/MutedPopUp.h"
#include "ui/url/UrlOpener.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/DailyCheckinStreakWidget.h"
#include "ui/widgets/MessageCastWidget.h"
#include "ui/widgets/ReconnectWidget.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrlQuery>

#include <httplib.h>

#include <memory>

namespace {

class MainWindowEndToEnd : public e2etest::ProgramClient
{
protected:
    void SetUp() override
    {
        ProgramClient::SetUp();
        if (HasFatalFailure())
            return;
        states_ = main_->mainViewStateController();
    }

    void TearDown() override
    {
        states_.reset();
        ProgramClient::TearDown();
    }

    ui::widgets::ReconnectWidget* openOverlay() const
    {
        for (auto* overlay : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* reconnect = qobject_cast<ui::widgets::ReconnectWidget*>(overlay);
            if (reconnect && !reconnect->isFinished())
                return reconnect;
        }
        return nullptr;
    }

    void shot(const QString& name)
    {
        QTest::qWait(150);
        if (testsupport::screenShotsAvailable())
            testsupport::saveScreenShot(name);
    }

    std::shared_ptr<ui::MainViewStateController> states_;
};

TEST_F(MainWindowEndToEnd, ViewsRoomsAndTheReconnectOverlay)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    EXPECT_EQ(states_->currentState(), ui::helpers::MainViewState::RoomBrowser);
    EXPECT_EQ(app_->mainWindowController()->mainWidget(), main_->mainWidget());

    auto* home = main_->mainWidget()->findChild<QWidget*>(QStringLiteral("ContactList_HomeButton"));
    ASSERT_NE(home, nullptr);
    QTest::mouseClick(home, Qt::LeftButton, {}, home->rect().center());
    EXPECT_EQ(states_->currentState(), ui::helpers::MainViewState::Home);

    // A room from an application event: the join goes to the service and the room is the view.
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return sim().recorder().requestCount(Cli_GroupJoinByTableID) > 0; }, kWaitMs));
    EXPECT_TRUE(states_->isCurrentRoom(lounge));
    QSignalSpy exited(rooms(), &core::rooms::Manager::roomExited);
    core::events::Bus::send(new core::events::CloseMyRoom(lounge));
    ASSERT_TRUE(exited.count() > 0 || exited.wait(kWaitMs));
    EXPECT_EQ(states_->currentState(), ui::helpers::MainViewState::Home)
        << "back to the view before the room";

    // The connection drops and the reconnection waits: the overlay covers the window.
    QSignalSpy lost(state_, &core::SessionState::connectionLost);
    EXPECT_TRUE(sim().control(QStringLiteral("drop-hold"), QString()).startsWith(QStringLiteral("dropped ")));
    ASSERT_TRUE(lost.count() > 0 || lost.wait(kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return openOverlay() && openOverlay()->isVisible(); }, kWaitMs));
    shot(QStringLiteral("reconnect-overlay"));
    QSignalSpy loggedIn(state_, &core::SessionState::loggedIn);
    sim().control(QStringLiteral("resume"), QString());
    ASSERT_TRUE(loggedIn.count() > 0 || loggedIn.wait(kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([this] { return openOverlay() == nullptr; }, kWaitMs));
    EXPECT_EQ(states_->currentState(), ui::helpers::MainViewState::Home) << "a reconnection keeps the view";

    QSignalSpy loggedOut(state_, &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.wait(kWaitMs));
    EXPECT_TRUE(states_->historyTypes().isEmpty());
}

// The program's own links as the system or a second start hands them in: one handed in before
// sign-in waits until two seconds after it; then each word reaches the window.
TEST_F(MainWindowEndToEnd, DeepLinksReachTheWindow)
{
    brevont::data::DeepLinkExecutorImpl links(
        std::make_unique<brevont::data::DeepLinkHandlerImpl>(state_, me_, router_),
        std::make_unique<brevont::data::DeepLinkErrorHandlerImpl>(nullptr),
        std::make_shared<brevont::data::DeepLinkUtilsImpl>(
            [](int) { return QString(); }, [] { return QString(); }));
    links.execute(QUrl(QStringLiteral("brevont://group/5001")), brevont::domain::LinkOrigin::OtherProgram);
    signInAsAlice();
    QElapsedTimer sinceSignIn;
    sinceSignIn.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return sim().recorder().requestCount(Cli_GroupJoinByTableID) > 0; }, kWaitMs));
    // Own information comes after the sign-in, so the delay cannot have started before it.
    EXPECT_GE(sinceSignIn.elapsed(), 1900);
    EXPECT_TRUE(QTest::qWaitFor([&] { return states_->isCurrentRoom(lounge); }, kWaitMs));

    links.execute(QUrl(QStringLiteral("brevont://uid/1002")), brevont::domain::LinkOrigin::OtherProgram);
    EXPECT_TRUE(QTest::qWaitFor([this] { return states_->isCurrentIm(world::bob); }, kWaitMs))
        << "the conversation with bob is the view";

    // The contact list is in the window: a settings view over it is closed.
    core::events::Bus::send(new core::events::OpenSettings(0));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return states_->currentState() == ui::helpers::MainViewState::Settings; }, kWaitMs));
    links.execute(QUrl(QStringLiteral("brevont://zullist")), brevont::domain::LinkOrigin::OtherProgram);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return states_->currentState() != ui::helpers::MainViewState::Settings; }, kWaitMs));
    EXPECT_TRUE(app_->mainWindow()->isVisible());
}

int shownCoachCards()
{
    return ui::widgets::CoachPopupWidget::shownCards().size();
}

TEST_F(MainWindowEndToEnd, TheRoomsCoachCardsWaitForItsMutedAudioCard)
{
    signInAsAlice();
    // Alice's choice: the speaker muted at every join, and told so.
    settings()->setMuteSpeakerOnRoomJoinEnabled(true);
    settings()->setMutedSpeakerOnRoomJoinNotificationAllowed(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
    ui::rooms::MutedPopUp* card = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            card = main_->mainWidget()->findChild<ui::rooms::MutedPopUp*>();
            return card && card->frame()->isVisible();
        },
        kWaitMs))
        << "the muted-audio card at the full join";
    // Nothing to wait for: this checks that no card comes while the muted one is open.
    QTest::qWait(300);
    EXPECT_EQ(shownCoachCards(), 0) << "the coach cards wait for the muted-audio card";

    emit card->dismissClicked();
    EXPECT_TRUE(QTest::qWaitFor([] { return shownCoachCards() == 1; }, kWaitMs))
        << "offered again once the card is closed and the room is still the view";
}

// The service's check-in card comes up over the main window right after sign-in, in its turn: after
// the coach card on screen is answered, and the view's next coach card after it. The card's page is a
// stand-in that reports itself loaded when told; the question whether today is locked goes to the service.
TEST_F(MainWindowEndToEnd, TheCoachCardsWaitForTheCheckInCard)
{
    testsupport::FakePageViews pages;
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([] { return shownCoachCards() == 1; }, kWaitMs))
        << "the directory's first card";
    // The configuration arrives after the sign-in, as at every start.
    router_->setRuntimeOverride(
        QJsonObject { { "bootstrap", QJsonObject { { "daily_check_in_enabled", true } } } });
    auto checkInCard = [] {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            if (auto* found = qobject_cast<ui::widgets::DailyCheckinStreakWidget*>(w))
                return found;
        }
        return static_cast<ui::widgets::DailyCheckinStreakWidget*>(nullptr);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return checkInCard() != nullptr; }, kWaitMs)) << "today is locked";
    const auto views = pages.factory->alive();
    ASSERT_FALSE(views.isEmpty());
    views.last()->complete();
    // One card at a time: the check-in card waits for the coach card on screen to be answered.
    // Nothing to wait for: this checks that the card does not come over the coach card.
    QTest::qWait(500);
    EXPECT_FALSE(checkInCard()->isVisible()) << "not over the coach card";
    ui::widgets::CoachPopupWidget* coach = ui::widgets::CoachPopupWidget::shownCards().value(0);
    ASSERT_NE(coach, nullptr);
    coach->findChild<diduda::FlatButton*>(QStringLiteral("CoachPopupWidget_GotItButton"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return checkInCard()->isVisible(); }, kWaitMs));
    EXPECT_EQ(shownCoachCards(), 0) << "one hint at a time";

    checkInCard()->reject();
    EXPECT_TRUE(QTest::qWaitFor([] { return shownCoachCards() == 1; }, kWaitMs))
        << "the view's next coach card once the check-in card is closed";
}

TEST_F(MainWindowEndToEnd, BuyNowOpensTheServicesCreditsPageInTheBrowser)
{
    testsupport::UrlOpenRecorder browser({ QStringLiteral("http"), QStringLiteral("https") });
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !me_->loginKey().isEmpty(); }, kWaitMs));
    auto* buy = main_->mainWidget()->findChild<QWidget*>(QStringLiteral("CreditsWidget_BuyNowButton"));
    ASSERT_NE(buy, nullptr);
    QTest::mouseClick(buy, Qt::LeftButton, {}, buy->rect().center());
    ASSERT_EQ(browser.opened.size(), 1);
    const QUrl page = browser.opened[0];
    EXPECT_EQ(page.path(), QStringLiteral("/pages/buy_credits_url"));
    EXPECT_EQ(QUrlQuery(page).queryItemValue(QStringLiteral("lk")), me_->loginKey())
        << "the service's own page";
    EXPECT_TRUE(QUrlQuery(page).hasQueryItem(QStringLiteral("lang")));
}

TEST_F(MainWindowEndToEnd, MessageCastBannerInBothWindowModes)
{
    testsupport::UrlOpenRecorder browser({ QStringLiteral("http"), QStringLiteral("https") });
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !me_->loginKey().isEmpty(); }, kWaitMs));
    QWidget* window = main_->mainWidget();
    auto* panel = window->findChild<QWidget*>(QStringLiteral("LeftPanelWidget"));
    ASSERT_NE(panel, nullptr);
    const int panelTop = panel->mapTo(window, QPoint()).y();
    const QString link = sim().baseUrl() + QStringLiteral("/pages/buy_credits_url?ref=home&lk=[LK]");
    EXPECT_FALSE(
        sim()
            .control(QStringLiteral("cast"),
                QStringLiteral("Double credits today|Get them=%1|Later=https://example.test/").arg(link))
            .startsWith(QStringLiteral("error")));
    auto shownStrip = [window] {
        auto* strip = window->findChild<ui::widgets::MessageCastWidget*>();
        return strip && strip->isVisible() ? strip : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownStrip() != nullptr; }, kWaitMs));
    // The layout follows a turn of the event loop later.
    (void)QTest::qWaitFor(
        [&] {
            return shownStrip()->height() == 39 && panel->mapTo(window, QPoint()).y() == panelTop + 39 + 15;
        },
        kWaitMs);
    ui::widgets::MessageCastWidget* strip = shownStrip();
    EXPECT_EQ(strip->height(), 39);
    EXPECT_EQ(strip->mapTo(window, QPoint()).y(), 0) << "above the content";
    EXPECT_EQ(panel->mapTo(window, QPoint()).y(), panelTop + 39 + 15)
        << "the content moves below the banner and its strip";
    shot(QStringLiteral("message-cast-strip"));

    const auto buttons = strip->findChildren<diduda::FlatButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QTest::mouseClick(buttons[0], Qt::LeftButton, {}, buttons[0]->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser.opened.isEmpty(); }, kWaitMs));
    const QUrlQuery query(browser.opened[0]);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("ref")), QStringLiteral("homebanner"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lk")), me_->loginKey()) << "the service's own page";

    settings()->setMultiWindowMode(true);
    auto* card = window->findChild<ui::widgets::MessageCastMultiwindowWidget*>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([card] { return card->isVisible(); }, kWaitMs));
    EXPECT_FALSE(strip->isVisible());
    shot(QStringLiteral("message-cast-card"));
    settings()->setMultiWindowMode(false);

    sim().control(QStringLiteral("uncast"), QStringLiteral("gone"));
    EXPECT_TRUE(QTest::qWaitFor(
        [window] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !window->findChild<ui::widgets::MessageCastWidget*>()
                && !window->findChild<ui::widgets::MessageCastMultiwindowWidget*>();
        },
        kWaitMs));
    EXPECT_TRUE(takeViolations().isEmpty());
}

// A cast with four buttons, one of them opening inside the client: the banner's one line holds the
// first three, in order, the inside one among them.
TEST_F(MainWindowEndToEnd, AFourButtonCastShowsItsFirstThreeInTheBanner)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    app_->mainWindow()->resize(1200, 800);
    QWidget* window = main_->mainWidget();
    EXPECT_FALSE(
        sim()
            .control(QStringLiteral("cast"),
                QStringLiteral("Our terms change on Monday|Read them=https://example.test/terms"
                               "|embed:Privacy=https://example.test/privacy|Settings=https://example.test/s"
                               "|Later=https://example.test/"))
            .startsWith(QStringLiteral("error")));
    ui::widgets::MessageCastWidget* strip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            strip = window->findChild<ui::widgets::MessageCastWidget*>();
            return strip && strip->isVisible() && strip->height() == 39;
        },
        kWaitMs));
    QStringList captions;
    for (auto* button : strip->findChildren<diduda::FlatButton*>()) {
        EXPECT_TRUE(button->isVisible()) << qPrintable(button->text());
        EXPECT_TRUE(strip->rect().contains(QRect(button->mapTo(strip, QPoint()), button->size())))
            << qPrintable(button->text()) << " inside the strip";
        captions << button->text();
    }
    EXPECT_EQ(captions, QStringList({ "Read them", "Privacy", "Settings" }));
    shot(QStringLiteral("four-button-cast-strip"));
    sim().control(QStringLiteral("uncast"), QStringLiteral("gone"));
}

TEST_F(MainWindowEndToEnd, CreditsAndOwnInformationFollowTheService)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    auto* balance
        = main_->mainWidget()->findChild<diduda::PlainText*>(QStringLiteral("CreditsWidget_Balance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([balance] { return balance->text() == QLatin1String("1250 Credit(s)"); }, kWaitMs))
        << balance->text().toStdString();

    const QString result = sim().control(
        QStringLiteral("myinfo"), QStringLiteral("alice credits=2000 achievement=6 bigspender=2"));
    EXPECT_EQ(result, QStringLiteral("own information sent to 1 session(s)"));
    EXPECT_TRUE(
        QTest::qWaitFor([balance] { return balance->text() == QLatin1String("2000 Credit(s)"); }, kWaitMs))
        << balance->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return me_->achievementValue() == 6; }, kWaitMs));
    EXPECT_TRUE(
        sim().control(QStringLiteral("myinfo"), QStringLiteral("nobody credits=1")).startsWith("error:"));
    EXPECT_TRUE(
        sim().control(QStringLiteral("myinfo"), QStringLiteral("alice credits=lots")).startsWith("error:"));
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(MainWindowEndToEnd, OwnUserHeaderShowsTheServicesCrownFlairAndPlate)
{
    signIn(QStringLiteral("bob"), QStringLiteral("builder7"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    QWidget* header = main_->mainWidget()->findChild<QWidget*>(QStringLiteral("MyUserWidget"));
    ASSERT_NE(header, nullptr);
    auto* crown = header->findChild<ui::widgets::AchievementWidget*>();
    ASSERT_NE(crown, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([crown] { return crown->isVisible() && crown->width() > 0; }, kWaitMs));
    auto* avatar = header->findChild<ui::widgets::Avatar*>();
    ASSERT_NE(avatar, nullptr);
    // Inside the flair's badge, outside its star: the gold of bob's flair.
    const auto flairPixel = [avatar] {
        const QRect flair = avatar->overlayRect();
        const QPoint probe(flair.center().x() - flair.width() * 45 / 100, flair.center().y());
        return avatar->grab().toImage().pixelColor(probe * avatar->devicePixelRatioF());
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QColor c = flairPixel();
            return c.red() > 150 && c.red() > c.blue() + 100;
        },
        kWaitMs))
        << flairPixel().name().toStdString();
    shot(QStringLiteral("own-user-header-bob"));
}

// Links in what other people wrote, opened the way start-up wires the opener: a click on the real
// widgets reaches the executor as other people's text.
class OutsideLinksEndToEnd : public MainWindowEndToEnd
{
protected:
    void SetUp() override
    {
        MainWindowEndToEnd::SetUp();
        if (HasFatalFailure())
            return;
        links_ = std::make_unique<brevont::data::DeepLinkExecutorImpl>(
            std::make_unique<e2etest::QuitCountingHandler>(state_, me_, router_, &quits_),
            std::make_unique<brevont::data::DeepLinkErrorHandlerImpl>(nullptr), nullptr);
        links_->setRefusalNotice(&ui::url::showRefusedLink);
        ui::url::setDeepLinkExecutor(
            [this](const QUrl& url, brevont::domain::LinkOrigin origin) { links_->execute(url, origin); });
        signInAsAlice();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return app_->mainWindow()->isVisible() && me_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        ui::url::setDeepLinkExecutor({});
        MainWindowEndToEnd::TearDown();
        links_.reset();
    }

    // A room line of that kind (say, whisper to alice, system), through the service's room-chat
    // control route.
    void roomLine(int group, int uid, const QString& text, const QString& kind = QStringLiteral("say"))
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("group"), QString::number(group));
        query.addQueryItem(QStringLiteral("kind"), kind);
        query.addQueryItem(QStringLiteral("uid"), QString::number(uid));
        query.addQueryItem(QStringLiteral("to"), QString::number(world::alice));
        query.addQueryItem(QStringLiteral("text"), text);
        httplib::Client client("127.0.0.1", sim().httpPort());
        const auto answer = client.Post(
            (QStringLiteral("/sim/control/room-chat?") + query.toString(QUrl::FullyEncoded)).toStdString());
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200) << answer->body;
    }

    // A link shown in a line from someone else is clicked: the executor refuses it, nothing quits.
    void expectRefusedClick(const QString& lineText, const QString& href)
    {
        e2etest::expectRefusedLinkClick(lineText, href, kWaitMs);
        EXPECT_EQ(quits_, 0) << "other people's text does not quit the program";
        EXPECT_TRUE(app_->mainWindow()->isVisible());
    }

    int quits_ = 0;
    std::unique_ptr<brevont::data::DeepLinkExecutorImpl> links_;
};

TEST_F(OutsideLinksEndToEnd, RoomLinesCannotQuitButARoomLinkJoins)
{
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return states_->isCurrentRoom(lounge); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rooms()->findSession(lounge) && rooms()->findSession(lounge)->isFullyJoined(); },
        kWaitMs));

    roomLine(world::loungeGroup, world::loungebot, QStringLiteral("look brevont://exit now"));
    expectRefusedClick(QStringLiteral("look brevont://exit now"), QStringLiteral("brevont://exit"));
    shot(QStringLiteral("room-line-exit-link"));
    // A whisper and the service's own line in the room are text from outside too.
    roomLine(world::loungeGroup, world::loungebot, QStringLiteral("psst brevont://exit"),
        QStringLiteral("whisper"));
    expectRefusedClick(QStringLiteral("psst brevont://exit"), QStringLiteral("brevont://exit"));
    roomLine(world::loungeGroup, 0, QStringLiteral("Notice: brevont://exit"), QStringLiteral("system"));
    expectRefusedClick(QStringLiteral("Notice: brevont://exit"), QStringLiteral("brevont://exit"));

    // What chat links are for still works: the room link joins the Music Corner.
    const auto corner = brevont::domain::RoomId::fromTableId(world::musicCornerTable);
    const QString join = QStringLiteral("come over brevont://group/%1").arg(world::musicCornerTable);
    roomLine(world::loungeGroup, world::loungebot, join);
    QTextBrowser* line = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (line = e2etest::shownChatLine(join)) != nullptr; }, kWaitMs));
    ASSERT_TRUE(
        e2etest::clickChatLink(line, QStringLiteral("brevont://group/%1").arg(world::musicCornerTable)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return states_->isCurrentRoom(corner); }, kWaitMs))
        << "a room link from chat joins the room";
    EXPECT_EQ(quits_, 0);
}

// Links in a line that do not open: a word that may not run from a line, and one the program does
// not know, each tell the user so under the pointer, and are logged once. Neither leaves the
// program or its account.
TEST_F(OutsideLinksEndToEnd, ALinkThatDoesNotOpenSaysSoOnce)
{
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return states_->isCurrentRoom(lounge); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rooms()->findSession(lounge) && rooms()->findSession(lounge)->isFullyJoined(); },
        kWaitMs));
    // Unknown words, then known words refused from a line.
    for (const char* link :
        { "brevont://logout", "brevont://nosuchword/12", "brevont://register", "brevont://exit" }) {
        const QString href = QString::fromLatin1(link);
        SCOPED_TRACE(link);
        const QString text = QStringLiteral("try %1 now").arg(href);
        roomLine(world::loungeGroup, world::loungebot, text);
        QTextBrowser* line = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (line = e2etest::shownChatLine(text)) != nullptr; }, kWaitMs));
        // The word of the click before would otherwise still show.
        e2etest::dismissRefusedLinkWords();
        ASSERT_EQ(e2etest::shownRefusedLinkWords(), 0);
        testsupport::LogCapture log;
        ASSERT_TRUE(e2etest::clickChatLink(line, href));
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(href); }, kWaitMs)) << qPrintable(log.text());
        EXPECT_TRUE(QTest::qWaitFor([&] { return e2etest::shownRefusedLinkWords() == 1; }, kWaitMs))
            << "no word for the user";
        if (href == QLatin1String("brevont://logout"))
            shot(QStringLiteral("unknown-link-word"));
        // What the click queued has run once a call queued after it has.
        bool settled = false;
        QTimer::singleShot(0, [&settled] { settled = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled; }, kWaitMs));
        EXPECT_EQ(log.messages().filter(href).size(), 1) << qPrintable(log.text());
        EXPECT_EQ(e2etest::shownRefusedLinkWords(), 1) << qPrintable(log.text());
        EXPECT_EQ(quits_, 0);
        EXPECT_TRUE(state_->isLoggedIn());
        EXPECT_TRUE(app_->mainWindow()->isVisible());
    }
}

// The Lobby's room whose name is markup with an exit link: wherever its name shows, it is text.
TEST_F(OutsideLinksEndToEnd, TheHostileRoomNameIsTextWhereverItShows)
{
    const QString name = QStringLiteral("<b>X</b><a href=\"brevont://exit\">y</a>");
    const auto hostile = brevont::domain::RoomId::fromTableId(6901);
    core::events::Bus::send(new core::events::JoinRoom(hostile, 7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return states_->isCurrentRoom(hostile); }, kWaitMs));
    QList<QWidget*> showing;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            showing.clear();
            for (QWidget* window : QApplication::topLevelWidgets()) {
                for (auto* label : window->findChildren<diduda::PlainText*>()) {
                    if (label->isVisible() && label->text().contains(name))
                        showing << label;
                }
                for (auto* label : window->findChildren<QLabel*>()) {
                    if (label->isVisible() && label->text().contains(QLatin1String("brevont://exit")))
                        showing << label;
                }
            }
            return !showing.isEmpty();
        },
        kWaitMs))
        << "the room's name is shown";
    for (QWidget* shown : showing) {
        if (auto* label = qobject_cast<diduda::PlainText*>(shown)) {
            EXPECT_EQ(label->document()->toPlainText(), label->text()) << "shown literally";
        } else if (auto* label = qobject_cast<QLabel*>(shown)) {
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            EXPECT_FALSE(rich && label->text().contains(QLatin1String("<a "))) << qPrintable(label->text());
        }
        QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(quits_, 0);
    EXPECT_TRUE(app_->mainWindow()->isVisible());
    shot(QStringLiteral("hostile-room-name"));
}

} // namespace
