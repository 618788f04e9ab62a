// What the real pointer does on a display, at scale one and two: the video overlay's tool tips and
// the badge card go when the pointer leaves, and the system menu's sub-menus open on hover alone.

#include "core/Core.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "diduda/BaseButton.h"
#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"
#include "support/ShellServices.h"
#include "support/TestRoomsManager.h"
#include "tests/support/XvfbRerun.h"
#include "ui/system_menu/SystemMenuWin.h"
#include "ui/video/CommonRoomVideoSlotWidget.h"
#include "ui/video/CommonVideoOverlayWidget.h"
#include "ui/video/OverlayToolTips.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/UsernameWidget.h"
#include "ui/widgets/UsernameWidgetWatcher.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using core::video::RoomVideoViewerSlot;
using ui::video::CommonRoomVideoSlotWidget;
using ui::video::CommonVideoOverlayWidget;

// A window on the screen that shows `text`, as a tool tip shows it (own or the toolkit's).
QWidget* shownWindowWithText(const QString& text)
{
    // Looks in three places: the window itself, since the toolkit's tip is a label with no parent
    // label, then its PlainText children, then its QLabel children. The text has to match in full.
    // Null means that no visible window shows it, which the tests wait for as the sign that a tip
    // has gone.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        // findChildren() leaves out the window it is called on, so a window that is itself the
        // label needs this check.
        if (auto* label = qobject_cast<QLabel*>(window); label && label->text() == text)
            return window;
        for (const auto* plain : window->findChildren<diduda::PlainText*>())
            if (plain->isVisible() && plain->text() == text)
                return window;
        for (const auto* label : window->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                return window;
    }
    return nullptr;
}

// The real pointer, moved the way the user moves it: in steps from where it is, each one seen.
void pointerTo(const QWidget* widget, QPoint local)
{
    const QPoint from = QCursor::pos();
    const QPoint to = widget->mapToGlobal(local);
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        // Each point is worked out from the fixed start, so rounding does not add up, and the last
        // step lands exactly on the target. For a distance of 100 the first step is 100 × 1 / 8 =
        // 12.5, rounded to 13, and the eighth is 100.
        const QPoint at = from + (to - from) * step / steps;
        QCursor::setPos(at);
        (void)QTest::qWaitFor([&] { return QCursor::pos() == at; }, 1000);
        // Handles the move before the next one is made, so that widgets on the way get their enter
        // and leave events.
        QCoreApplication::processEvents();
    }
}

// The real pointer put elsewhere at once, as xdotool or a quick flick does: no point between is seen.
void jumpTo(const QWidget* widget, QPoint local)
{
    // The event loop is not run explicitly here as in pointerTo(); the wait that follows in the
    // caller delivers the move.
    const QPoint to = widget->mapToGlobal(local);
    QCursor::setPos(to);
    (void)QTest::qWaitFor([&] { return QCursor::pos() == to; }, 1000);
}

// Base of the tests that move the real pointer, which are skipped when there is no X display. The
// names of fixtures built on it have to end in HoverOnDisplay, because the runs under Xvfb at the
// end choose their tests by that name.
class PointerHoverOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by PointerHover.UnderXvfb*)";
        // Start from a place no test window covers.
        QCursor::setPos(QPoint(5, 5));
    }
};

// A point of the tile that no overlay button covers.
QPoint freeSpotOf(const CommonRoomVideoSlotWidget* tile)
{
    // Needs an open overlay, as overlay() is used without a check.
    const QList<diduda::BaseButton*> buttons = tile->overlay()->findChildren<diduda::BaseButton*>();
    // Tries a grid of points 8 apart, from the bottom row up and from left to right. For a tile of
    // 376 × 240 that is y from 232 down to 16 and x from 8 to 360, so the point found is never on
    // the tile's edge.
    for (int y = tile->height() - 8; y > 8; y -= 8)
        for (int x = 8; x < tile->width() - 8; x += 8) {
            // Compared in screen coordinates, as a button may sit at any depth inside the overlay
            // and its own position would be relative to its parent.
            const QPoint global = tile->mapToGlobal(QPoint(x, y));
            bool free = true;
            for (const auto* button : buttons)
                free = free
                    && !(button->isVisible()
                        && QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(global));
            if (free)
                return QPoint(x, y);
        }
    // Records the failure and goes on with the point (0, 0), since a function that returns a value
    // cannot use ASSERT.
    ADD_FAILURE() << "buttons cover the whole tile";
    return {};
}

constexpr int hoverRoomTable = 5101;
// Given both to the member in the room's list and to the viewer in the slot, so that the tile's
// viewer refers to someone who is in the room.
constexpr int hoverMember = 2102;

// Joins a room and puts one publishing member in it before the test body runs, so that a tile can
// be shown for him. The join has to be started and answered before the member list is handed to
// its session.
class VideoTileHoverOnDisplay : public PointerHoverOnDisplay
{
protected:
    void SetUp() override
    {
        PointerHoverOnDisplay::SetUp();
        // GTEST_SKIP returns from the base SetUp() alone, so without this check the rest would run
        // on a machine with no display.
        if (IsSkipped())
            return;
        ASSERT_TRUE(rooms.startJoin(hoverRoomTable));
        rooms.answer(hoverRoomTable, true);
        brevont::domain::MemberData bob;
        bob.uid = hoverMember;
        bob.nickname = QStringLiteral("bob");
        bob.isPublishing = true;
        brevont::domain::RoomId room = brevont::domain::RoomId::fromTableId(hoverRoomTable);
        // The group id is 6101 here, different from the table id 5101.
        room.setGroupId(hoverRoomTable + 1000);
        rooms.session(hoverRoomTable)->onMemberListReceived({ room, { bob }, true });
    }

    // A window with bob's tile, every tipped button on its overlay, made active: the toolkit shows
    // tips only in the active window, as the user's window is once clicked.
    CommonRoomVideoSlotWidget* showTile(QWidget& window)
    {
        window.setGeometry(60, 60, 420, 300);
        const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(0);
        slot->setViewer(
            std::make_shared<core::video::Viewer>(core::rooms::Id::fromTableId(hoverRoomTable), hoverMember));
        auto* tile = new CommonRoomVideoSlotWidget(
            slot, 1,
            [] {
                CommonVideoOverlayWidget::Options options;
                options.showRestrict = options.showBounce = options.showSendMessage = options.showGift = true;
                options.showNext = options.showDetach = options.showExpand = true;
                options.userName = QStringLiteral("bob");
                return static_cast<QWidget*>(new CommonVideoOverlayWidget(options));
            },
            &window);
        // Leaves a strip of the window free to the right of x 386 and below y 250, where the tests
        // put the pointer to be out of the tile but still in the window.
        tile->setGeometry(10, 10, 376, 240);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            ADD_FAILURE() << "the window was not shown";
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            ADD_FAILURE() << "the window did not become active";
        return tile;
    }

    // The tipped buttons of the tile's overlay, shown by the pointer resting on the tile.
    QList<diduda::BaseButton*> tippedButtons(CommonRoomVideoSlotWidget* tile)
    {
        // The overlay opens on hover, so its buttons can be listed only after the pointer has come
        // to the tile. They belong to that overlay: callers keep tips and positions, not the
        // pointers, once the pointer moves away.
        pointerTo(tile, tile->rect().center());
        if (!QTest::qWaitFor([&] { return tile->overlay() && tile->overlay()->isVisible(); }, 5000))
            ADD_FAILURE() << "no overlay on hover";
        QList<diduda::BaseButton*> buttons;
        if (tile->overlay())
            for (auto* button : tile->overlay()->findChildren<diduda::BaseButton*>())
                if (button->isVisible() && !button->toolTip().isEmpty())
                    buttons << button;
        return buttons;
    }

    testsupport::TestRoomsManager rooms;
    std::shared_ptr<testsupport::ScriptedAchievementsManager> achievements
        = std::make_shared<testsupport::ScriptedAchievementsManager>();
    // Declared after rooms and achievements, because its initialiser reads both and it has to be
    // destroyed before them.
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        // The deleter does nothing, as the manager stays owned by rooms; a normal shared_ptr would
        // delete it a second time.
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        services.achievementsManager = achievements;
        return services;
    }() };
};

// Every overlay button with a tip: its tip shows while the pointer is on it, and is gone once the
// pointer moves to another part of the tile, out of the tile, or out of the window.
TEST_F(VideoTileHoverOnDisplay, EveryOverlayTipGoesWhenThePointerLeaves)
{
    QWidget window;
    CommonRoomVideoSlotWidget* tile = showTile(window);
    QStringList tips;
    for (const auto* button : tippedButtons(tile))
        tips << button->toolTip();
    // Also guards against an empty list, with which the loops below would check nothing and the
    // test would pass.
    ASSERT_TRUE(tips.contains(QStringLiteral("Restrict User"))) << tips.join(", ").toStdString();

    enum class Away { InTheTile, OutOfTheTile, OutOfTheWindow };
    // Indexed by the value of Away, so the names have to stay in the order of the enum.
    const char* const awayNames[] = { "to another part of the tile", "out of the tile", "out of the window" };
    for (const QString& tip : qAsConst(tips)) {
        for (const Away away : { Away::InTheTile, Away::OutOfTheTile, Away::OutOfTheWindow }) {
            SCOPED_TRACE(tip.toStdString() + ", pointer " + awayNames[int(away)]);
            // The round before may have ended outside the window with the overlay closed, so each
            // round starts by opening it again.
            pointerTo(tile, tile->rect().center());
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return tile->overlay() && tile->overlay()->isVisible(); }, 5000));
            QWidget* button = nullptr;
            // Looked up by its tip in every round, since the overlay may have been made anew and
            // an old button pointer would then dangle.
            for (auto* candidate : tile->overlay()->findChildren<diduda::BaseButton*>())
                if (candidate->isVisible() && candidate->toolTip() == tip)
                    button = candidate;
            ASSERT_NE(button, nullptr);
            pointerTo(button, button->rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindowWithText(tip) != nullptr; }, 5000))
                << "no tip on hover";
            switch (away) {
            case Away::InTheTile:
                pointerTo(tile, freeSpotOf(tile));
                break;
            case Away::OutOfTheTile:
                // In a window of 420 × 300 this is (410, 290), inside the window but past the
                // tile's right and bottom edges.
                pointerTo(&window, QPoint(window.width() - 10, window.height() - 10));
                break;
            case Away::OutOfTheWindow:
                // This is (460, 340), beyond both edges of the window, so the window itself gets a
                // leave event.
                pointerTo(&window, QPoint(window.width() + 40, window.height() + 40));
                break;
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowWithText(tip) == nullptr; }, 3000))
                << "the tip stayed after the pointer left";
        }
    }
}

bool hasInstantTip(const QWidget* button)
{
    const QObjectList& children = button->children();
    // Looks at direct children only. dynamic_cast works here whether or not the class has the
    // Q_OBJECT macro, which qobject_cast would need.
    return std::any_of(children.begin(), children.end(), [](QObject* child) {
        return dynamic_cast<ui::video::OverlayInstantToolTipPainter*>(child) != nullptr;
    });
}

// The pointer put straight onto a button with an instant tip from beside the tile, so that the
// overlay opens under it, then put at once on another part of the tile: the tip goes, as it does
// after a slow move.
TEST_F(VideoTileHoverOnDisplay, ATipGoesWhenThePointerJumpsFromTheButtonItLandedOn)
{
    QWidget window;
    CommonRoomVideoSlotWidget* tile = showTile(window);
    // Holds the centre of each button in the tile's coordinates, as the overlay is closed before
    // each jump and its buttons cannot be asked then.
    QVector<QPair<QString, QPoint>> buttons;
    for (const auto* button : tippedButtons(tile))
        if (hasInstantTip(button))
            buttons.append(
                { button->toolTip(), tile->mapFromGlobal(button->mapToGlobal(button->rect().center())) });
    ASSERT_FALSE(buttons.isEmpty());
    // Found now, while the overlay is open, because freeSpotOf() reads the overlay's buttons.
    const QPoint freeSpot = freeSpotOf(tile);
    // From the window beside the tile, and from outside the window.
    const QPoint starts[] = { QPoint(window.width() - 10, window.height() - 10),
        QPoint(window.width() + 40, window.height() / 2) };
    for (const auto& [tip, at] : qAsConst(buttons))
        for (const QPoint& start : starts) {
            SCOPED_TRACE(
                tip.toStdString() + (start.x() < window.width() ? " from the window" : " from outside"));
            pointerTo(&window, start);
            // The jump has to land on a tile with no overlay, so that the overlay opens under a
            // resting pointer; with the old one still there, the case would not be tested.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !tile->overlay(); }, 5000)) << "the overlay stayed";
            jumpTo(tile, at);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindowWithText(tip) != nullptr; }, 5000))
                << "no tip on landing";
            // Nothing between the two points is seen, so the tip has to go without the small moves
            // that a slow leave would bring.
            jumpTo(tile, freeSpot);
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowWithText(tip) == nullptr; }, 3000))
                << "the tip stayed after the pointer left its button";
        }
}

// Gives the same assets for every tier, so the tier set on the name does not affect the card.
// There are no adornment images to load, and the friendly name "Royalty" is the first word of the
// card text that the test looks for.
class BadgeRepository : public brevont::domain::BigSpenderAssetsRepository
{
public:
    bool isLoaded() const override { return true; }
    std::optional<QString> leftAdornmentImageUrl(brevont::domain::BigSpenderTier) const override
    {
        return std::nullopt;
    }
    std::optional<QString> rightAdornmentImageUrl(brevont::domain::BigSpenderTier) const override
    {
        return std::nullopt;
    }
    std::optional<brevont::domain::BigSpenderAssets> assets(brevont::domain::BigSpenderTier) const override
    {
        brevont::domain::BigSpenderAssets assets;
        assets.backgroundColors = QStringList { "#7F00FF", "#E100FF" };
        assets.frameColors = QStringList { "#FFD86F" };
        assets.friendlyName = QStringLiteral("Royalty");
        return assets;
    }
};

class BadgeCardHoverOnDisplay : public PointerHoverOnDisplay
{
protected:
    std::shared_ptr<BadgeRepository> repository = std::make_shared<BadgeRepository>();
    // Its initialiser reads repository, so it has to be declared after it.
    testsupport::ShellServices services { [this](core::Core::Services& s) {
        s.bigSpenderAssetsRepository = repository;
    } };
};

// The card opens on a second of hover and goes once the pointer leaves the name, whether it goes to
// rows below, to the side, or onto another window beside this one.
TEST_F(BadgeCardHoverOnDisplay, TheCardGoesWhenThePointerLeavesTheBadge)
{
    QWidget window;
    window.setGeometry(60, 60, 360, 300);
    ui::widgets::UsernameWidget* name = ui::widgets::createUsernameWidget(&window);
    name->setUsername(QStringLiteral("alice"));
    name->setBigSpenderTier(brevont::domain::BigSpenderTier(3));
    name->setGeometry(40, 20, 120, 24);
    // Contact rows under the name.
    for (int row = 0; row < 4; ++row) {
        auto* contact = new QLabel(QStringLiteral("contact %1").arg(row), &window);
        // The four rows start at y 60, 100, 140 and 180 and together cover y 60 to 219, leaving a
        // gap under the name, which ends at y 44.
        contact->setGeometry(0, 60 + row * 40, 360, 40);
    }
    QWidget other;
    // The first window ends at x 420 on the screen and this one starts at 440, so the pointer
    // crosses a gap of 20 before it enters.
    other.setGeometry(440, 60, 200, 300);
    window.show();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const auto* watcher = name->findChild<ui::widgets::UsernameWidgetWatcher*>();
    ASSERT_NE(watcher, nullptr);
    const QString cardText = QStringLiteral("Royalty Badge");

    enum class Away { ToTheRows, ToTheSide, OntoAnotherWindow };
    const char* const awayNames[] = { "to the rows", "to the side", "onto another window" };
    for (const Away away : { Away::ToTheRows, Away::ToTheSide, Away::OntoAnotherWindow }) {
        SCOPED_TRACE(awayNames[int(away)]);
        pointerTo(name, QPoint(name->width() / 3, name->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return watcher->badgePopup() && watcher->badgePopup()->isVisible(); }, 5000))
            << "no card on hover";
        switch (away) {
        case Away::ToTheRows:
            // On its way down from the name the pointer crosses the contact rows and stops just
            // under the last one.
            pointerTo(&window, QPoint(200, 230));
            break;
        case Away::ToTheSide:
            // Level with the name, which ends at x 160, so the pointer leaves it sideways without
            // touching a row.
            pointerTo(&window, QPoint(300, 30));
            break;
        case Away::OntoAnotherWindow:
            pointerTo(&other, other.rect().center());
            break;
        }
        // Waits for the popup to be gone, not just hidden. The next line then looks through the
        // visible windows, in case a card is still shown that the watcher no longer knows of.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher->badgePopup(); }, 3000)) << "the card stayed";
        EXPECT_EQ(shownWindowWithText(cardText), nullptr);
    }
}

class SystemMenuHoverOnDisplay : public PointerHoverOnDisplay
{
protected:
    void SetUp() override
    {
        PointerHoverOnDisplay::SetUp();
        if (IsSkipped())
            return;
        ui::SystemMenuWin::Services menuServices;
        // The menu is given plain pointers to members of the fixture, so these have to outlive it.
        menuServices.settings = &settings;
        menuServices.myUserInfo = &myUserInfo;
        menuServices.mainWindow = [this] { return &mainWindow; };
        systemMenu = std::make_unique<ui::SystemMenuWin>(menuServices);
    }

    void TearDown() override
    {
        // TearDown() also runs after a skipped SetUp(), when no menu was made. Otherwise the menu
        // is hidden here, as a failed assertion may have left it open.
        if (systemMenu)
            systemMenu->menu()->hide();
    }

    testsupport::NullSettingsRepository settings;
    // Comes before myUserInfo, whose initialiser uses it.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    QWidget mainWindow;
    // Declared last, so it is destroyed first, while the settings, the user info and the main
    // window it refers to still exist.
    std::unique_ptr<ui::SystemMenuWin> systemMenu;
};

// Resting the pointer on an entry opens its sub-menu with no click, and moving to the next entry
// swaps the open sub-menu for the next one.
TEST_F(SystemMenuHoverOnDisplay, SubMenusOpenOnHoverAlone)
{
    mainWindow.setGeometry(40, 40, 300, 200);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    QMenu* root = systemMenu->menu();
    // popup() returns at once, unlike exec(), so the test can go on to move the pointer over the
    // open menu.
    root->popup(mainWindow.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root));

    ASSERT_EQ(root->actions().first()->text(), QStringLiteral("App"));
    QMenu* previous = nullptr;
    int opened = 0;
    for (QAction* action : root->actions()) {
        QMenu* sub = action->menu();
        // Separators, plain entries and disabled ones have nothing to open on hover and are passed
        // over.
        if (!sub || !action->isEnabled())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        const QRect entry = root->actionGeometry(action);
        pointerTo(root, entry.center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return sub->isVisible(); }, 3000)) << "not opened by hover";
        // The first entry with a sub-menu has none before it to close; from the second on, the one
        // opened last has to be hidden.
        if (previous) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !previous->isVisible(); }, 3000))
                << "the last sub-menu stayed open";
        }
        previous = sub;
        ++opened;
    }
    // Keeps the test from passing when the loop skipped most entries or found no sub-menu at all.
    EXPECT_GE(opened, 5);
}

TEST(PointerHover, UnderXvfb)
{
    // The filter takes the fixtures whose names end in HoverOnDisplay. It does not match
    // PointerHover itself, so the inner run cannot start another one.
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"), QStringLiteral("*HoverOnDisplay.*"),
        4, 180, QStringLiteral("hover with the real pointer") });
}

TEST(PointerHover, UnderXvfbAtScaleTwo)
{
    // At scale two this screen has 960 × 540 logical units, enough for the badge test's second
    // window, which reaches x 640 and y 360.
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"), QStringLiteral("*HoverOnDisplay.*"), 4,
        180, QStringLiteral("hover with the real pointer at scale two") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

} // namespace
