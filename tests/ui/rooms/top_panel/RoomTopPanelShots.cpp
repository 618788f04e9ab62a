// Pictures of the room top panel at 96 DPI: default skin, invisible, private room, and the status
// pop-up.

#include "diduda/FlatButton.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/ParserFactory.h"
#include "support/Shots.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/rooms/top_panel/StatusMessageToolTip.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

using ui::rooms::RoomTopPanelWidget;

QPixmap topPanelShotsAvatar()
{
    QPixmap pixmap(44, 44);
    pixmap.fill(QColor("#F2C94C"));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Roboto"), 16, QFont::Bold));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("L"));
    return pixmap;
}

// The bundled fonts are registered before the panel exists, so its labels are measured and drawn
// with them from the start. The status message is set for a private room too, which lets the
// private shot prove that it stays out of sight.
std::unique_ptr<RoomTopPanelWidget> topPanelShotsPanel(bool isPrivate, bool invisible)
{
    testsupport::registerBundledFonts();
    auto panel = std::make_unique<RoomTopPanelWidget>(isPrivate, invisible);
    panel->setRoomAvatar(topPanelShotsAvatar());
    panel->setRoomName(isPrivate ? QStringLiteral("carol's corner") : QStringLiteral("Lounge"));
    panel->setOwnerName(QStringLiteral("carol"));
    panel->setMemberCount(1234);
    panel->setPublisherCount(7);
    panel->setStatusMessage(
        QStringLiteral("Welcome to the <b>Lounge</b> :) rules at www.example.com\nbe nice"));
    panel->resize(1000, 53);
    panel->show();
    // EXPECT, not ASSERT: a gtest ASSERT returns without a value, which does not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    return panel;
}

class RoomTopPanelShots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory gets a raw pointer to this storage. The order of teardown matters: TearDown
        // destroys the factory first, and storage_ goes later, with the fixture itself.
        storage_ = std::make_unique<duzi::emojione::EmojiStorage>(QStringLiteral(":/test/myuser/emoji/"));
        duzi::parser::createParserFactory(
            storage_.get(), [](duzi::emojione::Emoji*, const QSize&, bool) { return QString(); });
    }
    void TearDown() override { duzi::parser::destroyParserFactory(); }

    std::unique_ptr<duzi::emojione::EmojiStorage> storage_;
};

// The panel's picture, once its transitions have ended, with the colour, texts and follow state it shows.
void checkTopPanelShot(RoomTopPanelWidget* panel, const QString& name, const QColor& colour,
    const QString& followText, const QStringList& texts, const QStringList& absent = {}, int height = 53)
{
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(testsupport::waitUntilStill(panel));
    const QImage shot = testsupport::loadShot(testsupport::saveShot(panel, name));
    // An ASSERT here leaves only this helper. The calling test goes on to its next picture.
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(panel->height(), height);
    EXPECT_EQ(panel->panelColor(), colour);
    // The point halfway along the panel and two pixels down is expected to be bare background, so
    // the drawn picture is compared as well as the value that panelColor() reports.
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(panel->width() / 2, 2), colour));
    auto* follow = panel->findChild<diduda::FlatButton*>(QStringLiteral("Room_Top_FollowButton"));
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->text(), followText);
    EXPECT_EQ(follow->isChecked(), followText == QLatin1String("Unfollow"));
    // White at alpha 230 over the panel colour behind the follow text.
    const QColor pill((255 * 230 + colour.red() * 25) / 255, (255 * 230 + colour.green() * 25) / 255,
        (255 * 230 + colour.blue() * 25) / 255);
    // Sampled four pixels inside the button's right edge at half height, clear of the text. For
    // #1795D2 the blend above gives (232, 244, 250): red is (58650 + 575) / 255 = 232, cut down by
    // integer division. The tolerance of 3 covers such rounding.
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, panel, follow, { follow->width() - 4, follow->height() / 2 }), pill, 3));
    // The bar keeps neighbouring widgets' texts apart, so a searched text without a bar cannot
    // match across two of them.
    const QString shown = testsupport::shownTexts(panel).join(QLatin1Char('|'));
    for (const QString& text : texts)
        EXPECT_TRUE(shown.contains(text)) << "lacks " << text.toStdString() << " in " << shown.toStdString();
    for (const QString& text : absent)
        EXPECT_FALSE(shown.contains(text)) << "shows " << text.toStdString();
}

TEST_F(RoomTopPanelShots, Panels)
{
    // The status line is other people's text: its markup reads as typed.
    const QStringList facts = { "Lounge", "1234", "7", "carol", "Welcome to the <b>Lounge</b> :)", "be nice" };
    auto panel = topPanelShotsPanel(false, false);
    checkTopPanelShot(panel.get(), QStringLiteral("default_skin"), QColor("#1795D2"), QStringLiteral("Follow"), facts,
        { "Private Room" });
    // The same panel goes through three shots and its state adds up: followed, speaker off and
    // webcam on still hold in the multi-window shot below.
    panel->setFollowed(true);
    panel->setSpeakerOff();
    panel->setWebcamOn();
    panel->setMicLevel(0.8);
    checkTopPanelShot(panel.get(), QStringLiteral("followed_speaker_off_webcam_on"), QColor("#1795D2"),
        QStringLiteral("Unfollow"), facts);
    // The skin id changes the follow icon and the badge; the colour follows the program's skin.
    panel->setSkin(1);
    // Multi-window mode makes the panel 58 pixels high instead of 53, hence the explicit height in
    // the next check.
    panel->setMultiWindowMode(true);
    checkTopPanelShot(panel.get(), QStringLiteral("multi_window_mode"), QColor("#1795D2"), QStringLiteral("Unfollow"),
        facts, {}, 58);

    auto invisible = topPanelShotsPanel(false, true);
    checkTopPanelShot(invisible.get(), QStringLiteral("invisible"), QColor("#EB5757"), QStringLiteral("Follow"), facts);

    auto privateRoom = topPanelShotsPanel(true, false);
    // The helper did set a status message on this panel; listing its first words as absent checks
    // that a private room does not show it.
    checkTopPanelShot(privateRoom.get(), QStringLiteral("private_room"), QColor("#1795D2"), QStringLiteral("Follow"),
        { "carol's corner", "Private Room" }, { "Welcome to the" });
}

TEST_F(RoomTopPanelShots, StatusToolTip)
{
    QWidget parent;
    parent.show();
    auto* toolTip = new ui::rooms::StatusMessageToolTip(&parent);
    toolTip->setText(QStringLiteral("Welcome to the <b>Lounge</b> :)\nRules at www.example.com\n\nbe nice"));
    toolTip->showAt(QPoint(40, 40));
    // The picture is taken of whichever window holds the content, so the test does not depend on
    // the tool tip object being that window itself.
    QWidget* window = toolTip->content()->window();
    EXPECT_TRUE(testsupport::waitUntilStill(window));
    const QImage shot = testsupport::loadShot(testsupport::saveShot(window, QStringLiteral("status_tool_tip")));
    ASSERT_FALSE(shot.isNull());
    // Every line of the message, its markup as typed, the link found.
    const QString shown = testsupport::shownTexts(window).join(QLatin1Char('|'));
    // (the tip's label holds rich text: the typed markup is escaped in it)
    EXPECT_TRUE(shown.contains(QStringLiteral("Welcome to the &lt;b&gt;Lounge&lt;/b&gt;"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("<a href=\"http://www.example.com\""))) << "the link is found";
    EXPECT_TRUE(shown.contains(QStringLiteral("www.example.com"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("be nice"))) << shown.toStdString();
    EXPECT_TRUE(toolTip->content()->isVisible());
    // Deleted while its parent is still alive, so it takes itself off the parent's child list and
    // is not deleted twice. If an ASSERT above returns early, the parent deletes it instead.
    delete toolTip;
}

} // namespace
