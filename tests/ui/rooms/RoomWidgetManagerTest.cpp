// The room window manager over a real rooms manager: docked and detached windows, leaving from inside
// a click, the sliders for highlighted words and mentions, and the own camera's problems.

#include "ui/rooms/RoomWidgetManager.h"

#include "core/rooms/RoomBrowser.h"
#include "core/video/DeviceManager.h"
#include "core/video/VideoViewerManager.h"
#include "diduda/FlatButton.h"
#include "diduda/StandInTitleBar.h"
#include "diduda/WindowGeometryController.h"
#include "diduda/base/ScreenArea.h"
#include "domain/ProfilePictureRepositories.h"
#include "support/DesktopScreenArea.h"
#include "support/NullSettingsRepository.h"
#include "support/FakeAchievementsManager.h"
#include "support/OthersText.h"
#include "support/PublishingVideo.h"
#include "support/RecordingSoundPlayer.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"
#include "tests/support/XvfbRerun.h"
#include "tests/ui/rooms/RecordingRoomHost.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/invite/RoomInviteWidget.h"
#include "ui/rooms/invite/RoomInviteWidgetController.h"
#include "ui/rooms/video/DetachedSingleViewersManager.h"
#include "ui/sliders/CustomSliderWidget.h"
#include "ui/sliders/Manager.h"
#include "ui/sounds/Sounds.h"
#include "ui/zez/ConfirmationMessageBox.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

namespace {

using brevont::domain::RoomId;

// Stands in for the stored settings. A test writes the public fields directly, which tells nobody:
// the manager learns of a changed multiWindow once currentUserSpecified is emitted or
// announceMultiWindow is called. The word switches need no signal, because tests set them just
// before the event that reads them. The detached geometry round-trips through roomGeometry, so a
// room closed and opened again in one test finds what was saved.
class RwmSettings : public testsupport::NullSettingsRepository
{
public:
    bool multiWindowMode() const override { return multiWindow; }
    bool notificationHighlightedWordUsed() const override { return wordSlider; }
    bool playSoundHighlightedWord() const override { return wordSound; }
    QByteArray detachedRoomGeometry() const override { return roomGeometry; }
    void setDetachedRoomGeometry(const QByteArray& bytes) override { roomGeometry = bytes; }

    // Stores the value before emitting, so a slot that reads multiWindowMode() during the signal
    // already sees the new mode. It emits even when the value is unchanged, which lets a test
    // check that a repeated announcement is harmless.
    void announceMultiWindow(bool value)
    {
        multiWindow = value;
        emit multiWindowModeChanged();
    }

    bool multiWindow = false;
    QByteArray roomGeometry;
    bool wordSlider = true;
    bool wordSound = false;
};

// Records sliders in a map instead of drawing them. Nothing here emits a signal: clicks and
// removals by the user are played by the tests, which emit notificationActivated or
// allNotificationsRemoved themselves.
class RwmSliders : public ui::sliders::Manager
{
public:
    struct Shown
    {
        QString title;
        QString text;
        QPixmap picture;
    };

    int showNotification(
        const QString& title, const QString& text, const QPixmap& picture, const QPixmap&) override
    {
        // The id is raised before use, so the first slider gets 1, and it is not reset when a test
        // clears the map. As the map is ordered by id, first() and firstKey() give the oldest
        // slider still shown.
        shown.insert(++lastId, { title, text, picture });
        return lastId;
    }
    void removeNotification(int sliderId) override { shown.remove(sliderId); }
    bool updateNotification(int sliderId, const QString& text) override
    {
        // An id that was removed or cleared yields false rather than a new entry, so a stale id
        // held by the caller cannot bring a slider back through an update.
        if (!shown.contains(sliderId))
            return false;
        shown[sliderId].text = text;
        return true;
    }

    QMap<int, Shown> shown;
    int lastId = 0;
};

// Senders' pictures in one colour, up to date or being fetched as the test says.
class RwmPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId, const QString&, const QSize& size) override
    {
        QPixmap picture(size);
        // The colour is painted in at the moment of the call. Changing the colour afterwards
        // affects later requests but not a picture already handed out, and the tests use this to
        // tell a kept picture from one asked for again.
        picture.fill(color);
        return { picture, updating, updating };
    }

    QColor color = Qt::gray;
    bool updating = false;
};

// Rooms' pictures in one colour.
class RwmRoomPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(const RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const RoomId&) override { return color; }
    brevont::domain::ProfilePicture profilePicture(const RoomId& roomId, const QSize& size) override
    {
        // Remembers which room was asked for, since every room gets the same colour and the
        // picture alone could not show a mix-up.
        asked << roomId;
        QPixmap picture(size);
        picture.fill(color);
        return { picture, false, false };
    }

    QColor color = Qt::darkCyan;
    QList<RoomId> asked;
};

// Builds the manager over test doubles and gives the tests two shortcuts: join() takes a room
// through request and answer, and mention() plays an incoming mention. The tests then drive
// settings, sessions, gateway or sliders by signals and read the result from the stack, the slider
// map or the recorded gateway calls.
class RoomWidgetManagerTest : public ::testing::Test
{
protected:
    RoomWidgetManagerTest()
    {
        // The sound player and its settings are global to the process, so they are installed per
        // test and must be taken out again in the destructor.
        ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds));
        ui::sounds::setSettingsRepository(&settings);
        core::video::VideoViewerManager::Services cameraServices;
        cameraServices.devices = &cameras;
        cameraServices.gateway = rooms.gateway;
        cameraServices.media = rooms.media;
        cameraServices.ownUserId = [] { return 10; };
        videos = std::make_unique<core::video::VideoViewerManager>(std::move(cameraServices));
        ui::rooms::RoomWidgetManagerServices services;
        services.rooms = rooms.manager.get();
        services.roomBrowser = &directory;
        services.settings = &settings;
        services.videos = videos.get();
        services.userPictures = pictures;
        services.roomPictures = roomPictures;
        services.mainWindow = [] { return nullptr; };
        manager = std::make_unique<ui::rooms::RoomWidgetManager>(nullptr, sliders, nullptr, services);
        manager->setMainInteractor(&host);
    }
    ~RoomWidgetManagerTest() override
    {
        // The manager goes first, while the settings, pictures, host and rooms it was given
        // pointers to are still alive. Deletions it left to the event loop are then carried out
        // here, so that no widget outlives those members or turns up in the next test.
        manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both globals refer to members of this fixture, the settings and the sound record, so
        // they are cleared before the members are destroyed.
        ui::sounds::setSettingsRepository(nullptr);
        ui::sounds::setPlayer(nullptr);
    }

    // The room is always 5001 and the sender 42, so picture signals for user 42 concern this
    // mention and those for another id do not. The signal is emitted straight from the gateway, as
    // for a mention arriving from the server.
    void mention(qint64 messageId)
    {
        emit rooms.gateway->roomMentionRecieved(RoomId::fromTableId(5001), std::nullopt, 42,
            QStringLiteral("alice"), QStringLiteral("@carol hi"), messageId);
    }

    // The colour in the middle of the only slider's picture.
    QColor sliderPictureColour() const
    {
        // With no slider, or more than one, the result is an invalid colour, which equals none of
        // the expected ones. A colour check therefore also checks that exactly one slider is
        // shown.
        if (sliders->shown.size() != 1)
            return QColor();
        const QImage image = sliders->shown.first().picture.toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }

    ui::rooms::RoomWidgetController* join(int table)
    {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer. On failure the result can be null, so callers check
        // it before use.
        EXPECT_TRUE(rooms.startJoin(table));
        rooms.answer(table, false);
        return manager->controllerForRoom(RoomId::fromTableId(table));
    }

    // Must stay ahead of directory and cameras: members are initialised in order of declaration,
    // and those two take the gateway and the media from it. For the same reason it is destroyed
    // after them.
    testsupport::TestRoomsManager rooms;
    core::rooms::RoomBrowser directory { rooms.gateway };
    core::video::DeviceManager cameras { nullptr, nullptr, nullptr, rooms.media };
    std::unique_ptr<core::video::VideoViewerManager> videos;
    testsupport::RecordingRoomHost host;
    RwmSettings settings;
    std::shared_ptr<RwmSliders> sliders = std::make_shared<RwmSliders>();
    std::shared_ptr<RwmPictures> pictures = std::make_shared<RwmPictures>();
    std::shared_ptr<RwmRoomPictures> roomPictures = std::make_shared<RwmRoomPictures>();
    testsupport::RecordingSoundPlayer::Record sounds;
    std::unique_ptr<ui::rooms::RoomWidgetManager> manager;
};

TEST_F(RoomWidgetManagerTest, DocksEachJoinedRoomAsAPageOfTheRoomStack)
{
    QStackedWidget* stack = manager->stackedWidget();
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->objectName(), "ROOM_STACKED_WIDGET");
    auto* first = join(5001);
    auto* second = join(5002);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(stack->count(), 2);
    EXPECT_EQ(stack->currentWidget(), second->widget());
    EXPECT_FALSE(first->isDetached());

    // The second room came to the front by being joined last. Selecting the first through the
    // rooms manager, not through the widgets, shows that the stack follows the model.
    rooms.manager->selectRoom(RoomId::fromTableId(5001), true);
    EXPECT_EQ(stack->currentWidget(), first->widget());
    EXPECT_EQ(manager->currentRoomController(), first);
}

// A room renamed to a name with controls, line breaks or an override: its window's title shows
// the name as one line without them, the override closed inside it.
TEST_F(RoomWidgetManagerTest, TheDetachedWindowTitleShowsARoomNameWithoutControls)
{
    auto* room = join(5001);
    settings.multiWindow = true;
    // Writing the field announced nothing. This signal makes the manager read the mode again and
    // move the already joined room into a window of its own.
    emit settings.currentUserSpecified();
    ASSERT_TRUE(room->isDetached());
    const auto session = rooms.session(5001);
    ASSERT_TRUE(session && session->info());
    auto rows = testsupport::hostileTexts();
    // Each control character becomes one space, so the pair of carriage return and line feed
    // leaves two spaces between the words, not one.
    rows.append({ "line break", QStringLiteral("Lounge\r\nnext"), QStringLiteral("Lounge  next") });
    for (const testsupport::HostileText& hostile : rows) {
        SCOPED_TRACE(hostile.label);
        // The room stays joined and its window stays open, so the title has to follow the change
        // of name by itself on each row.
        session->info()->setName(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            room->window()->windowTitle(), QStringLiteral("%1"), hostile.visible, true));
    }
}

TEST_F(RoomWidgetManagerTest, MultiWindowModeMovesEveryRoomAndTitlesTheDetachedWindow)
{
    auto* first = join(5001);
    settings.multiWindow = true;
    emit settings.currentUserSpecified();
    ASSERT_TRUE(first->isDetached());
    QWidget* window = first->window();
    ASSERT_TRUE(window && window->isWindow() && window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Room 5001");
    // A page stays in the stack for the detached room.
    EXPECT_EQ(manager->stackedWidget()->count(), 1);

    // A room joined now opens in its own window, titled with the product name until joined.
    ASSERT_TRUE(rooms.startJoin(5002));
    // The controller already exists between the request and the answer, which is why join() is not
    // used here: it would answer at once and skip the state with the provisional title.
    auto* second = manager->controllerForRoom(RoomId::fromTableId(5002));
    ASSERT_TRUE(second && second->isDetached());
    EXPECT_EQ(second->window()->windowTitle(), "Brevont");
    rooms.answer(5002, false);
    EXPECT_EQ(second->window()->windowTitle(), "Room 5002");

    // The same value again changes nothing; off docks both.
    QPointer<QWidget> firstWindow = first->window();
    settings.announceMultiWindow(true);
    EXPECT_EQ(first->window(), firstWindow.data());
    settings.announceMultiWindow(false);
    EXPECT_FALSE(first->isDetached());
    EXPECT_FALSE(second->isDetached());
    // Checked with no event loop turn in between: docking destroys the detached window right away,
    // while the room's page lives on and moves back into the stack.
    EXPECT_TRUE(firstWindow.isNull());
    EXPECT_EQ(first->widget()->window(), manager->stackedWidget()->window());
}

TEST_F(RoomWidgetManagerTest, AnInviteWindowClosedBeforeTheSwitchStaysClosed)
{
    const auto visibleInviteWindows = [] {
        int count = 0;
        // Counts across all top-level widgets rather than following one pointer, because a mode
        // switch could create a new invitation window that the old pointer would not see.
        for (QWidget* top : QApplication::topLevelWidgets())
            count += qobject_cast<ui::rooms::RoomInviteWidget*>(top) && top->isVisible() ? 1 : 0;
        return count;
    };
    manager->stackedWidget()->resize(800, 600);
    manager->stackedWidget()->show();
    auto* controller = join(5001);
    ASSERT_TRUE(controller);
    auto* invite = controller->findChild<ui::rooms::RoomInviteWidgetController*>();
    ASSERT_TRUE(invite);
    invite->show();
    QPointer<QWidget> window = invite->window();
    ASSERT_TRUE(window && window->isVisible());
    window->close();
    // Carries out a deletion the close may have left for later, so the switch below starts with
    // the old window truly gone and not just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(visibleInviteWindows(), 0);

    settings.announceMultiWindow(true);
    ASSERT_TRUE(controller->isDetached());
    // Gives anything queued by the switch its chance to run. Without this turn a window reopened
    // by a posted event would appear after the count and go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleInviteWindows(), 0);
    settings.announceMultiWindow(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleInviteWindows(), 0);
}

// Without a window manager a window given no place opens at the screen's corner: the invitation
// window opens over the room instead, in the main window or in a room window of its own.
TEST_F(RoomWidgetManagerTest, TheInviteWindowOpensCentredOnTheWindowThatHoldsTheRoom)
{
    // Declared first so that it is in place before any window is shown and lasts until the test
    // ends.
    testsupport::DesktopScreenArea desktop;
    QWidget* mainWindow = manager->stackedWidget()->window();
    mainWindow->setGeometry(100, 80, 1000, 700);
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    for (const bool detached : { false, true }) {
        SCOPED_TRACE(detached ? "own window" : "main window");
        settings.multiWindow = detached;
        emit settings.currentUserSpecified();
        // Each pass joins a room of its own. The mode is set before the join, so 5001 opens docked
        // in the main window and 5002 opens directly in its own window.
        auto* controller = join(detached ? 5002 : 5001);
        ASSERT_TRUE(controller);
        ASSERT_EQ(controller->isDetached(), detached);
        QWidget* roomWindow = detached ? controller->window() : mainWindow;
        if (detached) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(roomWindow));
            // Moves the room window away from where it opened, so that its centre differs from the
            // main window's and centring on the wrong window would fail. The move may take effect
            // later, hence the waiting comparison before the invitation is opened.
            roomWindow->move(700, 300);
            QTRY_COMPARE(roomWindow->frameGeometry().topLeft(), QPoint(700, 300));
        }
        auto* invite = controller->findChild<ui::rooms::RoomInviteWidgetController*>();
        ASSERT_TRUE(invite);
        invite->show();
        ASSERT_TRUE(invite->window());
        EXPECT_EQ(invite->window()->frameGeometry().center(), roomWindow->frameGeometry().center());
        invite->closeWindow();
    }
}

// The room windows of multi-window mode on a bare X server: their stand-in title bar moves, raises
// and closes them, and a room opened again keeps its size.
class RoomWindowsOnBareDisplay : public RoomWidgetManagerTest
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so an ordinary run without an X
        // display reports these tests as skipped. They depend on real exposure, stacking and
        // window positions.
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by RoomWindowsBareDisplay.UnderXvfb)";
        settings.multiWindow = true;
        emit settings.currentUserSpecified();
    }

    // Gives null when the window has no such bar. onBar() uses the result unchecked, so a test
    // asserts the bar before asking for a point on it.
    static QWidget* bar(QWidget* window) { return window->findChild<diduda::StandInTitleBar*>(); }
    // A point of the bar's title, in the window's coordinates.
    static QPoint onBar(QWidget* window, int x) { return QPoint(x, bar(window)->height() / 2); }
};

TEST(RoomWindowsBareDisplay, UnderXvfb)
{
    // The pattern names the fixture RoomWindowsOnBareDisplay, which does not match this test's own
    // suite, RoomWindowsBareDisplay. The run under Xvfb therefore does not start yet another one.
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("RoomWindowsOnBareDisplay.*"), 4, 90,
        QStringLiteral("the room windows without a window manager") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(RoomWindowsOnBareDisplay, TheBarMovesAndRaisesTheWindowAndItsCloseLeavesTheRoom)
{
    auto* first = join(5001);
    auto* second = join(5002);
    ASSERT_TRUE(first && second);
    QPointer<QWidget> window = first->window();
    QWidget* other = second->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other));
    ASSERT_TRUE(bar(window) && bar(window)->isVisible());
    EXPECT_EQ(bar(window)->geometry().topLeft(), QPoint(0, 0));
    auto* title = window->findChild<QLabel*>(QStringLiteral("StandInTitleBar_Title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Room 5001");

    // The cascade puts the second window over the first; a press on the first one's bar brings it up.
    other->move(window->pos() + QPoint(60, 60));
    // Positions on a real display arrive through events, so both the move and the stacking are
    // awaited instead of compared at once.
    QTRY_COMPARE(other->pos(), window->pos() + QPoint(60, 60));
    // A point covered by both windows. With width w and bar height h it is (w - 100, h / 2 + 60)
    // in the first window, and since the second lies 60 further right and down, (w - 160, h / 2)
    // in the second. Whichever window is on top is the one found there.
    const QPoint overlap = window->mapToGlobal(onBar(window, window->width() - 100)) + QPoint(0, 60);
    QTRY_COMPARE(
        QApplication::widgetAt(overlap) ? QApplication::widgetAt(overlap)->window() : nullptr, other);
    const QPoint start = window->pos();
    // Taken a third of the way along the bar, well away from its right part. The same offset
    // serves for the press, the drag and the release.
    const QPoint grip = onBar(window, window->width() / 3);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, grip);
    QTRY_COMPARE(
        QApplication::widgetAt(overlap) ? QApplication::widgetAt(overlap)->window() : nullptr, window.data());

    // The pointer carries it; the button goes up where the pointer stopped, over the moved bar.
    QTest::mouseMove(window->windowHandle(), grip + QPoint(-40, 30));
    QTRY_COMPARE(window->pos(), start + QPoint(-40, 30));
    // The point is grip again, not grip plus the distance moved, because the coordinates belong to
    // the window. The window has followed by (-40, 30), so the resting pointer is still over the
    // same spot of the bar.
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, grip);
    // A move after the release must not carry the window further: had the drag not ended, it would
    // shift by 20.
    QTest::mouseMove(window->windowHandle(), grip + QPoint(20, 0));
    EXPECT_EQ(window->pos(), start + QPoint(-40, 30));

    // Its close button closes the window, which leaves the room.
    auto* close = window->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
    ASSERT_TRUE(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    // The click itself does not leave the room. The window's close does so on a later turn of the
    // event loop, so the call is awaited.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rooms.gateway->calls.contains(QStringLiteral("groupRemove")); }));
    EXPECT_EQ(manager->controllerForRoom(RoomId::fromTableId(5001)), nullptr);
}

TEST_F(RoomWindowsOnBareDisplay, ARoomOpenedAgainKeepsItsWindowsSize)
{
    auto* controller = join(5001);
    ASSERT_TRUE(controller);
    QPointer<QWidget> window = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(bar(window) && bar(window)->isVisible());
    // The size of the whole window with the bar in it. If the bar's height were saved with the
    // content and then added again, the reopened window would be taller by one bar and the last
    // comparison would fail.
    const QSize size = window->size();
    // The user puts it elsewhere: a place of theirs to save, the bar's height not with it.
    window->move(window->pos() + QPoint(120, 80));
    window->close();
    // Leaving happens on a later turn after close(). Joining 5001 again before the old controller
    // is gone would not test a fresh window, so this wait and the deferred deletions come first.
    QTRY_VERIFY(manager->controllerForRoom(RoomId::fromTableId(5001)) == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    ASSERT_FALSE(settings.roomGeometry.isEmpty());

    controller = join(5001);
    ASSERT_TRUE(controller);
    window = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->size(), size);
}

TEST_F(RoomWindowsOnBareDisplay, AWindowAsTallAsTheScreenTakesTheBarFromItsContent)
{
    // A short screen: the room window's default size fills its height.
    const QRect area(0, 0, 1280, 700);
    // Two separate overrides hold the screen's area, so both are set to the same rectangle before
    // the join that creates and places the window.
    diduda::WindowGeometryController::overrideScreenArea(area);
    diduda::base::overrideAvailableArea(area);
    auto* controller = join(5001);
    QPointer<QWidget> window = controller ? controller->window() : nullptr;
    // Up to the two resets below nothing may leave the function early, since the overrides are
    // global and would stay in force for later tests. Hence EXPECT and an if here, with the first
    // ASSERT coming only after the areas are restored.
    if (window)
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    diduda::WindowGeometryController::overrideScreenArea(std::nullopt);
    diduda::base::overrideAvailableArea(std::nullopt);
    ASSERT_TRUE(window);
    ASSERT_TRUE(bar(window) && bar(window)->isVisible());
    EXPECT_EQ(window->height(), area.height());
    // QRect::bottom() is top plus height minus one, so for this area the last allowed row is 699.
    EXPECT_LE(window->geometry().bottom(), area.bottom());
    EXPECT_TRUE(area.contains(window->geometry()));
}

TEST_F(RoomWindowsOnBareDisplay, AnInviteWindowClosedByItsBarStaysClosedThroughTheSwitches)
{
    const auto visibleInviteWindows = [] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += qobject_cast<ui::rooms::RoomInviteWidget*>(top) && top->isVisible() ? 1 : 0;
        return count;
    };
    auto* controller = join(5001);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    auto* invite = controller->findChild<ui::rooms::RoomInviteWidgetController*>();
    ASSERT_TRUE(invite);
    invite->show();
    QPointer<QWidget> window = invite->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* close = window->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
    ASSERT_TRUE(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    // Closing may either hide the window or delete it, and both count as closed. The null check
    // comes first because the guarded pointer cannot be followed once the window is deleted.
    QTRY_VERIFY(window.isNull() || !window->isVisible());

    // SetUp left multi-window mode on, so starting with false makes every step a real change. The
    // room is docked and detached twice, which also catches a window that comes back only on a
    // second round.
    for (bool multiWindow : { false, true, false, true }) {
        SCOPED_TRACE(multiWindow ? "multi-window" : "single window");
        settings.announceMultiWindow(multiWindow);
        ASSERT_EQ(controller->isDetached(), multiWindow);
        if (multiWindow)
            ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleInviteWindows(), 0);
    }
}

// The leaving button sits inside the page that leaving removes. Were the page deleted during the
// click, the button would be destroyed while its own mouse handling is still on the call stack.
TEST_F(RoomWidgetManagerTest, LeavingFromAnOverlayDeletesTheWindowOnlyAfterTheClick)
{
    // Every button that leaves the room from an overlay: "Close Room" after a ban, "Cancel" at the
    // password prompt, "Exit Room" (decline) where a webcam is required.
    struct Case
    {
        const char* button;
        std::function<void(ui::rooms::RoomWidgetController*)> overlay;
    };
    const Case cases[] = {
        { "Close Room",
            [this](ui::rooms::RoomWidgetController*) {
                emit rooms.session(5001)->youWereBanned(QStringLiteral("alice"));
            } },
        { "Cancel",
            [](ui::rooms::RoomWidgetController* c) {
                c->roomWidget()->showPasswordRequiredOverlay(
                    ui::rooms::RoomWidget::Ready, QString(), QColor(), QString());
            } },
        { "Exit Room",
            [](ui::rooms::RoomWidgetController* c) { c->roomWidget()->showWebcamRequiredOverlay(); } },
    };
    manager->stackedWidget()->resize(800, 600);
    manager->stackedWidget()->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Calls left from the previous row, which also left the room, would otherwise satisfy the
        // groupRemove check at the end of this one.
        rooms.gateway->calls.clear();
        auto* controller = join(5001);
        ASSERT_TRUE(controller);
        QPointer<ui::rooms::RoomWidgetController> guard(controller);
        QPointer<QWidget> page = controller->widget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(manager->stackedWidget()));
        c.overlay(controller);
        diduda::FlatButton* leave = nullptr;
        // Visibility matters as well as the text, because the page may also hold hidden buttons
        // with the same caption.
        for (auto* button : page->findChildren<diduda::FlatButton*>()) {
            if (button->text() == QLatin1String(c.button) && button->isVisible())
                leave = button;
        }
        ASSERT_TRUE(leave);

        QTest::mouseClick(leave, Qt::LeftButton);
        // Gone from the manager and the stack at once; the objects only after the click has unwound.
        EXPECT_EQ(manager->controllerForRoom(RoomId::fromTableId(5001)), nullptr);
        EXPECT_EQ(manager->stackedWidget()->count(), 0);
        EXPECT_FALSE(guard.isNull());
        // Stands for the event loop's next turn: sending the deferred deletions by hand makes the
        // moment of destruction exact, so the objects can be checked as alive before it and gone
        // after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
        EXPECT_TRUE(page.isNull());
        EXPECT_TRUE(rooms.gateway->calls.contains(QStringLiteral("groupRemove")));
    }
}

TEST_F(RoomWidgetManagerTest, ClosingTheDetachedWindowLeavesTheRoomOnTheNextTurn)
{
    settings.multiWindow = true;
    emit settings.currentUserSpecified();
    auto* controller = join(5001);
    ASSERT_TRUE(controller && controller->isDetached());
    QPointer<QWidget> window = controller->window();
    window->close();
    // Nothing may be sent from within close() itself, as the window is still handling its close
    // event then. The leave is queued and appears once the wait below runs the event loop.
    EXPECT_FALSE(rooms.gateway->calls.contains(QStringLiteral("groupRemove")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rooms.gateway->calls.contains(QStringLiteral("groupRemove")); }));
    EXPECT_EQ(manager->controllerForRoom(RoomId::fromTableId(5001)), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(RoomWidgetManagerTest, HighlightedWordsFollowTheSwitchesAndKeepOneSliderPerRoom)
{
    struct Case
    {
        const char* name;
        bool slider;
        bool sound;
        int sliders;
        int played;
    };
    const Case cases[] = {
        { "slider only", true, false, 1, 0 },
        { "sound only", false, true, 0, 1 },
        { "both", true, true, 1, 1 },
        { "neither", false, false, 0, 0 },
    };
    join(5001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sliders->shown.clear();
        // Clearing the map empties just the test double. The signal tells the manager that its
        // sliders are gone too, so that each row starts without a slider remembered from the row
        // before.
        emit sliders->allNotificationsRemoved();
        sounds.played.clear();
        sounds.playing.clear();
        settings.wordSlider = c.slider;
        settings.wordSound = c.sound;
        emit rooms.session(5001)->highlightedWordReceived(QStringLiteral("pizza"));
        EXPECT_EQ(sliders->shown.size(), c.sliders);
        EXPECT_EQ(sounds.played.size(), c.played);
        if (c.played && !sounds.played.isEmpty()) {
            EXPECT_EQ(sounds.played.first().sound, 8);
        }
    }
}

TEST_F(RoomWidgetManagerTest, ASecondWordUpdatesTheRoomsSliderAndAWordHoldingPlaceholdersStaysAsTyped)
{
    join(5001);
    join(5002);
    emit rooms.session(5001)->highlightedWordReceived(QStringLiteral("pizza"));
    // The word contains %2 on purpose. Filling in the word and then the room with chained arg()
    // calls would treat it as a placeholder and give "50Room 5001off"; the expected text keeps
    // "50%2off" intact.
    emit rooms.session(5001)->highlightedWordReceived(QStringLiteral("50%2off"));
    ASSERT_EQ(sliders->shown.size(), 1);
    EXPECT_EQ(sliders->shown.first().title, "Room 5001");
    EXPECT_EQ(sliders->shown.first().text, "50%2off was just typed in Room 5001");
    // The room's own picture, clipped to a circle: the middle in its colour, the corner clear.
    EXPECT_EQ(roomPictures->asked.value(0), RoomId::fromTableId(5001));
    EXPECT_EQ(sliderPictureColour(), QColor(Qt::darkCyan));
    const QImage picture = sliders->shown.first().picture.toImage();
    ASSERT_FALSE(picture.isNull());
    // A square picture would have an opaque corner, as the source pixmap is filled completely.
    // Zero alpha there shows that the circle was cut out.
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);

    emit rooms.session(5002)->highlightedWordReceived(QStringLiteral("pizza"));
    EXPECT_EQ(sliders->shown.size(), 2);

    // A click selects the room and takes the slider down.
    const int first = sliders->shown.firstKey();
    emit sliders->notificationActivated(first, true);
    EXPECT_EQ(rooms.manager->selectedRoomId(), RoomId::fromTableId(5001));
    EXPECT_FALSE(sliders->shown.contains(first));
}

// A sender whose nickname holds a direction override and right-to-left letters: the override goes
// and the name is isolated on its own, so its letters cannot turn "mentioned you in" round.
TEST_F(RoomWidgetManagerTest, AMentionTitleIsolatesTheSendersName)
{
    join(5001);
    emit rooms.gateway->roomMentionRecieved(RoomId::fromTableId(5001), std::nullopt, 42,
        QString::fromUtf16(u"evil\u202E\u05e9bob"), QStringLiteral("hi"), 779);
    ASSERT_EQ(sliders->shown.size(), 1);
    // U+202E is dropped, the Hebrew letter stays, and U+2068 with U+2069 enclose the name alone. A
    // plain name such as "alice" is shown without these marks, as the next test expects.
    EXPECT_EQ(sliders->shown.first().title,
        QString::fromUtf16(u"\u2068evil\u05e9bob\u2069 mentioned you in Room 5001"));
}

TEST_F(RoomWidgetManagerTest, AMentionShowsASliderWhoseClickJoinsTheRoomAgainAndGoesToTheMessage)
{
    join(5001);
    emit rooms.gateway->roomMentionRecieved(RoomId::fromTableId(5001), std::nullopt, 42,
        QStringLiteral("alice"), QStringLiteral("@carol hi"), 777);
    ASSERT_EQ(sliders->shown.size(), 1);
    EXPECT_EQ(sliders->shown.first().title, "alice mentioned you in Room 5001");
    EXPECT_EQ(sliders->shown.first().text, "@carol hi");

    // After the room was left a click joins it again.
    rooms.session(5001)->close();
    // Counted before the click because the first join has already made requests. Only a rise above
    // this number proves a new one.
    const int joinsBefore = rooms.joinRequests();
    emit sliders->notificationActivated(sliders->shown.firstKey(), true);
    EXPECT_TRUE(sliders->shown.isEmpty());
    ASSERT_TRUE(rooms.session(5001));
    // The slider and the session change within the signal, but the request may go out on a later
    // turn, so it is given up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rooms.joinRequests() > joinsBefore; }, 2000));
    EXPECT_TRUE(manager->controllerForRoom(RoomId::fromTableId(5001)));

    // A mention without a room shows nothing.
    emit rooms.gateway->roomMentionRecieved(
        std::nullopt, QStringLiteral("tok"), 42, QStringLiteral("alice"), QStringLiteral("hi"), 778);
    EXPECT_TRUE(sliders->shown.isEmpty());
}

TEST_F(RoomWidgetManagerTest, AMentionWaitsForTheSendersPictureButNotForever)
{
    join(5001);
    // An up-to-date picture: the slider at once.
    pictures->color = Qt::blue;
    mention(777);
    EXPECT_EQ(sliderPictureColour(), QColor(Qt::blue));

    // A picture being fetched: the slider waits for it, whatever other users' pictures do.
    sliders->shown.clear();
    pictures->color = Qt::gray;
    pictures->updating = true;
    mention(778);
    // User 99 is not the sender. Neither a finished nor a failed fetch for someone else may
    // release the waiting mention.
    emit pictures->profilePictureChanged(99);
    emit pictures->profilePictureUpdateAborted(99);
    EXPECT_TRUE(sliders->shown.isEmpty());
    pictures->color = Qt::green;
    // The new state is set before the signal, because the manager asks for the picture again when
    // told of the change. The slider must then carry green and not the grey it was given at first.
    pictures->updating = false;
    emit pictures->profilePictureChanged(42);
    EXPECT_EQ(sliderPictureColour(), QColor(Qt::green));
    emit pictures->profilePictureChanged(42);
    EXPECT_EQ(sliders->shown.size(), 1) << "one slider per mention";

    // A failed fetch: the slider with the picture it had.
    sliders->shown.clear();
    pictures->color = Qt::gray;
    pictures->updating = true;
    mention(779);
    // Red is a trap: a manager that asked again after the failed fetch would show it. The expected
    // grey is the picture handed out when the mention arrived.
    pictures->color = Qt::red;
    emit pictures->profilePictureUpdateAborted(42);
    EXPECT_EQ(sliderPictureColour(), QColor(Qt::gray));

    // Neither: the slider after three seconds, with the placeholder, and once.
    sliders->shown.clear();
    // The updating flag is still true from the case before, so this mention waits as well, but now
    // no picture signal comes to end the wait.
    pictures->color = Qt::gray;
    QElapsedTimer sinceMention;
    mention(780);
    sinceMention.start();
    EXPECT_TRUE(sliders->shown.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sliders->shown.isEmpty(); }, 15000));
    // Coarse timers may come up to 5% early.
    EXPECT_GE(sinceMention.elapsed(), 2850) << "not before three seconds";
    EXPECT_EQ(sliderPictureColour(), QColor(Qt::gray));
    // A picture that arrives after the timeout comes too late for this mention and must not add a
    // second slider.
    emit pictures->profilePictureChanged(42);
    EXPECT_EQ(sliders->shown.size(), 1);
}

// The buttons of a detached single viewer: each upgrade button opens its own offer, the settings
// button the video and audio page.
TEST_F(RoomWidgetManagerTest, TheDetachedViewersButtonsReachTheirOwnPages)
{
    testsupport::PublishingVideo video { rooms.gateway, 10 };
    core::Core::Services coreServices;
    coreServices.roomVideoRepository = video.repository;
    // Publishes a core with a video repository for the length of this test. It is set up before
    // the second manager, which is built while that repository is available.
    testsupport::PublishedCore published(std::move(coreServices));
    ui::rooms::RoomWidgetManagerServices services;
    services.rooms = rooms.manager.get();
    services.settings = &settings;
    services.mainWindow = [] { return nullptr; };
    // A manager of its own beside the fixture's, sharing its rooms, settings and sliders. It
    // reports to the same host, so the pages opened below are recorded there.
    ui::rooms::RoomWidgetManager withVideos(nullptr, sliders, nullptr, services);
    withVideos.setMainInteractor(&host);
    auto* detached = withVideos.findChild<ui::video::DetachedSingleViewersManager*>();
    ASSERT_NE(detached, nullptr);

    // The signals are emitted on the viewers' manager directly, without opening a viewer. What is
    // tested is the way from there to the host.
    emit detached->upgradeButtonOnBlurredVideoClicked();
    emit detached->upgradeButtonOnPlaceholderWidgetClicked();
    emit detached->myBroadcastSettingsButtonClicked();
    // The list keeps the order of the calls, so it also shows that the two upgrade buttons are not
    // swapped.
    EXPECT_EQ(host.upgradePages, QStringList({ QStringLiteral("blurred video"), QStringLiteral("video") }));
    EXPECT_EQ(host.settingsPages, QList<int> { 4 });
}

// One camera failure: how to bring it about and the text the user should then read. The name
// becomes part of the test's name, so it must hold letters and digits only, as GoogleTest
// requires.
struct CameraProblemRow
{
    const char* name;
    // Brings the engine's cameras to the state the row is about and asks for the own video.
    std::function<void(core::video::VideoViewerManager&, testsupport::RecordingMediaGateway&)> act;
    const char* text;
};

class RoomWidgetManagerCameraProblems : public RoomWidgetManagerTest,
                                        public ::testing::WithParamInterface<CameraProblemRow>
{
protected:
    // Searches every layered widget of the application and passes over boxes already answered,
    // which can linger until they are deleted. Null means that no open box was found.
    ui::zez::ConfirmationMessageBox* openBox() const
    {
        for (ui::zez::LayeredWidget* layer : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(layer);
            if (box && !box->isFinished())
                return box;
        }
        return nullptr;
    }
};

// The user asks for his video and the camera is missing or refused: a box over the room stack says
// so, and its "Video Settings" opens the video and audio page.
TEST_P(RoomWidgetManagerCameraProblems, ABoxOffersTheVideoSettings)
{
    manager->stackedWidget()->resize(800, 600);
    manager->stackedWidget()->show();
    // Cancel has to come first. The host's list of opened pages grows over both passes, so it can
    // be expected empty after the refusal and then holds a single 4 after the acceptance.
    for (bool accept : { false, true }) {
        SCOPED_TRACE(accept);
        GetParam().act(*videos, *rooms.media);
        ui::zez::ConfirmationMessageBox* box = openBox();
        ASSERT_NE(box, nullptr) << "the user is told";
        EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().text));
        QPointer<ui::zez::ConfirmationMessageBox> guarded(box);
        auto* button = box->findChild<diduda::FlatButton*>(
            accept ? "ConfirmationMessageBox_AcceptButton" : "ConfirmationMessageBox_RejectButton");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), accept ? QStringLiteral("Video Settings") : QStringLiteral("Cancel"));
        QTest::mouseClick(button, Qt::LeftButton);
        // The answered box is deleted a little later. Waiting for that also lets the host's call
        // arrive before the pages are compared.
        QTRY_VERIFY(guarded.isNull());
        EXPECT_EQ(host.settingsPages, accept ? QList<int> { 4 } : QList<int> {});
        // Ends the failed attempt, so that the second pass asks for the video from the starting
        // state and gets a box of its own.
        videos->resetPublishing();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RoomWidgetManagerCameraProblems,
    ::testing::Values(
        CameraProblemRow { "NoCamera",
            [](core::video::VideoViewerManager& videos, testsupport::RecordingMediaGateway&) {
                // No device list was announced before this call, so the request fails for want of
                // a camera without any answer from the media side.
                videos.startPublishing(RoomId::fromGroupId(6001));
            },
            "No webcam detected. Please connect your webcam or check that you have the correct webcam "
            "selected in settings." },
        CameraProblemRow { "CameraRefused",
            [](core::video::VideoViewerManager& videos, testsupport::RecordingMediaGateway& media) {
                // The order makes the difference from the first row: a camera is known, the video
                // is asked for, and only then does the engine report that the device could not be
                // selected. That leads to the other text.
                emit media.videoDeviceListReceived({ { 0, QStringLiteral("Sim Camera A") } });
                videos.startPublishing(RoomId::fromGroupId(6001));
                emit media.selectVideoDeviceFailed();
            },
            "We couldn't start your video. Please connect your webcam or check that you have the correct "
            "webcam selected in settings." }),
    [](const ::testing::TestParamInfo<CameraProblemRow>& info) { return std::string(info.param.name); });

using RoomWidgetManagerShots = RoomWidgetManagerTest;

TEST_F(RoomWidgetManagerShots, MentionSlider)
{
    join(5001);
    // This QColor constructor ignores alpha and makes the colour opaque, so the six-digit value
    // does not give a transparent picture.
    pictures->color = QColor(0x7e57c2);
    mention(777);
    ASSERT_EQ(sliders->shown.size(), 1);
    const RwmSliders::Shown& shown = sliders->shown.first();
    // Feeds a real slider card with exactly what the manager passed to the test double, so the
    // shot shows the manager's title, text and round picture as the user would see them.
    ui::sliders::CustomSliderWidget card(shown.title, shown.text, shown.picture, QPixmap());
    card.show();
    QTest::qWait(5);
    EXPECT_EQ(card.size(), QSize(382, 70));
    testsupport::saveShot(&card, QStringLiteral("mention_slider"));
}

} // namespace
