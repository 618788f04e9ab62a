#include "diduda/WindowPlacement.h"
#include "diduda/DefaultWindowContainer.h"
#include "diduda/WindowGeometryController.h"
#include "diduda/base/WindowManager.h"
#include "support/DesktopScreenArea.h"

#include <QDataStream>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QRect kPlacementDesktop(0, 0, 1920, 1080);

std::unique_ptr<QWidget> shownWindowAt(const QRect& geometry)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(geometry);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

// Neither window's title lies under the other: their corners are a step apart one way or both.
bool titlesBothShow(const QWidget& a, const QWidget& b)
{
    const QPoint step = diduda::windowCascadeStep();
    const QPoint apart = a.frameGeometry().topLeft() - b.frameGeometry().topLeft();
    return qAbs(apart.x()) >= step.x() || qAbs(apart.y()) >= step.y();
}

} // namespace

TEST(WindowPlacement, AnOwnedWindowOpensCentredOnItsOwnerInsideTheScreen)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    const struct
    {
        const char* name;
        QRect owner; // empty: the owner is not shown
    } rows[] = {
        { "owner in the middle", QRect(600, 300, 800, 600) },
        { "owner at the origin", QRect(0, 0, 800, 600) },
        { "owner hidden: the screen's centre", QRect() },
        // Centred on it, the window would reach past the screen's bottom-right corner: it stands
        // in that corner instead.
        { "owner at the corner", QRect(1700, 900, 200, 150) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget owner;
        if (!row.owner.isEmpty()) {
            owner.setGeometry(row.owner);
            owner.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        }
        QWidget window;
        window.resize(404, 487);
        diduda::placeOnOwner(&window, &owner);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(kPlacementDesktop.contains(frame));
        QRect centred(QPoint(), window.size());
        centred.moveCenter(kPlacementDesktop.center());
        if (row.owner.isEmpty()) // no frame to go by: the window's own area is centred
            EXPECT_EQ(window.geometry(), centred);
        else if (row.owner.right() > kPlacementDesktop.right() - 200)
            EXPECT_EQ(frame.bottomRight(), kPlacementDesktop.bottomRight());
        else
            EXPECT_EQ(frame.center(), owner.frameGeometry().center());
    }
}

TEST(WindowPlacement, AWindowOpensOffTheSpotOfAShownOneAndLeavesOthersAlone)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    const QPoint step = diduda::windowCascadeStep();
    const auto first = shownWindowAt(QRect(560, 240, 800, 600));
    const struct
    {
        const char* name;
        QPoint asked;
        QPoint opens;
    } rows[] = {
        { "exactly over it", QPoint(560, 240), QPoint(560, 240) + step },
        { "over its title", QPoint(570, 250), QPoint(570, 250) + step },
        { "a step below it", QPoint(560, 240 + step.y()), QPoint(560, 240 + step.y()) },
        { "elsewhere", QPoint(100, 80), QPoint(100, 80) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget window;
        window.setGeometry(QRect(row.asked, QSize(800, 600)));
        diduda::stepOffOtherWindows(&window);
        EXPECT_EQ(window.pos(), row.opens);
    }
}

// Windows opened one after the other at one spot until the screen is full: every one keeps its
// title in sight and stays on the screen.
TEST(WindowPlacement, WindowsAtOneSpotCascadeUntilTheScreenIsFullAndBeyond)
{
    const QRect area(0, 0, 1280, 800);
    testsupport::DesktopScreenArea desktop(area);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < 24; ++i) {
        auto window = std::make_unique<QWidget>();
        window->setGeometry(QRect(QPoint(300, 200), QSize(700, 500)));
        diduda::stepOffOtherWindows(window.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(area.contains(window->frameGeometry())) << i;
        for (const auto& earlier : windows)
            EXPECT_TRUE(titlesBothShow(*window, *earlier)) << i;
        windows.push_back(std::move(window));
    }
}

// Conversation windows, and rooms, share one saved place: the second one opens off the first.
TEST(WindowPlacement, WindowsRestoredFromOneSavedPlaceDoNotOpenOverEachOther)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    QWidget source;
    source.setGeometry(160, 240, 800, 600);
    const QByteArray saved = source.saveGeometry();
    const diduda::WindowGeometryController::Defaults defaults { QSize(200, 150),
        QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(800, 600) };
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < 3; ++i) {
        auto window = std::make_unique<QWidget>();
        auto* geometry = new diduda::WindowGeometryController(
            window.get(), defaults, diduda::WindowGeometryController::Cascade, {});
        geometry->restoreGeometry(saved);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        windows.push_back(std::move(window));
    }
    // The first keeps the place the user chose.
    EXPECT_EQ(windows[0]->geometry(), QRect(160, 240, 800, 600));
    EXPECT_TRUE(titlesBothShow(*windows[1], *windows[0]));
    EXPECT_TRUE(titlesBothShow(*windows[2], *windows[0]));
    EXPECT_TRUE(titlesBothShow(*windows[2], *windows[1]));
    // The screen has room for two side by side: the second opens beside the first, not over it.
    EXPECT_FALSE(windows[1]->frameGeometry().intersects(windows[0]->frameGeometry()));
    // And the later ones lie over none of the earlier ones' titles.
    for (int over = 1; over < 3; ++over) {
        for (int under = 0; under < over; ++under) {
            const QRect title(windows[under]->frameGeometry().topLeft(),
                QSize(windows[under]->frameGeometry().width(), diduda::windowCascadeStep().y()));
            EXPECT_FALSE(title.intersects(windows[over]->geometry())) << over << " over " << under;
        }
    }
}

// The window stepped off another one saves the place it was asked to open at, the one the user
// chose, until the user moves it; from then on its own place is saved.
TEST(WindowPlacement, AWindowSteppedAsideKeepsThePlaceTheUserChoseUntilMoved)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    const QRect chosen(560, 240, 800, 600);
    QWidget source;
    source.setGeometry(chosen);
    const QByteArray bytes = source.saveGeometry();
    // The window's own rectangle in the bytes (the toolkit's format: a header, the frame, then it).
    const auto placeOf = [](const QByteArray& saved) {
        QDataStream in(saved);
        in.setVersion(QDataStream::Qt_4_0);
        quint32 magic = 0;
        quint16 major = 0;
        quint16 minor = 0;
        QRect frame;
        QRect normal;
        in >> magic >> major >> minor >> frame >> normal;
        return normal;
    };
    const diduda::WindowGeometryController::Defaults defaults { QSize(200, 150),
        QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(800, 600) };
    const auto first = shownWindowAt(chosen);
    QVector<QByteArray> saved;
    QWidget second;
    auto* geometry = new diduda::WindowGeometryController(&second, defaults,
        diduda::WindowGeometryController::Cascade, [&](const QByteArray& b) { saved << b; });
    geometry->setSaveDelay(20);
    geometry->restoreGeometry(bytes);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    ASSERT_NE(second.pos(), chosen.topLeft()) << "stepped aside";
    QTRY_VERIFY(!saved.isEmpty());
    EXPECT_EQ(placeOf(saved.last()), chosen);

    second.move(second.pos() + QPoint(200, 100));
    QTRY_COMPARE(placeOf(saved.last()), second.geometry());
}

// A window manager's frame counts: the window stepped aside shows exactly a step off the other,
// frame to frame, as the user sees them.
TEST(WindowPlacement, AWindowSteppedAsideShowsExactlyAStepOffFrameToFrame)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    const auto first = shownWindowAt(QRect(560, 240, 800, 600));
    QWidget second;
    second.setGeometry(560, 240, 800, 600);
    diduda::stepOffOtherWindows(&second);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_EQ(
        second.frameGeometry().topLeft() - first->frameGeometry().topLeft(), diduda::windowCascadeStep());
}

// A call window on a screen scaled twice is nearly as tall as the screen: stepped aside, it still
// shows whole, buttons and all, rather than a step lower and cut off.
TEST(WindowPlacement, AWindowThatFitsTheScreenStaysWhollyOnItWhenSteppedAside)
{
    const QRect area(0, 0, 960, 540);
    testsupport::DesktopScreenArea desktop(area);
    const auto first = shownWindowAt(QRect(278, 27, 404, 487));
    QWidget second;
    second.setGeometry(278, 27, 404, 487);
    diduda::stepOffOtherWindows(&second);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_TRUE(area.contains(second.frameGeometry()));
    EXPECT_TRUE(titlesBothShow(second, *first));
}

// Without a window manager a window grows by its stand-in title bar and is kept on the screen no
// taller than it: on a screen scaled twice conversation windows end up along its top edge, and
// must still not open over one another's bar there.
TEST(WindowPlacement, WindowsKeptOnTheScreenByTheirOwnTitleBarStillOpenApart)
{
    const QRect area(0, 0, 960, 540);
    testsupport::DesktopScreenArea desktop(area);
    diduda::base::overrideWindowManagerRunning(false);
    std::vector<std::unique_ptr<diduda::DefaultWindowContainer>> windows;
    const QPoint asked[] = { { 130, 0 }, { 70, 0 }, { 120, 4 } };
    for (int i = 0; i < 3; ++i) {
        auto window = std::make_unique<diduda::DefaultWindowContainer>();
        window->setWidget(new QWidget);
        window->setGeometry(QRect(asked[i], QSize(700, 600)));
        diduda::stepOffOtherWindows(window.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // No frame where no window manager runs (the test platform adds one all the same): the
        // window's own size from where its frame starts.
        EXPECT_TRUE(area.contains(QRect(window->pos(), window->size()))) << i;
        for (const auto& earlier : windows)
            EXPECT_TRUE(titlesBothShow(*window, *earlier)) << i;
        windows.push_back(std::move(window));
    }
    diduda::base::overrideWindowManagerRunning(std::nullopt);
}

namespace {

struct OpenedWindow
{
    const char* name;
    bool frameless; // draws its own header, as the launcher does
    diduda::WindowGeometryController::Defaults defaults;
};

// The launcher of the multi-window mode and the windows opened by default over it.
const OpenedWindow kLauncher { "launcher", true,
    { QSize(245, 600), QSize(245, QWIDGETSIZE_MAX), QSize(245, 655) } };
const OpenedWindow kRoomBrowser { "room browser", false,
    { QSize(866, 600), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(866, 600) } };
const OpenedWindow kConversation { "conversation", false,
    { QSize(750, 570), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(800, 600) } };
const OpenedWindow kRoom { "room", false,
    { QSize(865, 600), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(865, 710) } };

// What stays in sight of `under` beside `over` holds its title and a strip of its content: a
// column a step wide down its whole height, or a band two steps tall across its top. The thin
// border of a frame not known before its window showed may lie over the other's edge.
bool keepsTitleAndStripInSight(const QWidget& under, const QWidget& over)
{
    const QPoint step = diduda::windowCascadeStep();
    const QRect u = under.frameGeometry();
    const QRegion seen = QRegion(u).subtracted(over.geometry());
    const QRect columns[] = { QRect(u.topLeft(), QSize(step.x(), u.height())),
        QRect(QPoint(u.right() + 1 - step.x(), u.top()), QSize(step.x(), u.height())),
        QRect(u.topLeft(), QSize(u.width(), 2 * step.y())) };
    for (const QRect& strip : columns) {
        if (seen.intersected(strip) == QRegion(strip))
            return true;
    }
    return false;
}

// Advances the program's cascade counter until the next window opens at the place given (0 up
// and left of the centre, 1 the centre, 2 down and right).
void advanceCascadeTo(int place, const QRect& area)
{
    const QSize size = kConversation.defaults.size.boundedTo(area.size());
    QRect centred(QPoint(), size);
    centred.moveCenter(area.center());
    const auto placeOf = [&](const QPoint& at) {
        const QPoint fromCentre = at - centred.topLeft();
        return fromCentre.x() < 0 || fromCentre.y() < 0 ? 0 : (fromCentre.isNull() ? 1 : 2);
    };
    for (int tries = 0; tries < 3; ++tries) {
        QWidget probe;
        diduda::WindowGeometryController(
            &probe, kConversation.defaults, diduda::WindowGeometryController::Cascade, {})
            .restoreGeometry(QByteArray());
        if ((placeOf(probe.pos()) + 1) % 3 == place)
            return;
    }
    FAIL() << "no cascade place " << place;
}

} // namespace

// Windows opened one after another at their default places, none restored: each leaves the title
// and a strip of content of every one already shown in sight, and shows whole on the screen.
TEST(WindowPlacement, AWindowOpeningByDefaultLeavesTheOthersTitlesAndContentInSight)
{
    const struct
    {
        const char* name;
        QRect area;
        std::vector<OpenedWindow> windows;
        bool sideBySide; // the first two fit beside each other
    } rows[] = {
        { "launcher and room browser", QRect(0, 0, 1920, 1080), { kLauncher, kRoomBrowser }, true },
        { "scaled twice: launcher and room browser", QRect(0, 0, 960, 540), { kLauncher, kRoomBrowser },
            false },
        { "launcher and conversations", QRect(0, 0, 1920, 1080), { kLauncher, kConversation, kConversation },
            true },
        { "launcher, room browser and a room", QRect(0, 0, 1920, 1080), { kLauncher, kRoomBrowser, kRoom },
            true },
        { "a panel below", QRect(0, 0, 1366, 728), { kLauncher, kConversation }, true },
    };
    for (const auto& row : rows) {
        // The cascade counter is shared by the whole program, and other tests leave it anywhere:
        // every start of the cycle, each found by where a window lands.
        for (int start = 0; start < 3; ++start) {
            SCOPED_TRACE(testing::Message() << row.name << ", start " << start);
            testsupport::DesktopScreenArea desktop(row.area);
            advanceCascadeTo(start, row.area);
            std::vector<std::unique_ptr<QWidget>> shown;
            for (const OpenedWindow& opened : row.windows) {
                SCOPED_TRACE(opened.name);
                auto window = std::make_unique<QWidget>();
                if (opened.frameless)
                    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
                auto* geometry = new diduda::WindowGeometryController(
                    window.get(), opened.defaults, diduda::WindowGeometryController::Cascade, {});
                geometry->restoreGeometry(QByteArray());
                window->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
                EXPECT_TRUE(row.area.contains(window->frameGeometry()))
                    << window->frameGeometry().x() << "," << window->frameGeometry().y();
                for (const auto& earlier : shown) {
                    EXPECT_TRUE(keepsTitleAndStripInSight(*earlier, *window))
                        << earlier->frameGeometry().x() << "," << earlier->frameGeometry().y() << " under "
                        << window->frameGeometry().x() << "," << window->frameGeometry().y();
                }
                shown.push_back(std::move(window));
            }
            if (row.sideBySide)
                EXPECT_FALSE(shown[0]->frameGeometry().intersects(shown[1]->geometry()))
                    << shown[0]->frameGeometry().x() << "," << shown[0]->frameGeometry().y() << " and "
                    << shown[1]->geometry().x() << "," << shown[1]->geometry().y();
        }
    }
}

// At sign-in the room browser's window is made and placed while the launcher is still hidden, and
// shown after it, while the sign-in window is still shown in the middle of the screen.
TEST(WindowPlacement, AWindowPlacedBeforeTheOthersShowedMovesOffThemAsItShows)
{
    const struct
    {
        QRect area;
        QSize signIn;
    } rows[] = { { QRect(0, 0, 1920, 1080), QSize(710, 534) }, { QRect(0, 0, 960, 540), QSize(710, 500) } };
    for (const auto& row : rows) {
        const QRect& area = row.area;
        SCOPED_TRACE(testing::Message() << area.width() << "x" << area.height());
        testsupport::DesktopScreenArea desktop(area);
        QRect signInPlace(QPoint(), row.signIn);
        signInPlace.moveCenter(area.center());
        const auto signIn = shownWindowAt(signInPlace);
        QWidget browser;
        auto* browserGeometry = new diduda::WindowGeometryController(
            &browser, kRoomBrowser.defaults, diduda::WindowGeometryController::Cascade, {});
        browserGeometry->restoreGeometry(QByteArray());
        QWidget launcher;
        launcher.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        auto* launcherGeometry = new diduda::WindowGeometryController(
            &launcher, kLauncher.defaults, diduda::WindowGeometryController::Cascade, {});
        launcherGeometry->restoreGeometry(QByteArray());
        launcher.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
        browser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
        EXPECT_TRUE(area.contains(browser.frameGeometry()));
        EXPECT_TRUE(area.contains(launcher.frameGeometry()));
        EXPECT_TRUE(keepsTitleAndStripInSight(launcher, browser))
            << launcher.frameGeometry().x() << "," << launcher.frameGeometry().y() << " under "
            << browser.frameGeometry().x() << "," << browser.frameGeometry().y();
    }
}

// A window the user put over another one opens there again.
TEST(WindowPlacement, AWindowRestoredOverAnotherStaysWhereTheUserPutIt)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    const auto launcher = shownWindowAt(QRect(787, 162, 245, 655));
    QWidget source;
    source.setGeometry(477, 190, 866, 600);
    QWidget browser;
    auto* geometry = new diduda::WindowGeometryController(
        &browser, kRoomBrowser.defaults, diduda::WindowGeometryController::Cascade, {});
    geometry->restoreGeometry(source.saveGeometry());
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    EXPECT_EQ(browser.geometry(), QRect(477, 190, 866, 600));
}

namespace {

const OpenedWindow kHome { "home", false,
    { QSize(600, 600), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(600, 600) } };
const OpenedWindow kSettings { "settings", false,
    { QSize(911, 620), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(911, 620) } };

// The band along a window's top that holds its title.
QRect titleOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const int height = qMax(window.geometry().top() - frame.top(), diduda::windowCascadeStep().y());
    return QRect(frame.topLeft(), QSize(frame.width(), height));
}

} // namespace

// The windows of the multi-window mode opened one after another: where the screen has room none
// lies over another's title or a part that one declared must stay in sight (the launcher's list),
// and on a screen too small for that, none opens at another's place.
TEST(WindowPlacement, WindowsOpeningByDefaultKeepEveryTitleAndDeclaredPartInSight)
{
    const std::vector<OpenedWindow> four { kLauncher, kRoomBrowser, kHome, kSettings };
    const std::vector<OpenedWindow> five { kLauncher, kRoomBrowser, kHome, kSettings, kConversation };
    const struct
    {
        const char* name;
        QRect area;
        std::vector<OpenedWindow> windows;
        bool room; // every title can stay in sight
        bool listRoom; // and the launcher's list as well
    } rows[] = {
        { "1920x1080", QRect(0, 0, 1920, 1080), four, true, false },
        { "1920x1080, three", QRect(0, 0, 1920, 1080), { kLauncher, kRoomBrowser, kHome }, true, true },
        { "a panel below", QRect(0, 0, 1920, 1040), four, true, false },
        { "2560x1440", QRect(0, 0, 2560, 1440), five, true, true },
        // Every window about as large as the screen: each opens below the titles it would cover.
        { "1920x1080 scaled twice", QRect(0, 0, 960, 540), five, true, false },
        { "1920x1080 scaled twice, four", QRect(0, 0, 960, 540), four, true, false },
        { "1920x1080 scaled twice, rooms and a conversation", QRect(0, 0, 960, 540),
            { kLauncher, kRoom, kRoom, kConversation, kSettings }, true, false },
        { "1366x768, full", QRect(0, 0, 1366, 728), five, true, false },
        { "a room and a second room", QRect(0, 0, 1920, 1080), { kLauncher, kRoom, kRoom }, true, false },
    };
    for (const auto& row : rows) {
        for (int start = 0; start < 3; ++start) {
            SCOPED_TRACE(testing::Message() << row.name << ", start " << start);
            testsupport::DesktopScreenArea desktop(row.area);
            advanceCascadeTo(start, row.area);
            std::vector<std::unique_ptr<QWidget>> shown;
            QWidget* list = nullptr;
            for (const OpenedWindow& opened : row.windows) {
                SCOPED_TRACE(opened.name);
                auto window = std::make_unique<QWidget>();
                if (opened.frameless) {
                    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
                    // The launcher's contact list, below its header.
                    list = new QWidget(window.get());
                    list->setGeometry(0, 120, 245, 400);
                    diduda::keepInSight(list);
                }
                auto* geometry = new diduda::WindowGeometryController(
                    window.get(), opened.defaults, diduda::WindowGeometryController::Cascade, {});
                geometry->restoreGeometry(QByteArray());
                window->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
                const QRect frame = window->frameGeometry();
                EXPECT_TRUE(row.area.contains(frame)) << frame.x() << "," << frame.y();
                for (const auto& earlier : shown) {
                    const QRect under = earlier->frameGeometry();
                    EXPECT_TRUE(titlesBothShow(*earlier, *window)) << under.x() << "," << under.y();
                    if (!row.room)
                        continue;
                    EXPECT_FALSE(titleOf(*earlier).intersects(window->geometry()))
                        << under.x() << "," << under.y() << " under " << frame.x() << "," << frame.y();
                }
                if (row.listRoom && list && list->window() != window.get()) {
                    const QRect kept(list->mapToGlobal(QPoint()), list->size());
                    EXPECT_FALSE(kept.intersects(window->geometry())) << frame.x() << "," << frame.y();
                }
                shown.push_back(std::move(window));
            }
        }
    }
}

// A window the program placed has no place of the user's to save until the user moves, sizes or
// maximises it: saved anyway, it would open there next time as if the user had chosen it, over
// whatever window is shown there by then.
TEST(WindowPlacement, AWindowAtItsDefaultPlaceSavesAPlaceOnlyOnceTheUserMovesIt)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    const QPoint step = diduda::windowCascadeStep();
    const struct
    {
        const char* name;
        std::function<void(QWidget&)> change;
        bool saved;
    } rows[] = {
        { "left alone", [](QWidget&) {}, false },
        { "framed a few pixels off", [](QWidget& w) { w.move(w.pos() + QPoint(2, 3)); }, false },
        { "moved by the user", [&](QWidget& w) { w.move(w.pos() + QPoint(step.x() * 3, 0)); }, true },
        { "made taller", [&](QWidget& w) { w.resize(w.width(), w.height() + step.y()); }, true },
        { "maximised", [](QWidget& w) { w.showMaximized(); }, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QVector<QByteArray> saved;
        {
            QWidget window;
            auto* geometry = new diduda::WindowGeometryController(&window, kConversation.defaults,
                diduda::WindowGeometryController::Cascade, [&](const QByteArray& b) { saved << b; });
            geometry->setSaveDelay(10);
            geometry->restoreGeometry(QByteArray());
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(0);
            row.change(window);
            if (row.saved)
                QTRY_VERIFY(!saved.isEmpty());
            // The controller goes with the window and saves what is still waiting.
        }
        EXPECT_EQ(!saved.isEmpty(), row.saved);
    }
}

// The sign-in window stays up until the launcher is painted; the user's windows opening meanwhile
// make no room for a window on its way out.
TEST(WindowPlacement, NoRoomIsMadeForAWindowOnItsWayOut)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    for (const bool passing : { false, true }) {
        SCOPED_TRACE(passing ? "on its way out" : "staying");
        QRect signInPlace(QPoint(), QSize(710, 534));
        signInPlace.moveCenter(kPlacementDesktop.center());
        const auto signIn = shownWindowAt(signInPlace);
        diduda::markPassing(signIn.get(), passing);
        QWidget browser;
        browser.setGeometry(QRect(signInPlace.topLeft(), kRoomBrowser.defaults.size));
        diduda::stepOffOtherWindows(&browser);
        diduda::moveOffCoveredWindows(&browser);
        browser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
        // Where it was asked to open, give or take the test platform's frame.
        const bool asked = (browser.pos() - signInPlace.topLeft()).manhattanLength() < 10;
        EXPECT_EQ(asked, passing)
            << browser.pos().x() << "," << browser.pos().y();
    }
}

// Every window takes its place from one placement: one nobody placed opens over its owner, or at
// the screen's centre off the windows shown; one placed by its own rule keeps that place.
TEST(WindowPlacement, AWindowNobodyPlacedTakesItsPlaceByItsKind)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    diduda::placeEveryNewWindow();
    const auto owner = shownWindowAt(QRect(100, 80, 700, 500));
    const struct
    {
        const char* name;
        bool owned;
        std::optional<QPoint> placedAt; // by the window's own rule
    } rows[] = {
        { "a card of the window", true, std::nullopt },
        { "a window of its own", false, std::nullopt },
        { "placed by its own rule", false, QPoint(1200, 600) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget window(row.owned ? owner.get() : nullptr, row.owned ? Qt::Dialog : Qt::Window);
        window.resize(400, 300);
        if (row.placedAt)
            window.move(*row.placedAt);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        if (row.placedAt) {
            EXPECT_EQ(window.pos(), *row.placedAt);
        } else if (row.owned) {
            EXPECT_LE((frame.center() - owner->frameGeometry().center()).manhattanLength(), 4);
        } else {
            EXPECT_TRUE(kPlacementDesktop.contains(frame));
            EXPECT_FALSE(frame.intersects(titleOf(*owner))) << frame.x() << "," << frame.y();
            EXPECT_NE(frame.topLeft(), QPoint(0, 0));
        }
    }
    diduda::placeEveryNewWindow(false);
}

// The main window the user put on the screen's right half, narrower than it may be made now,
// comes back there after the service's maintenance notice hid it or after a restart, as wide as
// it may be, its right edge at the screen's: not at the default place as if never placed.
TEST(WindowPlacement, AWindowSavedNarrowerThanItsLeastSizeComesBackWhereItWas)
{
    testsupport::DesktopScreenArea desktop(QRect(0, 0, 1920, 1040));
    QByteArray saved;
    {
        QWidget source;
        source.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        source.setGeometry(960, 0, 960, 1040);
        source.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&source));
        saved = source.saveGeometry();
    }
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* geometry = new diduda::WindowGeometryController(&window,
        { QSize(1112, 655), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(1200, 710) },
        diduda::WindowGeometryController::Cascade, {});
    geometry->restoreGeometry(saved);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry(), QRect(1920 - 1112, 0, 1112, 1040));
}

// Settings opened again, from its saved place or shown again where it was, while a conversation
// has opened there meanwhile: it leaves the conversation's title in sight.
TEST(WindowPlacement, AWindowOpenedAgainOverAnothersTitleMakesRoom)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    const QRect settingsPlace(500, 200, 911, 620);
    QWidget source;
    source.setGeometry(settingsPlace);
    const QByteArray saved = source.saveGeometry();
    for (const bool sameWindow : { false, true }) {
        SCOPED_TRACE(sameWindow ? "shown again" : "restored");
        QWidget settings;
        auto* geometry = new diduda::WindowGeometryController(
            &settings, kSettings.defaults, diduda::WindowGeometryController::Cascade, {});
        geometry->restoreGeometry(saved);
        if (sameWindow) {
            settings.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
            settings.hide();
        }
        // The conversation's title a little below the settings' own.
        const auto conversation = shownWindowAt(QRect(560, 260, 800, 600));
        settings.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
        EXPECT_FALSE(titleOf(*conversation).intersects(settings.geometry()))
            << settings.x() << "," << settings.y();
    }
}

// A window that would hide a part another one declared must stay in sight (a room's message box)
// opens clear of it: at its own size where there is room for that, else made smaller, as far as its
// least size, rather than over the part.
TEST(WindowPlacement, AWindowIsMadeSmallerTowardItsLeastSizeRatherThanHideADeclaredPart)
{
    testsupport::DesktopScreenArea desktop(kPlacementDesktop);
    const struct
    {
        const char* name;
        int otherHeight; // the other spans the screen's width from its top, its message box at its foot
        bool shrunk;
    } rows[] = {
        { "room below the other at its size", 300, false },
        { "room below the other only when smaller", 500, true },
    };
    const diduda::WindowGeometryController::Defaults defaults { QSize(900, 560),
        QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(900, 700) };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto other = shownWindowAt(QRect(0, 0, 1920, row.otherHeight));
        auto* messageBox = new QWidget(other.get());
        messageBox->setGeometry(0, row.otherHeight - 60, 1920, 60);
        messageBox->show();
        diduda::keepInSight(messageBox);
        QWidget window;
        auto* geometry = new diduda::WindowGeometryController(
            &window, defaults, diduda::WindowGeometryController::Cascade, {});
        geometry->restoreGeometry(QByteArray());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect kept(messageBox->mapToGlobal(QPoint()), messageBox->size());
        const QRect frame = window.frameGeometry();
        EXPECT_FALSE(frame.intersects(kept)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                             << frame.height();
        EXPECT_FALSE(frame.intersects(titleOf(*other)));
        EXPECT_TRUE(kPlacementDesktop.contains(frame));
        EXPECT_GE(window.height(), defaults.minimumSize.height());
        EXPECT_EQ(window.height() < defaults.size.height(), row.shrunk) << window.height();
    }
}
