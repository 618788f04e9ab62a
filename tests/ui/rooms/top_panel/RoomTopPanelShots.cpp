// Pictures of the room top panel at 96 DPI: default skin, invisible, private room, and the status
// pop-up.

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
    EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    return panel;
}

class RoomTopPanelShots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        storage_ = std::make_unique<duzi::emojione::EmojiStorage>(QStringLiteral(":/test/myuser/emoji/"));
        duzi::parser::createParserFactory(
            storage_.get(), [](duzi::emojione::Emoji*, const QSize&, bool) { return QString(); });
    }
    void TearDown() override { duzi::parser::destroyParserFactory(); }

    std::unique_ptr<duzi::emojione::EmojiStorage> storage_;
};

TEST_F(RoomTopPanelShots, Panels)
{
    auto panel = topPanelShotsPanel(false, false);
    QTest::qWait(30);
    testsupport::saveShot(panel.get(), QStringLiteral("default_skin"));
    panel->setFollowed(true);
    panel->setSpeakerOff();
    panel->setWebcamOn();
    panel->setMicLevel(0.8);
    QTest::qWait(30);
    testsupport::saveShot(panel.get(), QStringLiteral("followed_speaker_off_webcam_on"));
    panel->setSkin(1);
    panel->setMultiWindowMode(true);
    QTest::qWait(30);
    testsupport::saveShot(panel.get(), QStringLiteral("multi_window_mode"));

    auto invisible = topPanelShotsPanel(false, true);
    QTest::qWait(30);
    testsupport::saveShot(invisible.get(), QStringLiteral("invisible"));

    auto privateRoom = topPanelShotsPanel(true, false);
    QTest::qWait(30);
    testsupport::saveShot(privateRoom.get(), QStringLiteral("private_room"));
}

TEST_F(RoomTopPanelShots, StatusToolTip)
{
    QWidget parent;
    parent.show();
    auto* toolTip = new ui::rooms::StatusMessageToolTip(&parent);
    toolTip->setText(QStringLiteral("Welcome to the <b>Lounge</b> :)\nRules at www.example.com\n\nbe nice"));
    toolTip->showAt(QPoint(40, 40));
    QTest::qWait(30);
    testsupport::saveShot(toolTip->content()->window(), QStringLiteral("status_tool_tip"));
    delete toolTip;
}

} // namespace
