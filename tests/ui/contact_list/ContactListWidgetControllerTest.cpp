/*
 * Runs the real contact-list controller and its widget on test services and looks at the result as
 * a user would. Contacts come from the fixture's zuls object, and signals emitted by hand report
 * status changes, opened conversations and selected rooms. Rows and buttons are found by object
 * name, clicked or reached by keys, and a selected row is recognised by the colour of one
 * background pixel. Much of the updating waits for the event loop, so the tests process events or
 * poll before they look at the screen.
 */
#include "tests/ui/main/MainShellFixture.h"

#include "core/Zul.h"
#include "core/globals/ZulStatus.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingSoundPlayer.h"
#include "ui/contact_list/ContactListInteractor.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/ContactListWidgetController.h"
#include "ui/im/ImWidgetManager.h"
#include "ui/sounds/Sounds.h"

#include "diduda/FocusFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ui::contact_list;

namespace {

// Every switch lets the contact sounds play.
class ContactSoundSettings : public testsupport::NullSettingsRepository
{
public:
    bool playSoundZulComesOnline() const override { return true; }
    bool playSoundZulGoesOffline() const override { return true; }
};

// Starts each test with a visible list of three contacts: Alice (2), alan (3) and bob (4). The
// tests use these ids when they emit signals. The mixed case of the names shows whether sorting
// and searching ignore it.
class ContactListWidgetControllerTest : public ::testing::Test
{
protected:
    ContactListWidgetControllerTest()
    {
        fixture.zuls->addUser(2, QStringLiteral("Alice"), core::IZul::ZulRole);
        fixture.zuls->addUser(3, QStringLiteral("alan"), core::IZul::ZulRole);
        fixture.zuls->addUser(4, QStringLiteral("bob"), core::IZul::ZulRole);
        // The controller is not handed the fixture, yet it lists the fixture's contacts, so the
        // services have to exist before this line.
        controller = std::make_unique<ContactListWidgetController>(imWidgets, nullptr);
        controller->widget()->resize(250, 600);
        controller->widget()->show();
        // Lets the pending show and layout work finish, so that a test finds rows in place when it
        // starts.
        QCoreApplication::processEvents();
    }

    // Finds a row by the object name it carries, which ends in the nickname with its exact case.
    // Gives null when there is no such row at the moment, so callers check the result before using
    // it.
    QWidget* row(const QString& nickname) const
    {
        return controller->widget()->findChild<QWidget*>(
            QStringLiteral("ContactListWidget_Item_") + nickname);
    }

    // Members are destroyed in reverse order, so the controller goes first, while the conversation
    // widgets and the services it works with are still alive. Keep the fixture at the top.
    mainshelltest::MainShellServices fixture;
    std::shared_ptr<ui::ImWidgetManager> imWidgets
        = std::make_shared<ui::ImWidgetManager>(nullptr, nullptr, nullptr, nullptr);
    std::unique_ptr<ContactListWidgetController> controller;
};

// Only the changes between 0 and 1 make a sound: 2 for coming online, 3 for going offline. A
// change from or to status 2 stays silent, whichever side it is on.
TEST_F(ContactListWidgetControllerTest, StatusChangesPlayTheOnlineAndOfflineSounds)
{
    testsupport::RecordingSoundPlayer::Record record;
    // The sound module takes the player over, while the record it writes to stays in this test and
    // can be read after each change.
    ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&record));
    ContactSoundSettings switches;
    ui::sounds::setSettingsRepository(&switches);
    using S = globals::ZulStatus;
    // Each change on its own, the last sound over: a sound still playing is not started again,
    // which would hide a second one.
    const auto soundsOf = [&](int from, int to) {
        record.played.clear();
        record.playing.clear();
        emit fixture.zuls->buddyStatusChanged(2, S(from), S(to));
        QVector<int> sounds;
        // Read straight after the emit, without running events, so the sound has to be started
        // while the signal is being handled.
        for (const auto& played : record.played)
            sounds << played.sound;
        return sounds;
    };
    struct Change
    {
        int from;
        int to;
        QVector<int> sounds;
    };
    const Change changes[] = { { 0, 1, { 2 } }, { 1, 0, { 3 } }, { 2, 0, {} }, { 0, 2, {} }, { 1, 2, {} } };
    for (const Change& c : changes)
        EXPECT_EQ(soundsOf(c.from, c.to), c.sounds) << c.from << " to " << c.to;

    // The record and the switches are locals of this test. Both pointers are taken back so that
    // the sound module does not reach them after they are gone. The checks above use EXPECT, so a
    // failure still gets here.
    ui::sounds::setPlayer(nullptr);
    ui::sounds::setSettingsRepository(nullptr);
}

TEST_F(ContactListWidgetControllerTest, SearchTextSwitchesToMatchesAndBackSelectingTheAttachedConversation)
{
    EXPECT_EQ(controller->shownNames().size(), 3);
    controller->setSearchText(QStringLiteral("al"));
    QStringList matches = controller->shownNames();
    // The order of matches is not what is tested. Plain QString order puts upper case first, so
    // "Alice" comes before "alan" in the expected list.
    std::sort(matches.begin(), matches.end());
    EXPECT_EQ(matches, QStringList({ "Alice", "alan" }));

    // The conversation area reports the conversation it now shows.
    emit imWidgets->attachedImOpened(4);
    // The conversation was opened while bob's row was not among the matches for "al". Clearing the
    // text has to bring the full list back with his row already selected.
    controller->setSearchText(QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->shownNames().size(), 3);
    QWidget* bob = row(QStringLiteral("bob"));
    ASSERT_TRUE(bob);
    // A pixel near the corner shows the row's background, and this is the colour of a selected
    // row.
    EXPECT_EQ(bob->grab().toImage().pixelColor(2, 2).name(), QStringLiteral("#d0ecfa"));

    // Signing out while searching returns to the contact list and ends the directory search.
    controller->setSearchText(QStringLiteral("b"));
    controller->startDirectorySearch();
    EXPECT_TRUE(controller->isSearchingDirectory());
    fixture.services.signOut();
    EXPECT_FALSE(controller->isSearchingDirectory());
    EXPECT_TRUE(controller->searchText().isEmpty());
}

// In multi-window mode the conversation shown beside the list goes to a window of its own, and a
// room shown takes its place: either way its row is no longer highlighted as the one on screen,
// and the conversation shown beside the list again is.
TEST_F(ContactListWidgetControllerTest, OnlyTheRowOfTheConversationOnScreenIsSelected)
{
    // Gives an empty string when the row is missing, so a lost row fails the comparison instead of
    // crashing the test.
    const auto shade = [this](const char* nickname) {
        QWidget* r = row(QString::fromLatin1(nickname));
        return r ? r->grab().toImage().pixelColor(2, 2).name() : QString();
    };
    emit imWidgets->attachedImOpened(4);
    QCoreApplication::processEvents();
    // The resting colour is taken from a row that is not selected, so the test does not have to
    // name it.
    const QString plain = shade("alan");
    ASSERT_EQ(shade("bob"), QStringLiteral("#d0ecfa"));

    fixture.services.settings->setMultiWindowMode(true);
    QCoreApplication::processEvents();
    // bob's conversation is still open, just not beside the list any more, and that is enough to
    // lose the highlight.
    EXPECT_EQ(shade("bob"), plain);

    fixture.services.settings->setMultiWindowMode(false);
    emit imWidgets->attachedImOpened(2);
    QCoreApplication::processEvents();
    // The selection moves as a whole: Alice gains the colour and bob must not get his back on
    // leaving multi-window mode.
    EXPECT_EQ(shade("Alice"), QStringLiteral("#d0ecfa"));
    EXPECT_EQ(shade("bob"), plain);

    // A room shown in the conversation's place: the conversation's row is no longer the one on
    // screen; shown again, it is.
    emit fixture.rooms->roomSelected(core::rooms::Id::fromGroupId(2001));
    QCoreApplication::processEvents();
    EXPECT_EQ(shade("Alice"), plain);
    emit imWidgets->attachedImOpened(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(shade("Alice"), QStringLiteral("#d0ecfa"));
}

// The controller does not end the search itself here; it emits one signal that asks for it. The
// spy is set up before the click, since it counts only what is emitted after it is made.
TEST_F(ContactListWidgetControllerTest, DoubleClickOnALocalMatchAsksToCloseTheSearch)
{
    QSignalSpy closeSearch(controller.get(), &ContactListWidgetController::userFromSearchDoubleClicked);
    controller->setSearchText(QStringLiteral("bo"));
    QCoreApplication::processEvents();
    QWidget* bob = row(QStringLiteral("bob"));
    ASSERT_TRUE(bob);
    QTest::mouseDClick(bob, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(closeSearch.count(), 1);
}

TEST_F(ContactListWidgetControllerTest, TheSearchButtonStartsTheDirectorySearch)
{
    QSignalSpy started(controller.get(), &ContactListWidgetController::searchBrevontDirectoryStarted);
    // No contact matches "zz", so the way on from here is the button that searches the directory.
    controller->setSearchText(QStringLiteral("zz"));
    QCoreApplication::processEvents();
    // The button row's object name ends in its visible text, so a changed label also changes what
    // has to be looked up here.
    auto* button = controller->widget()->findChild<QWidget*>(
        QStringLiteral("ContactListWidget_Button_Search Brevont"));
    ASSERT_TRUE(button);
    // The named widget is the row around the button. The click has to go to its child, which is
    // the part that reacts.
    QTest::mouseClick(button->findChild<QWidget*>(), Qt::LeftButton);
    EXPECT_EQ(started.count(), 1);
    // The signal alone would not show that a search was sent, so the request recorded by the
    // gateway is checked too.
    EXPECT_TRUE(fixture.gateway->calls.contains(QStringLiteral("searchForUser")));
}

// Without a mouse: Tab reaches the list as one stop with a ring over its first row, Down moves the
// ring row by row, and Return does what a click on the ringed row does (bob's conversation is chosen).
TEST_F(ContactListWidgetControllerTest, TheKeysWalkTheRowsAndReturnChoosesTheRingedOne)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Something outside the list has to hold the focus first, so that Tab has a place to come
    // from.
    auto* before = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(controller->widget());
    window.resize(250, 640);
    window.show();
    window.activateWindow();
    // Key focus works only in an active window, so nothing is typed until the window has become
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    auto* list = controller->widget()->findChild<ContactListWidget*>();
    // findChild looks at descendants and not at the widget itself, so the case where the
    // controller's widget is the list needs the cast.
    if (!list)
        list = qobject_cast<ContactListWidget*>(controller->widget());
    ASSERT_TRUE(list);
    auto* ring = list->contentWidget()->findChild<diduda::FocusFrame*>();
    // Tells which row has the ring by comparing geometries: the ring lies exactly over its row.
    // Gives null when the ring is missing, hidden or over none of the live rows.
    const auto ringedRow = [&]() -> QWidget* {
        if (!ring || !ring->isVisible())
            return nullptr;
        for (int row : list->liveRows()) {
            if (list->rowWidget(row)->geometry() == ring->geometry())
                return list->rowWidget(row);
        }
        return nullptr;
    };

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());
    ASSERT_NE(ringedRow(), nullptr);
    EXPECT_EQ(ringedRow(), list->rowWidget(list->liveRows().first()));

    QWidget* bob = row(QStringLiteral("bob"));
    ASSERT_TRUE(bob);
    const QString bobResting = bob->grab().toImage().pixelColor(2, 2).name();
    // Titles and other rows may lie on the way, so the number of steps is not fixed. The limit of
    // 10 ends the loop if bob is not reached, and the check inside fails if Down leaves the ring
    // where it was.
    for (int i = 0; i < 10 && ringedRow() != bob; ++i) {
        QWidget* was = ringedRow();
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_NE(ringedRow(), nullptr);
        EXPECT_NE(ringedRow(), was);
    }
    ASSERT_EQ(ringedRow(), bob);
    // Moving the ring is not choosing: bob's background is unchanged until Return is pressed.
    EXPECT_EQ(bob->grab().toImage().pixelColor(2, 2).name(), bobResting);
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(bob->grab().toImage().pixelColor(2, 2).name(), QStringLiteral("#d0ecfa"));

    // The ring goes with the focus.
    QTest::keyClick(list, Qt::Key_Tab);
    // Tab leaves the list altogether instead of going on to the next row, which is what makes the
    // list a single stop.
    EXPECT_FALSE(list->hasFocus());
    EXPECT_FALSE(ring->isVisible());
    // The window is a local and deletes its children at the end of this test, before the
    // controller is destroyed. The list is taken out first so that it stays with the controller.
    layout->removeWidget(controller->widget());
    controller->widget()->setParent(nullptr);
}

} // namespace

namespace {

// A contact renamed past its neighbours moves to its sorted place in the list on screen.
TEST_F(ContactListWidgetControllerTest, ARenamedContactsRowMovesToItsSortedPlace)
{
    // True when each row lies below the one before it. A row that is missing or not visible makes
    // it false, so a caller that polls simply tries again until the list has caught up.
    const auto order = [this](const QStringList& nicknames) {
        for (int i = 1; i < nicknames.size(); ++i) {
            QWidget* above = row(nicknames.at(i - 1));
            QWidget* below = row(nicknames.at(i));
            if (!above || !below || !above->isVisible() || !below->isVisible() || above->y() >= below->y())
                return false;
        }
        return true;
    };
    // Polled, because the widgets may reach their places some turns of the event loop later. Case
    // is ignored in the order: "alan" is above "Alice" since a comes before i in the third letter.
    QTRY_VERIFY(order({ "alan", "Alice", "bob" }));
    // The nickname can be changed on the concrete class, so the contact that findZul gives is cast
    // to it and checked.
    auto* bob = qobject_cast<core::Zul*>(fixture.zuls->findZul(4).data());
    ASSERT_NE(bob, nullptr);
    bob->setNickname(QStringLiteral("aaron"));
    // The controller's names are right at once, while the widgets are given time to move. bob goes
    // from last to first, past both others.
    EXPECT_EQ(controller->shownNames(), QStringList({ "aaron", "alan", "Alice" }));
    QTRY_VERIFY(order({ "aaron", "alan", "Alice" }));
}

} // namespace

namespace {

// Records what the list asks of the main window.
class RecordingContactListInteractor : public QObject, public ContactListInteractor
{
public:
    void searchRooms() override { calls << QStringLiteral("searchRooms"); }
    duzi::base::Reply<bool>* openIm(brevont::domain::UserId, std::optional<int>) override
    {
        // Notes the call and returns no reply, so no conversation is opened behind the test's
        // back.
        calls << QStringLiteral("openIm");
        return nullptr;
    }
    void removeFromRecents(brevont::domain::UserId) override { calls << QStringLiteral("removeFromRecents"); }
    void watchUser(brevont::domain::UserId) override { calls << QStringLiteral("watchUser"); }
    void joinRoom(const brevont::domain::RoomId&, int) override { calls << QStringLiteral("joinRoom"); }
    void leaveRoom(const brevont::domain::RoomId&) override { calls << QStringLiteral("leaveRoom"); }
    void openRoomProfilePage(const brevont::domain::RoomId&) override
    {
        calls << QStringLiteral("openRoomProfilePage");
    }
    void openAddZul() override { calls << QStringLiteral("openAddZul"); }

    // The calls in the order they came. Comparing the whole list shows that the expected call was
    // made once and that no other was.
    QStringList calls;
};

// A user without contacts is told in one line how to get some, with the button that opens "Add a
// Zul"; both go once a contact is there.
TEST(ContactListWithoutZuls, SaysHowToAddOneAndItsButtonOpensAddAZul)
{
    // No contact is added at first, which is the state under test.
    mainshelltest::MainShellServices fixture;
    auto imWidgets = std::make_shared<ui::ImWidgetManager>(nullptr, nullptr, nullptr, nullptr);
    ContactListWidgetController controller(imWidgets, nullptr);
    RecordingContactListInteractor interactor;
    controller.setInteractor(&interactor);
    controller.widget()->resize(250, 600);
    controller.widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.widget()));
    // Treats a hidden widget like a missing one, so the checks do not depend on whether the list
    // deletes a row or just hides it.
    const auto shown = [&](const QString& name) -> QWidget* {
        auto* widget = controller.widget()->findChild<QWidget*>(name);
        return widget && widget->isVisible() ? widget : nullptr;
    };
    QWidget* text = nullptr;
    // The assignment sits inside the polled condition, so text holds the widget that was found
    // once the wait ends.
    QTRY_VERIFY((text = shown(QStringLiteral("ContactListWidget_NoZulsText"))) != nullptr);
    EXPECT_EQ(
        static_cast<diduda::PlainText*>(text)->text(), QStringLiteral("No Zuls yet: add someone you know."));
    QWidget* row = shown(QStringLiteral("ContactListWidget_Button_Add a Zul"));
    ASSERT_NE(row, nullptr);
    // The text's own y is relative to the row around it, so the position of that row is compared
    // with the button's row.
    EXPECT_GT(row->y(), text->parentWidget()->y()) << "the button under its line";
    auto* button = row->findChild<diduda::FlatButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Add a Zul"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(interactor.calls, QStringList { QStringLiteral("openAddZul") });

    fixture.zuls->addUser(2, QStringLiteral("Alice"), core::IZul::ZulRole);
    // The first contact removes the hint after a wait. The button is then checked without one, so
    // both have to go together.
    QTRY_VERIFY(!shown(QStringLiteral("ContactListWidget_NoZulsText")));
    EXPECT_FALSE(shown(QStringLiteral("ContactListWidget_Button_Add a Zul")));
    EXPECT_EQ(controller.shownNames(), QStringList { QStringLiteral("Alice") });
}

} // namespace
