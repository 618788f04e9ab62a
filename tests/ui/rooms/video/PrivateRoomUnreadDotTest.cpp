// Where the private room's button bar puts its red news dot over the chat button.

#include "ui/rooms/video/PrivateRoomButtonsPanel.h"

#include "duzi/display/DisplayScale.h"
#include "ui/widgets/PixmapWidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace {

class PrivateRoomUnreadDot : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { resetDisplayMetrics(); }
};

// Its top-left 11 px left of and 2 px above the chat button's top-right corner, scaled.
TEST_P(PrivateRoomUnreadDot, SitsOnTheChatButtonsCorner)
{
    const int dpi = GetParam();
    overrideDisplayMetrics(dpi, dpi, 1.0);
    const int scale = dpi / 96;
    ui::rooms::PrivateRoomButtonsPanel panel;
    panel.resize(640, 60);
    panel.show();
    QWidget* chat = nullptr;
    for (auto* child : panel.findChildren<QWidget*>()) {
        if (child->accessibleName() == QStringLiteral("Toggle Chat Visibility"))
            chat = child;
    }
    auto* dot = panel.findChild<ui::widgets::PixmapWidget*>();
    ASSERT_TRUE(chat && dot);
    ASSERT_EQ(chat->parentWidget(), &panel);
    panel.showChatUnreadDot();
    ASSERT_TRUE(dot->isVisible());
    EXPECT_EQ(dot->size(), QSize(13, 13) * scale);
    const QPoint corner = chat->geometry().topRight();
    EXPECT_EQ(dot->pos(), QPoint(corner.x() - 11 * scale, corner.y() - 2 * scale));
}

INSTANTIATE_TEST_SUITE_P(Dpi, PrivateRoomUnreadDot, ::testing::Values(96, 192));

} // namespace
