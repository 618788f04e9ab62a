// Where the private room's button bar puts its red news dot over the chat button.

#include "ui/rooms/video/PrivateRoomButtonsPanel.h"

#include "duzi/display/DisplayScale.h"
#include "ui/widgets/PixmapWidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace {

struct Screen
{
    int dpi;
    double ratio;
};

class PrivateRoomUnreadDot : public ::testing::TestWithParam<Screen>
{
protected:
    void TearDown() override { resetDisplayMetrics(); }
};

// Its top-left 11 px left of and 2 px above the chat button's top-right corner, scaled; its
// picture fills it on a screen of any pixel ratio.
TEST_P(PrivateRoomUnreadDot, SitsOnTheChatButtonsCorner)
{
    const Screen screen = GetParam();
    overrideDisplayMetrics(screen.dpi, screen.dpi, screen.ratio);
    const int scale = screen.dpi / 96;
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
    EXPECT_EQ(dot->sizeHint(), dot->size()) << "the picture's logical size";
    const QPoint corner = chat->geometry().topRight();
    EXPECT_EQ(dot->pos(), QPoint(corner.x() - 11 * scale, corner.y() - 2 * scale));
}

INSTANTIATE_TEST_SUITE_P(Screens, PrivateRoomUnreadDot,
    ::testing::Values(Screen { 96, 1.0 }, Screen { 192, 1.0 }, Screen { 96, 2.0 }));

} // namespace
