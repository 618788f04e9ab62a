// Pictures of the left panel's own pieces for comparison with the design at 96 DPI: the whole
// panel, the navigation row with and without the rewards button and in multi-window mode, and the
// credits strip docked and in multi-window mode.

#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/leftpanel/CreditsWidget.h"
#include "ui/leftpanel/LeftPanelWidget.h"
#include "ui/leftpanel/NavigationButtonsPanel.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Makes a coloured block with a centred caption to fill a slot of the panel. A positive height is
// fixed; 0 means the block takes whatever is left. In the 500 px panel below that is 500 - 93 - 48
// - 36 - 3 lines = 320. The widget has no parent, so whoever receives it must take ownership.
QWidget* leftPanelShotsStandIn(const QString& text, int height, const QColor& colour)
{
    auto* w = new QWidget;
    // A plain child widget does not paint its palette's Window colour unless this is set; without
    // it the block would show the panel behind it.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    if (height > 0)
        w->setFixedHeight(height);
    else
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* label = new QLabel(text, w);
    label->setStyleSheet(QStringLiteral("color: #A0A4A8; font-family: Roboto; font-size: 12px;"));
    (new QVBoxLayout(w))->addWidget(label, 0, Qt::AlignCenter);
    return w;
}

// The balance is sent in SetUp(), before a test creates any widget, so every strip built here has
// to pick up 250 from MyUserInfo when it is constructed.
class LeftPanelShots : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };

    void SetUp() override
    {
        brevont::domain::MyUserInfoData data;
        data.nickname = QStringLiteral("alice");
        data.credits = 250;
        emit gateway->myInfoChanged(data);
    }

    // The assertion returns from this helper only: the calling test is marked as failed but
    // carries on. Fatal assertions also require the void return type.
    static void settle(QWidget* w)
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Keeps the event loop running for a moment, so that work put off to a later turn and
        // repaints are done before the picture is taken.
        QTest::qWait(20);
    }
};

TEST_F(LeftPanelShots, ThePanelWithItsPieces)
{
    // The pieces are created without a parent and handed to the panel, which lives on the stack
    // and deletes them as its children. They must not be deleted here.
    auto* navigation = new ui::NavigationButtonsPanel;
    navigation->setRewardsButtonVisible(true);
    auto* credits = new ui::widgets::CreditsWidget(nullptr, 23, nullptr, &myUserInfo);
    ui::LeftPanelWidget panel(
        leftPanelShotsStandIn(QStringLiteral("(own-user header)"), 93, QColor("#1795D2")),
        leftPanelShotsStandIn(QStringLiteral("(contact list)"), 0, Qt::white), navigation, credits, nullptr);
    panel.resize(245, 500);
    settle(&panel);
    credits->setMultiWindowMode(false);
    EXPECT_EQ(credits->balanceText(), QStringLiteral("250 Credit(s)"));

    const QImage picture = panel.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(245, 500));
    // The three lines: under the header, above the navigation row and above the credits strip.
    for (int y : { 93, 500 - 36 - 1 - 48 - 1, 500 - 36 - 1 }) {
        // The rows are 93, 414 and 463. Counted from the bottom, 500 - 36 for the strip - 1 gives
        // 463, and the 48 px row with its own line gives 414. A piece that changes height moves
        // these lines.
        SCOPED_TRACE(y);
        EXPECT_EQ(QColor(picture.pixel(120, y)), QColor("#E6E6E6"));
    }
    // Row 497 is inside the bottom 36 px, and column 3 is left of the coin, so the strip's
    // background is hit.
    EXPECT_EQ(QColor(picture.pixel(3, 500 - 3)), QColor("#F7F7F7"));
    testsupport::saveShot(&panel, QStringLiteral("left_panel"));
}

TEST_F(LeftPanelShots, TheNavigationRowInItsStates)
{
    struct Shot
    {
        const char* name;
        bool rewards;
        bool multiWindow;
    };
    const Shot shots[] = {
        { "navigation_docked", true, false },
        { "navigation_without_rewards", false, false },
        { "navigation_multi_window", true, true },
    };
    // A new panel is built for each picture, so no state carries over from the one before.
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        ui::NavigationButtonsPanel navigation;
        navigation.setFixedWidth(245);
        navigation.setRewardsButtonVisible(s.rewards);
        navigation.setMultiWindowMode(s.multiWindow);
        settle(&navigation);
        // Hiding the rewards button or changing the mode must leave the row's outer size alone,
        // since the panel stacks it at 48 px.
        EXPECT_EQ(navigation.size(), QSize(245, 48));
        testsupport::saveShot(&navigation, QString::fromLatin1(s.name));
    }
}

TEST_F(LeftPanelShots, TheCreditsStripDockedAndInMultiWindowMode)
{
    // Indexed by the loop's bool: 0 holds the docked position, 1 the multi-window one. They are
    // compared after both passes.
    int balanceLeft[2] = {};
    for (bool multiWindow : { false, true }) {
        SCOPED_TRACE(multiWindow);
        ui::widgets::CreditsWidget credits(nullptr, 23, nullptr, &myUserInfo);
        credits.setFixedWidth(245);
        credits.setMultiWindowMode(multiWindow);
        settle(&credits);
        // The picture is saved and read back, and the pixel checks work on the loaded copy. A
        // failed round trip gives a null image and stops the test before any pixel is read.
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&credits,
            multiWindow ? QStringLiteral("credits_multi_window") : QStringLiteral("credits_docked")));
        ASSERT_FALSE(shot.isNull());

        // 36 high on #F7F7F7: the coin, "250 Credit(s)" and the orange "BUY NOW" pill.
        EXPECT_EQ(credits.height(), 36);
        EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(1, 1), QColor("#F7F7F7")));
        EXPECT_EQ(credits.balanceText(), QStringLiteral("250 Credit(s)"));
        auto* buy = credits.findChild<diduda::FlatButton*>();
        ASSERT_TRUE(buy);
        EXPECT_EQ(buy->text(), QStringLiteral("BUY NOW"));
        EXPECT_EQ(buy->height(), 19);
        EXPECT_GE(buy->width(), 70);
        // The point is given in the button's coordinates, 6 px from its left edge at half height,
        // which is inside the pill but before the text.
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &credits, buy, { 6, buy->height() / 2 }), QColor("#FF8400")));
        auto* balance = credits.findChild<diduda::PlainText*>();
        ASSERT_TRUE(balance);
        EXPECT_EQ(balance->text(), QStringLiteral("250 Credit(s)"));
        // mapTo() gives the label's position relative to the strip, whatever containers lie
        // between them.
        balanceLeft[multiWindow] = balance->mapTo(&credits, QPoint()).x();
        // Counts the pixels left of the balance that differ from the background. An empty area
        // would give 0; more than 20 means that something was drawn there.
        int coin = 0;
        for (int y = 0; y < credits.height(); ++y)
            for (int x = 0; x < balanceLeft[multiWindow]; ++x)
                coin += !testsupport::sameColour(shot.pixelColor(x, y), QColor("#F7F7F7"), 10);
        EXPECT_GT(coin, 20) << "the coin before the balance";
    }
    // In multi-window mode the coin's right margin goes from 14 to 0.
    EXPECT_EQ(balanceLeft[0] - balanceLeft[1], 14);
}

} // namespace
