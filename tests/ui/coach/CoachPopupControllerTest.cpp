// Which coach pop-ups a view offers and in what order, the wait for a room's full join (also when
// the room view goes away meanwhile), hiding on a view switch, and the manager's read flags.

#include "ui/coach/CoachPopupController.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/QuietFloor.h"
#include "ui/coach/CoachPopupManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

using core::CoachPopupType;
using ui::CoachPopupAnchor;

// Read flags kept in memory, one per kind.
class CoachFlagSettings : public testsupport::NullSettingsRepository
{
public:
    // Holds the numeric values of the kinds. Tests fill it to start with kinds already read and
    // look into it afterwards to see what was marked.
    QSet<int> read;

// Builds the pair of overrides for one kind: the first argument completes the method names, the
// second picks the enum value. Thanks to override, a name that the repository interface lacks
// fails to compile.
#define COACH_FLAG(Name, Type)                                                                               \
    bool readCoachPopups##Name() const override                                                              \
    {                                                                                                        \
        return read.contains(int(CoachPopupType::Type));                                                     \
    }                                                                                                        \
    void setReadCoachPopups##Name() override                                                                 \
    {                                                                                                        \
        read.insert(int(CoachPopupType::Type));                                                              \
    }
    // A kind needs its line in this list: without one, marking it read would not reach the set,
    // and the test that skips all cards, which compares the set's size with the number of kinds,
    // would fail.
    COACH_FLAG(AllRoomsTab, AllRoomsTab)
    COACH_FLAG(SearchRooms, SearchRooms)
    COACH_FLAG(HomeButton, HomeButton)
    COACH_FLAG(ActiveRoomsNode, ActiveRoomsNode)
    COACH_FLAG(TalkingNow, TalkingNow)
    COACH_FLAG(RoomToggleAudioButton, RoomToggleAudioButton)
    COACH_FLAG(RoomToggleVideoButton, RoomToggleVideoButton)
    COACH_FLAG(FollowRoomButton, FollowRoomButton)
    COACH_FLAG(RoomMemberList, RoomMemberList)
    COACH_FLAG(RoomChatlog, RoomChatlog)
    COACH_FLAG(WaitingList, WaitingList)
    COACH_FLAG(MicButton, MicButton)
    COACH_FLAG(RoomMenuButton, RoomMenuButton)
    COACH_FLAG(RoomTitleInActiveRooms, RoomTitleInActiveRooms)
    COACH_FLAG(RearrangeVideoByDnd, RearrangeVideoByDnd)
    COACH_FLAG(ImAddZulButton, ImAddZulButton)
    COACH_FLAG(RecentsNode, RecentsNode)
    COACH_FLAG(ImProfilePicture, ImProfilePicture)
    COACH_FLAG(ImSendGiftButton, ImSendGiftButton)
#undef COACH_FLAG
};

// One shown widget per kind, so a test can hide the anchor of one kind.
struct CoachAnchorHost
{
    QWidget window;
    std::vector<QWidget*> spots;

    CoachAnchorHost()
    {
        window.resize(400, 300);
        // The spots are made before the window is shown, because show() also shows the children
        // that exist by then, while a child added later stays hidden. The window owns them; the
        // vector holds plain pointers.
        for (int i = 0; i < core::coachPopupTypeCount; ++i)
            spots.push_back(new QWidget(&window));
        window.show();
    }
    // The enum value is the index into the spots, so the kinds have to run from 0 without gaps.
    // The 5 and 6 are fixed values, the same for each kind.
    CoachPopupAnchor anchor(CoachPopupType type) const { return { type, spots[size_t(type)], 5, 6 }; }
};

class CoachLeftPanel : public QObject, public ui::CoachPopupInfoFromLeftPanelWidget
{
public:
    explicit CoachLeftPanel(const CoachAnchorHost& h)
        : host(h)
    {
    }
    // Held by reference, so the host has to outlive the panel.
    const CoachAnchorHost& host;
    CoachPopupAnchor homeButtonAnchor() const override { return host.anchor(CoachPopupType::HomeButton); }
    CoachPopupAnchor activeRoomsNodeAnchor() const override
    {
        return host.anchor(CoachPopupType::ActiveRoomsNode);
    }
    CoachPopupAnchor roomTitleInActiveRoomsAnchor() const override
    {
        return host.anchor(CoachPopupType::RoomTitleInActiveRooms);
    }
    CoachPopupAnchor recentsNodeAnchor() const override { return host.anchor(CoachPopupType::RecentsNode); }
};

// Stands in for a room view and counts the requests for its anchors. As a QObject its destruction
// can be noticed by others, which matters to the test that deletes the view during the wait.
class CoachRoomView : public QObject, public ui::CoachPopupInfoFromRoomWidget
{
public:
    explicit CoachRoomView(const CoachAnchorHost& h)
        : host(h)
    {
    }
    const CoachAnchorHost& host;
    // Mutable because the anchor getters are const. Tests compare the count before and after a
    // step to see whether the controller turned to this view at all, even if no card came of it.
    mutable int asked = 0;
    // All the getters below go through here, so none of them escapes the count.
    CoachPopupAnchor at(CoachPopupType t) const
    {
        ++asked;
        return host.anchor(t);
    }
    CoachPopupAnchor talkingNowAnchor() const override { return at(CoachPopupType::TalkingNow); }
    CoachPopupAnchor toggleAudioButtonAnchor() const override
    {
        return at(CoachPopupType::RoomToggleAudioButton);
    }
    CoachPopupAnchor toggleVideoButtonAnchor() const override
    {
        return at(CoachPopupType::RoomToggleVideoButton);
    }
    CoachPopupAnchor followRoomButtonAnchor() const override { return at(CoachPopupType::FollowRoomButton); }
    CoachPopupAnchor memberListAnchor() const override { return at(CoachPopupType::RoomMemberList); }
    CoachPopupAnchor waitingListAnchor() const override { return at(CoachPopupType::WaitingList); }
    CoachPopupAnchor chatlogAnchor() const override { return at(CoachPopupType::RoomChatlog); }
    CoachPopupAnchor micButtonAnchor() const override { return at(CoachPopupType::MicButton); }
    CoachPopupAnchor roomMenuButtonAnchor() const override { return at(CoachPopupType::RoomMenuButton); }
};

class CoachImView : public ui::CoachPopupInfoFromImWidget
{
public:
    explicit CoachImView(const CoachAnchorHost& h)
        : host(h)
    {
    }
    const CoachAnchorHost& host;
    CoachPopupAnchor addZulButtonAnchor() const override
    {
        return host.anchor(CoachPopupType::ImAddZulButton);
    }
    CoachPopupAnchor profilePictureAnchor() const override
    {
        return host.anchor(CoachPopupType::ImProfilePicture);
    }
    CoachPopupAnchor sendGiftButtonAnchor() const override
    {
        return host.anchor(CoachPopupType::ImSendGiftButton);
    }
};

class CoachRoomBrowser : public ui::CoachPopupInfoFromRoomBrowserWidget
{
public:
    explicit CoachRoomBrowser(const CoachAnchorHost& h)
        : host(h)
    {
    }
    const CoachAnchorHost& host;
    CoachPopupAnchor allRoomsTabAnchor() const override { return host.anchor(CoachPopupType::AllRoomsTab); }
    CoachPopupAnchor searchRoomsAnchor() const override { return host.anchor(CoachPopupType::SearchRooms); }
};

enum class CoachView { RoomBrowser, Im, Room };

class CoachPopupControllerTest : public ::testing::Test
{
protected:
    testsupport::NoQuietFloor noQuietFloor;
    // Members are destroyed in reverse order. The settings and the session state stand before the
    // controller because the manager it owns is given their addresses.
    CoachFlagSettings settings;
    core::SessionState sessionState { nullptr };
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>();
    QMap<int, QSharedPointer<core::rooms::Session>> sessions;
    bool webcamUndecided = false;
    // Declared ahead of the panel and the views, which keep a reference to it.
    CoachAnchorHost host;
    CoachLeftPanel leftPanel { host };
    CoachImView im { host };
    CoachRoomBrowser roomBrowser { host };
    std::unique_ptr<ui::widgets::CoachPopupController> controller;

    ui::widgets::CoachPopupControllerServices services()
    {
        ui::widgets::CoachPopupControllerServices s;
        // Reads the fixture's member at the time of the call, so a test can change the answer
        // after the controller is made.
        s.autoPublishWebcamUndecided = [this] { return webcamUndecided; };
        // A table without a session yields a null pointer, since value() returns a default for an
        // unknown key.
        s.findSession = [this](const core::rooms::Id& id) { return sessions.value(id.tableId()); };
        s.createManager = [this](QWidget* mainWindow) {
            // Made without a QObject parent: the controller takes over the returned manager and
            // deletes it.
            auto* made = new ui::CoachPopupManager(mainWindow, nullptr, { &settings, &sessionState });
            // The clicks of earlier tests hold no card back here.
            made->setInputPause(0);
            return made;
        };
        return s;
    }

    void makeController(ui::widgets::CoachPopupControllerServices s)
    {
        // The new controller is built before the assignment destroys the old one, along with the
        // old manager. The new manager is not made until the events run below, so the two managers
        // do not overlap.
        controller = std::make_unique<ui::widgets::CoachPopupController>(std::move(s));
        // The controller makes its manager on the first turn of the event loop; until then
        // manager() is null.
        QCoreApplication::processEvents();
        ASSERT_NE(controller->manager(), nullptr);
    }

    // A test that needs other services calls makeController again, which replaces this controller.
    void SetUp() override { makeController(services()); }

    // A session of room `table`, joined but not yet fully.
    core::rooms::Session* addSession(int table)
    {
        core::rooms::SessionServices s;
        s.mediaGateway = media;
        s.audio.ownUserId = [] { return 7; };
        s.audio.lateReconnectDelayMs = [] { return 1000; };
        s.ownUserId = [] { return 7; };
        s.isAdministeredRoom = [](int) { return false; };
        s.joinToken = [](int) { return QString(); };
        s.muteSpeakerOnRoomJoin = [] { return false; };
        s.privateRoomsMuteMic = [] { return false; };
        const auto id = core::rooms::Id::fromTableId(table);
        auto session
            = QSharedPointer<core::rooms::Session>::create(QSharedPointer<core::rooms::Info>::create(id),
                gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, s);
        // The map keeps the session alive, and the returned pointer is valid for as long as the
        // entry stays. Adding the same table again replaces the earlier session.
        sessions.insert(table, session);
        return session.data();
    }

    // Hands the join data directly to the session instead of going through the gateway. The group
    // id is derived from the table to differ per room: table 21 gets 1021.
    static void fullyJoin(core::rooms::Session* session, int table)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = core::rooms::Id::fromTableId(table);
        data.roomId.setGroupId(table + 1000);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 1;
        session->onJoined(data);
    }

    // The kinds shown one after the other while the user answers each with "Got it!".
    QList<int> shownWhileReading()
    {
        QList<int> shown;
        ui::CoachPopupManager* manager = controller->manager();
        // A click on the button marks the card read and brings up the next one before click()
        // returns, so the loop needs no waiting. It ends when no kind is left.
        while (auto type = manager->currentType()) {
            shown << int(*type);
            // The button is looked up again in each round, so the loop does not rely on one card
            // widget lasting through the list.
            auto* gotIt = manager->popupWidget()->findChild<diduda::FlatButton*>(
                QStringLiteral("CoachPopupWidget_GotItButton"));
            // Keeps a card that comes back after its click from looping forever: the list stops
            // one entry past the number of kinds, and the comparison in the test then fails.
            if (!gotIt || shown.size() > core::coachPopupTypeCount)
                break;
            gotIt->click();
        }
        return shown;
    }
};

// The manager has one owner, the controller: nothing else deletes it, and it goes with the controller,
// the made one and the default one alike.
TEST_F(CoachPopupControllerTest, TheControllerAloneOwnsTheManager)
{
    for (const bool made : { true, false }) {
        SCOPED_TRACE(made);
        ui::widgets::CoachPopupControllerServices s = services();
        // Without a factory the controller falls back to making a manager itself.
        if (!made)
            s.createManager = nullptr;
        makeController(std::move(s));
        // The QPointer turns null when the manager is deleted, which makes the deletion visible
        // after the controller is gone.
        QPointer<ui::CoachPopupManager> manager = controller->manager();
        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->parent(), nullptr) << "no second owner";
        // Were the manager a child of the controller, QObject would delete it as well as the
        // controller's own pointer.
        EXPECT_TRUE(controller->findChildren<ui::CoachPopupManager*>().isEmpty());
        controller.reset();
        EXPECT_TRUE(manager.isNull());
    }
}

TEST_F(CoachPopupControllerTest, EachViewOffersItsListInOrderSkippingReadKindsAndHiddenAnchors)
{
    // The number lists hold the values of CoachPopupType. The kinds in `shown` are expected in
    // exactly that order.
    struct Case
    {
        const char* name;
        CoachView view;
        QList<int> alreadyRead;
        QList<int> hidden;
        bool webcamUndecided;
        QList<int> shown;
    };
    // The order is that of display, not of the enum: 9, the chatlog, comes first.
    const QList<int> firstRoomGroup { 9, 8, 4, 5, 6, 13 };
    // A read or hidden kind is left out and the others keep their order: with 1 hidden, 0 to 3
    // become 0, 2, 3. The second room group, 7 to 12, appears only where the first was read before
    // the visit; with 9 and 8 read, the visit still offers just 4, 5, 6, 13. An open webcam choice
    // holds back all room cards.
    const Case cases[] = {
        { "directory", CoachView::RoomBrowser, {}, {}, false, { 0, 1, 2, 3 } },
        { "directory read", CoachView::RoomBrowser, { 0, 1, 2, 3 }, {}, false, {} },
        { "directory partly read", CoachView::RoomBrowser, { 1 }, {}, false, { 0, 2, 3 } },
        { "hidden search field", CoachView::RoomBrowser, {}, { 1 }, false, { 0, 2, 3 } },
        { "conversation", CoachView::Im, {}, {}, false, { 15, 16, 17, 18 } },
        { "conversation read", CoachView::Im, { 15, 16, 17, 18 }, {}, false, {} },
        { "room", CoachView::Room, {}, {}, false, firstRoomGroup },
        { "room, first group read", CoachView::Room, firstRoomGroup, {}, false, { 7, 10, 11, 12 } },
        { "room, both read", CoachView::Room, firstRoomGroup + QList<int> { 7, 10, 11, 12 }, {}, false, {} },
        { "room, webcam choice open", CoachView::Room, {}, {}, true, {} },
        { "room, first group partly read", CoachView::Room, { 9, 8 }, {}, false, { 4, 5, 6, 13 } },
    };
    auto* session = addSession(21);
    // The room is fully joined before the first case, so the room cases offer their cards at once
    // instead of waiting.
    fullyJoin(session, 21);
    CoachRoomView room(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.read = QSet<int>(c.alreadyRead.begin(), c.alreadyRead.end());
        webcamUndecided = c.webcamUndecided;
        // Sets the visibility of all spots, which also brings back one that an earlier case hid.
        for (int i = 0; i < core::coachPopupTypeCount; ++i)
            host.spots[size_t(i)]->setVisible(!c.hidden.contains(i));
        // The manager remembers a group read once; each case starts from a fresh one.
        makeController(services());
        switch (c.view) {
        case CoachView::RoomBrowser:
            controller->showRoomBrowserCoachPopups(&leftPanel, &roomBrowser);
            break;
        case CoachView::Im:
            controller->showImCoachPopups(&leftPanel, &im);
            break;
        case CoachView::Room:
            controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), &room, &leftPanel);
            break;
        }
        const QList<int> shown = shownWhileReading();
        EXPECT_EQ(shown, c.shown);
        // This kind belongs to none of the lists that the three views offer.
        EXPECT_FALSE(shown.contains(int(CoachPopupType::RearrangeVideoByDnd)));
        for (int kind : c.shown)
            EXPECT_TRUE(settings.read.contains(kind)) << kind;
    }
}

TEST_F(CoachPopupControllerTest, ARoomStillJoiningShowsItsFirstGroupOnlyWhenFullyJoined)
{
    auto* session = addSession(21);
    CoachRoomView room(host);
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), &room, &leftPanel);
    // Nothing is shown during the wait, although the session exists and the view could name its
    // anchors.
    EXPECT_FALSE(controller->manager()->currentType());

    fullyJoin(session, 21);
    // The card is up as soon as onJoined returns; no event loop turn is needed.
    ASSERT_TRUE(controller->manager()->currentType());
    EXPECT_EQ(*controller->manager()->currentType(), CoachPopupType::RoomChatlog);

    // The wait ended with the signal: a second full join asks nothing again.
    controller->hideCoachPopups();
    // The cards are hidden by now, so an unchanged count shows that the second join did not even
    // look for anchors. Checking for a card alone could miss that.
    const int askedBefore = room.asked;
    fullyJoin(session, 21);
    EXPECT_EQ(room.asked, askedBefore);
    EXPECT_FALSE(controller->manager()->currentType());
}

TEST_F(CoachPopupControllerTest, OnlyTheMostRecentRoomWaits)
{
    auto* first = addSession(21);
    auto* second = addSession(22);
    CoachRoomView firstRoom(host);
    CoachRoomView secondRoom(host);
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), &firstRoom, &leftPanel);
    // The second request replaces the first; the controller keeps a single waiting room.
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(22), &secondRoom, &leftPanel);

    fullyJoin(first, 21);
    // Zero requests mean that the first room's wait was dropped, not merely that its cards were
    // held back.
    EXPECT_EQ(firstRoom.asked, 0);
    EXPECT_FALSE(controller->manager()->currentType());

    fullyJoin(second, 22);
    EXPECT_GT(secondRoom.asked, 0);
    EXPECT_TRUE(controller->manager()->currentType());
}

TEST_F(CoachPopupControllerTest, ARoomViewGoneBeforeTheFullJoinIsNotAsked)
{
    auto* session = addSession(21);
    auto room = std::make_unique<CoachRoomView>(host);
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), room.get(), &leftPanel);
    // The view dies while the controller still waits on its behalf, so the join below must not
    // reach for the deleted object.
    room.reset();

    fullyJoin(session, 21);
    EXPECT_FALSE(controller->manager()->currentType());
}

TEST_F(CoachPopupControllerTest, TheFullJoinAsksForTheRoomViewShownThen)
{
    CoachRoomView asked(host);
    CoachRoomView current(host);
    // Table 99 has no session here. While it counts as the room on screen, the provider answers
    // null for table 21.
    core::rooms::Id shownRoom = core::rooms::Id::fromTableId(99);
    auto s = services();
    // Captures shownRoom by reference, so assigning to it later changes which room counts as being
    // on screen.
    s.currentRoomProvider = [&](const core::rooms::Id& id) -> ui::CoachPopupInfoFromRoomWidget* {
        return id == shownRoom ? &current : nullptr;
    };
    s.currentLeftPanelProvider = [this] { return &leftPanel; };
    makeController(s);
    auto* session = addSession(21);
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), &asked, &leftPanel);

    // Another room is on screen now: nothing is offered.
    fullyJoin(session, 21);
    EXPECT_FALSE(controller->manager()->currentType());
    EXPECT_EQ(current.asked, 0);

    // The same room again, its view made anew: the new view's anchors are used.
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), &asked, &leftPanel);
    // Room 21 is fully joined by now, so there is no wait and the view passed in is used: the
    // provider still answers null for this room.
    EXPECT_TRUE(controller->manager()->currentType());
    controller->hideCoachPopups();
    auto* other = addSession(23);
    shownRoom = core::rooms::Id::fromTableId(23);
    controller->showRoomCoachPopups(shownRoom, &asked, &leftPanel);
    // From here on only the join of room 23 can ask for anchors. The view passed with the request
    // must stay untouched, and the one from the provider must be asked in its place.
    const int askedBefore = asked.asked;
    fullyJoin(other, 23);
    EXPECT_EQ(asked.asked, askedBefore);
    EXPECT_GT(current.asked, 0);
    EXPECT_EQ(*controller->manager()->currentType(), CoachPopupType::RoomChatlog);
}

TEST_F(CoachPopupControllerTest, ARoomsOwnHintComesBeforeItsCards)
{
    bool hintOpen = true;
    auto s = services();
    // The hint belongs to table 21, and the test closes it by clearing the flag.
    s.roomHintOpen = [&](const core::rooms::Id& id) { return hintOpen && id.tableId() == 21; };
    makeController(s);
    CoachRoomView room(host);
    auto* session = addSession(21);
    // Also when the cards wait for the full join, during which the room's hint shows.
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), &room, &leftPanel);
    fullyJoin(session, 21);
    EXPECT_FALSE(controller->manager()->currentType());
    // Asking again after the join makes no difference: the open hint blocks the direct way as well
    // as the one through the wait.
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), &room, &leftPanel);
    EXPECT_FALSE(controller->manager()->currentType());

    hintOpen = false;
    // Clearing the flag notifies nobody, so the cards come with the next request, which reads the
    // flag again.
    controller->showRoomCoachPopups(core::rooms::Id::fromTableId(21), &room, &leftPanel);
    ASSERT_TRUE(controller->manager()->currentType());
    EXPECT_EQ(*controller->manager()->currentType(), CoachPopupType::RoomChatlog);
}

// A visit shows one room group: the room shown again in the same visit (its hint closed, the
// window back) offers nothing more once the first group is read; the next visit the second, in the
// same room session as in a new one.
TEST_F(CoachPopupControllerTest, ARoomVisitShowsOneGroup)
{
    CoachRoomView room(host);
    const auto id = core::rooms::Id::fromTableId(21);
    fullyJoin(addSession(21), 21);
    // Hiding the cards marks the end of a visit, so the request below starts a new one.
    controller->hideCoachPopups();
    controller->showRoomCoachPopups(id, &room, &leftPanel);
    EXPECT_EQ(shownWhileReading(), (QList<int> { 9, 8, 4, 5, 6, 13 }));
    // The first group is read now, which would normally bring the second one up, but the visit has
    // had its group.
    controller->showRoomCoachPopups(id, &room, &leftPanel);
    EXPECT_EQ(shownWhileReading(), QList<int>());

    // Another view, then the room again.
    controller->hideCoachPopups();
    controller->showRoomCoachPopups(id, &room, &leftPanel);
    EXPECT_EQ(shownWhileReading(), (QList<int> { 7, 10, 11, 12 }));
}

TEST_F(CoachPopupControllerTest, AViewSwitchHidesThePopupAndDropsTheRestOfItsList)
{
    controller->showRoomBrowserCoachPopups(&leftPanel, &roomBrowser);
    // Kept so that the same card can be looked at again after the switch.
    QPointer<QWidget> card = controller->manager()->popupWidget();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());

    controller->hideCoachPopups();
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(controller->manager()->currentType());
    // Hiding is not reading: no flag is set, so these cards can be offered again later.
    EXPECT_TRUE(settings.read.isEmpty());

    // Signing out hides it too.
    controller->showImCoachPopups(&leftPanel, &im);
    EXPECT_TRUE(controller->manager()->currentType());
    // The fixture gives the session state to the manager and not to the controller's services, so
    // it is the manager that reacts to the sign-out.
    emit sessionState.loggedOut(QString());
    EXPECT_FALSE(controller->manager()->currentType());
}

TEST_F(CoachPopupControllerTest, SkipAllMarksEveryKindRead)
{
    // One view with four cards is enough: skipping has to mark the kinds of the other views too.
    controller->showImCoachPopups(&leftPanel, &im);
    auto* skip = controller->manager()->popupWidget()->findChild<diduda::PlainText*>(
        QStringLiteral("CoachPopupWidget_SkipAllButton"));
    ASSERT_NE(skip, nullptr);
    // A card just shown lets its first clicks through to what lies beneath.
    QTRY_VERIFY(!ui::zez::UserAttention::instance()->isFresh(controller->manager()->popupWidget()));
    // The control is a text and not a button, so it gets a real mouse click just inside its top
    // left corner.
    QTest::mouseClick(skip, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(settings.read.size(), core::coachPopupTypeCount);
    EXPECT_FALSE(controller->manager()->currentType());
}

TEST_F(CoachPopupControllerTest, NothingHappensBeforeTheFirstEventLoopTurn)
{
    // Made directly, because makeController would run the event loop and with it create the
    // manager.
    ui::widgets::CoachPopupController early(services());
    EXPECT_EQ(early.manager(), nullptr);
    // These calls find no manager yet and have to return without effect.
    early.showRoomBrowserCoachPopups(&leftPanel, &roomBrowser);
    early.hideCoachPopups();
    early.retranslate();
    QCoreApplication::processEvents();
    ASSERT_NE(early.manager(), nullptr);
    // The early request was dropped, not queued: no card appears once the manager exists.
    EXPECT_FALSE(early.manager()->currentType());
}

} // namespace
