// Pictures of the muted pop-up, the muted notification, the info tool tip and the detached window.

#include "support/Shots.h"
#include "ui/rooms/muted/MutedNotificationWidget.h"
#include "ui/rooms/muted/MutedPopUp.h"
#include "ui/rooms/tooltips/InfoTooltipWidget.h"
#include "ui/widgets/DetachedWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Puts four small windows of the room on screen one after another, lets each come to rest, checks
// its size and its texts in reading order, and saves a picture of it. Where colours matter, the
// saved picture is loaded back and single pixels are compared, so the checks see what was written
// to disk. The order inside each block is fixed: show, flush the layouts, wait until still, then
// measure and save. A window still moving would give sizes and pixels of some halfway state.
TEST(RoomSmallWindowsShots, Windows)
{
    // Runs before the first widget is made, so the texts below are measured and drawn after the
    // registration; the fixed widths and the wrapping depend on that.
    testsupport::registerBundledFonts();
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    // On the heap because the pop-up goes away by itself after close(); a stack object would be
    // destroyed a second time at the end of the scope.
    auto* popUp = new ui::rooms::MutedPopUp(&parent);
    popUp->showBelow(QRect(400, 40, 40, 30));
    // The pop-up's content can lie in a top-level window other than `parent`, so the window is
    // asked of the content, and stillness, texts and picture are taken from that one.
    QWidget* popUpWindow = popUp->content()->window();
    testsupport::flushLayouts();
    EXPECT_TRUE(testsupport::waitUntilStill(popUpWindow));
    EXPECT_EQ(popUp->content()->width(), 356);
    EXPECT_TRUE(testsupport::showsInOrder(popUpWindow,
        { QStringLiteral("Audio is now muted by default"), QStringLiteral("Unmute your Audio to listen."),
            QStringLiteral("You can change the default in settings"), QStringLiteral("Don’t show again"),
            QStringLiteral("Dismiss") }));
    testsupport::saveShot(popUpWindow, QStringLiteral("muted_pop_up"));
    popUp->close();

    ui::rooms::MutedNotificationWidget muted(nullptr, ui::rooms::MutedNotificationWidget::MutedByAdmin);
    muted.setRoomName(QStringLiteral("Lounge"));
    muted.show();
    testsupport::flushLayouts();
    EXPECT_TRUE(testsupport::waitUntilStill(&muted));
    EXPECT_EQ(muted.width(), 464);
    EXPECT_TRUE(testsupport::showsInOrder(&muted, { QStringLiteral("The Admin has muted you in the Lounge.") }));
    {
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&muted, QStringLiteral("muted_notification")));
        ASSERT_FALSE(shot.isNull());
        // Black at 0.8 in the panel's corner, seen over white (an X server without a compositor grabs
        // it already blended, offscreen it stays translucent); the message's middle carries white ink.
        const QColor corner = shot.pixelColor(4, 4);
        // Blends one channel over white with its alpha. A translucent black corner gives 255 - 204
        // * 255 / 255 = 51, and an already blended opaque 51 gives 255 - 255 * 204 / 255 = 51, so
        // both kinds of grab meet the same expected grey.
        const auto overWhite = [&corner](int channel) { return 255 - corner.alpha() * (255 - channel) / 255; };
        EXPECT_TRUE(testsupport::sameColour(
            QColor(overWhite(corner.red()), overWhite(corner.green()), overWhite(corner.blue())), QColor(51, 51, 51)))
            << "corner " << corner.name(QColor::HexArgb).toStdString();
        int whiteInk = 0;
        // Scans one pixel row at half height and leaves out 32 pixels at each side: with the width
        // of 464 that is x from 32 to 431. The panel behind is dark, so a pixel above 200 in all
        // three channels counts as text.
        for (int x = 32; x < muted.width() - 32; ++x) {
            const QColor c = shot.pixelColor(x, muted.height() / 2);
            whiteInk += c.red() > 200 && c.green() > 200 && c.blue() > 200 ? 1 : 0;
        }
        EXPECT_GT(whiteInk, 10) << "the white message across the middle";
    }

    QWidget backdrop;
    // A palette, not a style sheet: a sheet would reach the bubble's own widgets too.
    QPalette backdropPalette = backdrop.palette();
    backdropPalette.setColor(QPalette::Window, QColor(QStringLiteral("#F3F5F6")));
    backdrop.setPalette(backdropPalette);
    backdrop.setAutoFillBackground(true);
    backdrop.resize(320, 200);
    backdrop.show();
    auto* tip = new ui::rooms::InfoTooltipWidget;
    tip->setText(QStringLiteral("Drag a video by its name to put it elsewhere in the grid."));
    tip->setParent(&backdrop);
    // The point is in the backdrop's coordinates, hence setParent() first; the arrow's tip is
    // expected there, with the bubble above it.
    tip->showAt(QPoint(160, 180));
    testsupport::flushLayouts();
    EXPECT_TRUE(testsupport::waitUntilStill(&backdrop));
    EXPECT_TRUE(testsupport::showsInOrder(
        tip, { QStringLiteral("Drag a video by its name to put it elsewhere in the grid.") }));
    EXPECT_NEAR(tip->geometry().center().x(), 160, 1) << "the arrow at the middle of the bottom edge";
    // QRect::bottom() is the last row inside the rectangle, y + height - 1, so a tip that ends
    // exactly on the point has bottom 179 and needs the added 1.
    EXPECT_EQ(tip->geometry().bottom() + 1, 180) << "the arrow's tip on the point";
    {
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&backdrop, QStringLiteral("info_tool_tip")));
        ASSERT_FALSE(shot.isNull());
        // Read in the tip's own coordinates, 4 pixels below the layout's top margin. Taking the
        // margin from the layout keeps the sample inside the bubble if that margin changes.
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &backdrop, tip, { 40, tip->layout()->contentsMargins().top() + 4 }),
            QColor(QStringLiteral("#FFFFFF"))))
            << "the white body; tip at " << tip->geometry().x() << "," << tip->geometry().y() << " "
            << tip->width() << "x" << tip->height();
        EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(5, 5), QColor(QStringLiteral("#F3F5F6"))));
    }

    ui::widgets::DetachedWindow detached;
    auto* content = new QWidget;
    // A sheet without a selector also applies to child widgets; the header label below carries its
    // own sheet, which wins for its background.
    content->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    auto* header = new QLabel(QStringLiteral("Send a gift (drag here)"), content);
    header->setFixedHeight(40);
    header->setStyleSheet(
        QStringLiteral("background: #1795D2; color: white; font-family: Roboto; padding-left: 10px;"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addStretch();
    detached.setContentWidget(content);
    detached.setHeaderHeight(40);
    detached.resize(QSize(360, 260));
    detached.show();
    testsupport::flushLayouts();
    EXPECT_TRUE(testsupport::waitUntilStill(detached.window()));
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->height(), 40);
    {
        const QImage shot
            = testsupport::loadShot(testsupport::saveShot(detached.window(), QStringLiteral("detached_window")));
        ASSERT_FALSE(shot.isNull());
        // x = 3 lies inside the label's left padding of 10 pixels, so no letter can be hit, and y
        // = 20 is the middle of its 40 pixels.
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, detached.window(), header, { 3, 20 }), QColor(QStringLiteral("#1795D2"))));
        // Twenty pixels above the lower edge, in the area the stretch leaves empty under the
        // header.
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, detached.window(), content,
                                                { content->width() / 2, content->height() - 20 }),
            QColor(QStringLiteral("#FFFFFF"))));
    }
}

} // namespace
