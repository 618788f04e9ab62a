// The video widgets that need no picture of their own: the minimized strip, the upgrade
// placeholder in both sizes, the overlays of each kind and the detached placeholder window body,
// each over the dark backdrop of a tile.
#include "ui/video/MinimizedVideoBarButtonPanel.h"

#include "diduda/IconedButton.h"
#include "support/PseudoTranslator.h"
#include "support/Shots.h"
#include "support/FakeAchievementsManager.h"
#include "support/TestRoomsManager.h"
#include "core/Core.h"
#include "ui/video/CommonVideoOverlayWidget.h"
#include "ui/video/DetachedRoomVideoSlotWidget.h"
#include "ui/video/SelfOverlayVideoWidget.h"
#include "ui/video/UpgradePlaceholderWidget.h"
#include "ui/video/VideoOverlays.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::video::MinimizedVideoBarButtonPanel;

// The darkest and the brightest grey of the restore button as painted on its strip.
std::pair<int, int> restoreArrowGreys(MinimizedVideoBarButtonPanel* panel)
{
    // The rectangle is grabbed from the panel, not from the button, so the strip's own background
    // lies behind the arrow. geometry() is in the parent's coordinates, so this holds while the
    // button is a direct child of the panel. The image is in device pixels, which is why the loops
    // run to its own width and height.
    const QImage image = panel->grab(panel->restoreButton()->geometry()).toImage();
    // Each extreme starts at the opposite end of 0..255, so the first pixel replaces both. An
    // empty grab would return 255 and 0, which fails either check of the callers: 0 is not above
    // 150 and 255 is not below 120.
    int darkest = 255;
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
            brightest = qMax(brightest, qGray(image.pixel(x, y)));
        }
    }
    return { darkest, brightest };
}

TEST(MinimizedVideoBarButtonPanelTest, LooksWidthTextsAndClick)
{
    struct Case
    {
        int look;
        int variant;
        QColor background;
    };
    // Looks 0 and 2 must give the same variant and white strip. Look 1 is the dark one and takes
    // the other branch of the arrow check.
    for (const Case& c : { Case { 0, 0, Qt::white }, Case { 2, 0, Qt::white }, Case { 1, 1, QColor("#1D1D1D") } }) {
        // The host lives for one pass and takes its layout and panel with it, so no look inherits
        // state from the one before.
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        auto* panel = new MinimizedVideoBarButtonPanel(c.look, &host);
        // With stretch 1 in a host 400 wide the layout has far more than 40 to give, so a width of
        // 40 can come only from the panel's own limit.
        layout->addWidget(panel, 1);
        host.resize(400, 300);
        host.show();
        EXPECT_EQ(panel->width(), 40) << "fixed whatever the layout offers";
        EXPECT_EQ(panel->restoreButton()->variant(), c.variant) << c.look;
        EXPECT_EQ(panel->palette().color(QPalette::Window), c.background) << c.look;
        EXPECT_TRUE(panel->autoFillBackground());
        EXPECT_EQ(panel->restoreButton()->size(), QSize(30, 30));
        EXPECT_EQ(panel->restoreButton()->y(), 5);
        // The arrow is drawn in the look's colours: light on the dark strip, dark on the light one.
        if (c.look == 1)
            QTRY_VERIFY(restoreArrowGreys(panel).second > 150);
        else
            EXPECT_LT(restoreArrowGreys(panel).first, 120);
        // The spy listens to the panel while the click goes to the button, so a count of 1 shows
        // that the panel passes the click on once.
        QSignalSpy restore(panel, &MinimizedVideoBarButtonPanel::restoreButtonClicked);
        QTest::mouseClick(panel->restoreButton(), Qt::LeftButton);
        EXPECT_EQ(restore.count(), 1);
    }
    // Built before the translator is installed: the tooltip must then change in answer to the
    // language change, not merely be translated at construction.
    MinimizedVideoBarButtonPanel panel(0);
    EXPECT_EQ(panel.restoreButton()->toolTip(), QStringLiteral("Show video area"));
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    QCoreApplication::installTranslator(&translator);
    // Qt hands a language change to the widgets through the event loop, so the comparison is
    // retried while events run.
    QTRY_COMPARE(panel.restoreButton()->toolTip(),
        testsupport::PseudoTranslator::pseudo(testsupport::PseudoTranslator::Long, QStringLiteral("Show video area")));
    QCoreApplication::removeTranslator(&translator);
    // The accessible texts are strings apart from the tooltip, with a capital in "Video Area", so
    // changing one does not change the other.
    EXPECT_EQ(panel.restoreButton()->accessibleName(), QStringLiteral("Show Video Area"));
    EXPECT_EQ(panel.restoreButton()->accessibleDescription(), QStringLiteral("Show Video Area"));
}

// A tile-sized dark backdrop holding `child` over its whole area.
std::unique_ptr<QWidget> videoShotBackdrop(QWidget* child, const QSize& size)
{
    // The returned backdrop owns the child through Qt's parent link. Callers pass a plain new
    // widget, must not delete it, and may use it only while they hold the backdrop.
    auto backdrop = std::make_unique<QWidget>();
    backdrop->setStyleSheet(QStringLiteral("background: #3a4a5a"));
    backdrop->resize(size);
    // The child is parented before the backdrop is shown, because Qt shows existing children along
    // with their parent, while one added afterwards would stay hidden until shown itself.
    child->setParent(backdrop.get());
    child->setGeometry(backdrop->rect());
    backdrop->show();
    // Layout requests wait in the queue, as they would for a turn of the event loop.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
    return backdrop;
}

TEST(VideoWidgetsShots, StripPlaceholdersAndOverlays)
{
    // Done before the first widget is built, so that the text in every picture can use these
    // fonts.
    testsupport::registerBundledFonts();
    for (int look : { 0, 1 }) {
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        // Without margins the 40 pixel strip fills the 40 pixel host, and the picture holds
        // nothing but the strip.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new MinimizedVideoBarButtonPanel(look, &host));
        host.resize(40, 200);
        host.show();
        // The look's colours come in with the button's first state change.
        auto* strip = host.findChild<MinimizedVideoBarButtonPanel*>();
        if (look == 1)
            QTRY_VERIFY(restoreArrowGreys(strip).second > 150);
        testsupport::saveShot(&host, QStringLiteral("strip-look-%1").arg(look));
    }

    // The two widths lie on either side of the 210 limit: 188 gives the compact form and 376 the
    // normal one.
    for (const QSize& size : { QSize(188, 141), QSize(376, 282) }) {
        auto* placeholder = new ui::video::UpgradePlaceholderWidget();
        auto backdrop = videoShotBackdrop(placeholder, size);
        EXPECT_EQ(placeholder->isCompact(), size.width() < 210);
        // The enter event is sent by hand, so the placeholder gets it wherever the real pointer
        // happens to be.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(placeholder, &enter);
        testsupport::saveShot(backdrop.get(),
            QStringLiteral("placeholder-%1").arg(placeholder->isCompact() ? "compact" : "normal"));
    }

    ui::video::BlurredVideoOverlayOptions blurredOptions;
    // All four buttons are switched on for both passes, so whether they show depends on the hover
    // and not on the options.
    blurredOptions.showCloseButton = blurredOptions.showDetachButton = true;
    blurredOptions.showShrinkButton = blurredOptions.showExpandButton = true;
    blurredOptions.userName = QStringLiteral("bob");
    for (bool hovered : { false, true }) {
        // A new overlay per pass starts without any hover, and the event below is the one
        // difference between the two pictures.
        auto* blurred = new ui::video::BlurredVideoOverlayWidget(blurredOptions);
        auto backdrop = videoShotBackdrop(blurred, QSize(376, 282));
        if (hovered) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(blurred, &enter);
        }
        EXPECT_EQ(blurred->areTileButtonsShown(), hovered);
        testsupport::saveShot(backdrop.get(), QStringLiteral("blurred-%1").arg(hovered ? "hovered" : "plain"));
    }

    ui::video::CommonVideoOverlayWidget::Options member;
    member.showDetach = member.showExpand = true;
    member.showSelectUser = member.showGift = member.showNext = true;
    member.userName = QStringLiteral("bob");
    auto backdrop = videoShotBackdrop(new ui::video::CommonVideoOverlayWidget(member), QSize(188, 141));
    testsupport::saveShot(backdrop.get(), QStringLiteral("overlay-member"));

    ui::video::SelfOverlayVideoWidget::Options own;
    own.showDetach = own.showExpand = true;
    // The new backdrop is complete before the assignment destroys the previous one together with
    // its overlay. The same variable then serves the pictures that follow.
    backdrop = videoShotBackdrop(new ui::video::SelfOverlayVideoWidget(own), QSize(188, 141));
    testsupport::saveShot(backdrop.get(), QStringLiteral("overlay-own"));

    for (bool admin : { false, true }) {
        ui::video::PresenterVideoOverlayOptions presenter;
        presenter.adminMode = admin;
        presenter.presenterName = QStringLiteral("carol");
        backdrop = videoShotBackdrop(new ui::video::PresenterVideoOverlayWidget(presenter), QSize(376, 282));
        testsupport::saveShot(backdrop.get(), QStringLiteral("overlay-presenter-%1").arg(admin ? "admin" : "member"));
    }

    auto* detached = new ui::video::DetachedUpgradePlaceholderWrapperWidget();
    // The widget has to exist first, since its header height goes into the size: the header is
    // added on top, which leaves 320 by 240 below it.
    backdrop = videoShotBackdrop(detached, QSize(320, 240 + detached->headerHeight()));
    testsupport::saveShot(backdrop.get(), QStringLiteral("detached-placeholder"));
}

// The own camera's room chooser when two rooms are joined: one entry per room, at the anchor.
TEST(RoomChooserShots, TwoJoinedRooms)
{
    testsupport::registerBundledFonts();
    testsupport::TestRoomsManager rooms;
    for (int table : { 5001, 5002 }) {
        // Each join is answered before the next one starts, so both tables are joined by the time
        // the chooser is opened.
        ASSERT_TRUE(rooms.startJoin(table));
        rooms.answer(table, false);
    }
    testsupport::PublishedCore core([&rooms] {
        core::Core::Services services;
        // The deleter does nothing because the test's rooms object keeps ownership of the manager;
        // a normal shared pointer would delete it a second time. The rooms object is declared
        // before the core and so outlives it.
        services.roomManager = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return services;
    }());
    QWidget parent;
    parent.resize(200, 200);
    parent.show();
    QStringList entries;
    QTimer probe;
    probe.setInterval(20);
    // The entries are compared straight after the broadcast call, so this timer has to fire during
    // that call, while the open menu runs the event loop. The lambda refers to locals, which is
    // fine as the timer is destroyed before the list it fills.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Ticks before the menu is up do nothing. Ticks after the first reading are ignored as
        // well, otherwise a menu still open 20 ms later would append its entries again and give
        // four instead of two.
        if (!menu || !entries.isEmpty())
            return;
        for (QAction* action : menu->actions())
            entries << action->text();
        testsupport::saveShot(menu, QStringLiteral("room-chooser"));
        // Closing the menu without choosing an entry lets the waiting call return.
        menu->close();
    });
    // A way out if the probe never gets its menu, for instance because the popup is no QMenu and
    // the cast gives null. After ten seconds whatever popup is open is closed, and the test fails
    // on the comparison instead of hanging.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    probe.start();
    stuck.start(10000);
    // The point is the middle of the 200 by 200 parent, turned into screen coordinates for the
    // anchor.
    ui::video::startMyBroadcast(core::rooms::Id(), parent.mapToGlobal(QPoint(100, 100)), &parent);
    // The order counts too: the rooms appear as they were joined. A menu that never came leaves
    // the list empty and fails here.
    EXPECT_EQ(entries, QStringList({ QStringLiteral("Room 5001"), QStringLiteral("Room 5002") }));
}

} // namespace
