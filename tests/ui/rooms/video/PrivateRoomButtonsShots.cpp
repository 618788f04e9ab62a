// A picture of the private room's button bar with the news dot over its chat button.

#include "ui/rooms/video/PrivateRoomButtonsPanel.h"

#include "support/Shots.h"
#include "ui/widgets/PixmapWidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

namespace {

TEST(PrivateRoomButtonsShots, NewsDotOverTheChatButton)
{
    testsupport::registerBundledFonts();
    ui::rooms::PrivateRoomButtonsPanel panel;
    panel.resize(640, 64);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.showChatUnreadDot();
    QCoreApplication::processEvents();
    auto* dot = panel.findChild<ui::widgets::PixmapWidget*>();
    ASSERT_TRUE(dot);
    // The dot's red middle as it shows on screen.
    const QImage grabbed = panel.grab().toImage();
    const QPoint middle = dot->geometry().center() * panel.devicePixelRatioF();
    EXPECT_EQ(grabbed.pixelColor(middle), QColor(235, 87, 87));
    if (qFuzzyCompare(panel.devicePixelRatioF(), 1.0)) {
        EXPECT_FALSE(testsupport::saveShot(&panel, QStringLiteral("private_buttons_news")).isEmpty());
    } else {
        QDir().mkpath(testsupport::shotsFolder());
        EXPECT_TRUE(grabbed.save(testsupport::shotsFolder() + QStringLiteral("/private_buttons_news@x.png")));
    }
}

} // namespace
