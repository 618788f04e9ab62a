// The private conversation's header: the action buttons packed to the right, the badge rule (a
// gift hides the achievement), the docked and detached heights, the clicks that disabled user
// information swallows, the buttons glued to the lower right corner, and its look in shots.

#include "ui/im/ImWidgetButtonPanel.h"
#include "ui/im/ImWidgetTopPanel.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/GiftWidget.h"
#include "ui/widgets/StatusMessageWidget.h"
#include "ui/widgets/UsernameWidget.h"

#include "support/FakeAchievementsManager.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

using ui::im::ImWidgetButtonPanel;
using ui::im::ImWidgetTopPanel;

// Checks the header in two layers: first the button panel alone, for its widths, tool tips and
// signals, then the top panel, which holds such a button panel and adds picture, name, badge and
// status. Child widgets are looked up by object name, so a renamed child shows up as a null
// pointer here. The top panel's tests share a fixture that publishes a core with a scripted
// achievements manager, where an achievement's picture arrives when the test answers the request.
// The last test also samples a saved picture of the header.
diduda::IconedButton* imHeaderButton(QWidget& panel, const char* name)
{
    return panel.findChild<diduda::IconedButton*>(QString::fromLatin1(name));
}

// One combination of visible buttons and the row expected from it. For n buttons the width is n *
// 36 + (n - 1) * 14, so four give 144 + 42 = 186, and the rightmost one starts at 186 - 36 = 150.
struct ButtonRow
{
    // Becomes the end of the test's name, so it has to be unique among the rows and made of
    // letters, digits or underscores.
    const char* label;
    bool addVisible;
    bool callVisible;
    bool giftVisible;
    // At 96 dpi: 36 px buttons, 14 px apart.
    int width;
    // Right to left, with each button's left edge.
    std::vector<std::pair<const char*, int>> shown;
};

class ImButtonPanelLayout : public ::testing::TestWithParam<ButtonRow>
{
};

TEST_P(ImButtonPanelLayout, PacksTheVisibleButtonsToTheRight)
{
    ImWidgetButtonPanel panel;
    EXPECT_EQ(panel.height(), 36);
    // The gift button has no switch of its own: hidden by hand, taken in by the next lay-out.
    imHeaderButton(panel, "IM_GiftButton")->setVisible(GetParam().giftVisible);
    panel.setAddZulButtonVisible(GetParam().addVisible);
    panel.setCallButtonVisible(GetParam().callVisible);
    EXPECT_EQ(panel.width(), GetParam().width);
    for (const auto& [name, left] : GetParam().shown) {
        diduda::IconedButton* shown = imHeaderButton(panel, name);
        // Stops the test before a missing button is dereferenced on the next line.
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->geometry(), QRect(left, 0, 36, 36)) << name;
    }
}

// A hidden button leaves no gap. Without the call button the row shrinks from 186 to 136, and the
// gift button moves from 100 to 50 while the add button stays at 0.
INSTANTIATE_TEST_SUITE_P(Rows, ImButtonPanelLayout,
    ::testing::Values(ButtonRow { "All", true, true, true, 186,
                          { { "IM_MenuButton", 150 }, { "IM_GiftButton", 100 }, { "IM_AudioButton", 50 },
                              { "IM_AddZulButton", 0 } } },
        ButtonRow { "NoAddNoCall", false, false, true, 86, { { "IM_MenuButton", 50 }, { "IM_GiftButton", 0 } } },
        ButtonRow { "NoCall", true, false, true, 136,
            { { "IM_MenuButton", 100 }, { "IM_GiftButton", 50 }, { "IM_AddZulButton", 0 } } },
        ButtonRow { "MenuOnly", false, false, false, 36, { { "IM_MenuButton", 0 } } }),
    [](const ::testing::TestParamInfo<ButtonRow>& info) { return std::string(info.param.label); });

TEST(ImButtonPanel, DisablingLeavesTheCallButtonAndToolTipsNameThePeer)
{
    ImWidgetButtonPanel panel;
    // No peer has been named yet, so the name's place in the sentence is filled with nothing and
    // the space before it remains.
    EXPECT_EQ(imHeaderButton(panel, "IM_AudioButton")->toolTip(), QStringLiteral("Call "));
    // The tool tip property holds the name unchanged, angle brackets included.
    panel.setPeerName(QStringLiteral("<b>bob</b>"));
    EXPECT_EQ(imHeaderButton(panel, "IM_AudioButton")->toolTip(), QStringLiteral("Call <b>bob</b>"));
    EXPECT_EQ(imHeaderButton(panel, "IM_AddZulButton")->toolTip(), QStringLiteral("Add <b>bob</b> to your Zul list"));
    EXPECT_EQ(imHeaderButton(panel, "IM_GiftButton")->toolTip(), QStringLiteral("Send <b>bob</b> a Virtual Gift"));
    EXPECT_EQ(imHeaderButton(panel, "IM_MenuButton")->toolTip(), QStringLiteral("More options"));

    panel.setButtonsEnabled(false);
    EXPECT_FALSE(imHeaderButton(panel, "IM_AddZulButton")->isEnabled());
    EXPECT_FALSE(imHeaderButton(panel, "IM_GiftButton")->isEnabled());
    EXPECT_FALSE(imHeaderButton(panel, "IM_MenuButton")->isEnabled());
    EXPECT_TRUE(imHeaderButton(panel, "IM_AudioButton")->isEnabled());
    // A real click, since a disabled button would not raise the signal: this proves that the call
    // button still works, beyond its enabled flag.
    QSignalSpy calls(&panel, &ImWidgetButtonPanel::callButtonClicked);
    QTest::mouseClick(imHeaderButton(panel, "IM_AudioButton"), Qt::LeftButton);
    EXPECT_EQ(calls.count(), 1);
}

TEST(ImButtonPanel, TheMenuOpensBelowTheMenuButtonsRightEdge)
{
    ImWidgetButtonPanel panel;
    // Moved away from the origin, so that a position left in the panel's own coordinates would
    // differ from the global one expected below.
    panel.move(100, 50);
    panel.show();
    QSignalSpy menu(&panel, &ImWidgetButtonPanel::menuButtonClicked);
    QTest::mouseClick(imHeaderButton(panel, "IM_MenuButton"), Qt::LeftButton);
    ASSERT_EQ(menu.count(), 1);
    // The menu button is the last in the row, so its right edge is the panel's. The point lies
    // just past the panel's lower right pixel, where a menu aligned to that edge can hang.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), panel.mapToGlobal(QPoint(panel.width(), panel.height())));
}

class ImTopPanelTest : public ::testing::Test
{
protected:
    ImTopPanelTest()
        : manager_(std::make_shared<testsupport::ScriptedAchievementsManager>())
        , core_(servicesWith(manager_))
    {
    }

    // Static because it is called from the constructor's initialiser list, before the fixture is
    // complete. The services share the manager with the test, so the requests the panel causes can
    // be answered from here.
    static core::Core::Services servicesWith(const std::shared_ptr<core::achvs::Manager>& manager)
    {
        core::Core::Services services;
        services.achievementsManager = manager;
        return services;
    }

    // Gives null when no child has both this name and this type.
    template <typename T> T* part(ImWidgetTopPanel& panel, const char* name)
    {
        return panel.findChild<T*>(QString::fromLatin1(name));
    }

    // Has to stay above core_: members are initialised in the order of declaration, and core_ is
    // built from this one.
    std::shared_ptr<testsupport::ScriptedAchievementsManager> manager_;
    testsupport::PublishedCore core_;
};

TEST_F(ImTopPanelTest, AGiftHidesTheAchievementUntilItIsCleared)
{
    ImWidgetTopPanel panel;
    auto* achievement = part<ui::widgets::AchievementWidget>(panel, "IM_AchievementLabel");
    auto* gift = part<ui::widgets::GiftWidget>(panel, "IM_GiftLabel");
    panel.setAchievement(3);
    // One request for one achievement, checked with ASSERT because the next line answers the
    // request at index 0.
    ASSERT_EQ(manager_->requests.size(), 1);
    manager_->answer(0, testsupport::crownSvg(20, 15));
    // The picture may be taken in later than the answer, so this polls with the event loop running
    // instead of checking once.
    QTRY_VERIFY(!achievement->isEmpty());
    // isHidden() is used because the panel itself is never shown here: isVisible() would be false
    // for each child, whatever the badge rule had decided.
    EXPECT_FALSE(achievement->isHidden());
    EXPECT_TRUE(gift->isHidden());

    panel.setGift(brevont::domain::Gift(12));
    EXPECT_FALSE(gift->isHidden());
    EXPECT_TRUE(achievement->isHidden());

    // Gift 0 stands for no gift and gives the place back to the achievement.
    panel.setGift(brevont::domain::Gift(0));
    EXPECT_TRUE(gift->isHidden());
    EXPECT_FALSE(achievement->isHidden()) << "its picture had loaded";

    // Achievement 0 likewise clears the badge, even with a picture loaded before.
    panel.setAchievement(0);
    EXPECT_TRUE(achievement->isHidden());
}

TEST_F(ImTopPanelTest, HeightFollowsTheWindowOnceAChange)
{
    ImWidgetTopPanel panel;
    EXPECT_EQ(panel.height(), 53);
    panel.setDetached(true);
    // The 5 px gained all go above the content: the height grows from 53 to 58 and the top margin
    // from 2 to 7.
    EXPECT_EQ(panel.height(), 58);
    EXPECT_EQ(panel.layout()->contentsMargins().top(), 7);
    // Setting the same state again must change nothing. A panel that added its 5 px at each call
    // would be 63 high here.
    panel.setDetached(true);
    EXPECT_EQ(panel.height(), 58);
    panel.setDetached(false);
    EXPECT_EQ(panel.height(), 53);
    EXPECT_EQ(panel.layout()->contentsMargins().top(), 2);
}

TEST_F(ImTopPanelTest, ThePictureToolTipNamesThePartnerAndFollowsTheLanguage)
{
    ImWidgetTopPanel panel;
    auto* picture = part<ui::widgets::Avatar>(panel, "IM_AvatarIcon");
    EXPECT_EQ(picture->size(), QSize(47, 47));
    EXPECT_TRUE(picture->toolTip().isEmpty());
    panel.setDisplayName(QStringLiteral("bob"));
    EXPECT_EQ(picture->toolTip(), QStringLiteral("View bob's profile and pictures"));
    // Wiped by hand, so the text found after the language event can only have been built anew by
    // the panel.
    picture->setToolTip(QString());
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the tool tip can be read on the next line without running
    // the event loop.
    QCoreApplication::sendEvent(&panel, &change);
    EXPECT_EQ(picture->toolTip(), QStringLiteral("View bob's profile and pictures"));
    // Without a name the tip is removed altogether, rather than shown with a hole in the sentence.
    panel.setDisplayName(QString());
    EXPECT_TRUE(picture->toolTip().isEmpty());
}

TEST_F(ImTopPanelTest, DisabledUserInformationSwallowsTheClicks)
{
    ImWidgetTopPanel panel;
    panel.resize(600, 53);
    panel.show();
    auto* name = part<ui::widgets::UsernameWidget>(panel, "IM_UsernameLabel");
    auto* room = part<diduda::FlatButton>(panel, "IM_StatusRoomMessageLabel");
    QSignalSpy nameClicks(&panel, &ImWidgetTopPanel::userDisplayNameClicked);
    QSignalSpy statusClicks(&panel, &ImWidgetTopPanel::statusButtonClicked);
    panel.setDisplayName(QStringLiteral("bob"));
    // Emitted on the child directly, past its mouse handling. The second time this shows that the
    // panel itself holds the click back, since a disabled child would still let an emitted signal
    // through.
    emit name->clicked();
    EXPECT_EQ(nameClicks.count(), 1);

    panel.setUserInfoEnabled(false);
    emit name->clicked();
    EXPECT_EQ(nameClicks.count(), 1);
    EXPECT_FALSE(room->isEnabled());
    // Enabled again before the status part, so that the silence of the status message is not owed
    // to the disabled state.
    panel.setUserInfoEnabled(true);

    panel.setStatusMessage(1, QStringLiteral("out for lunch"));
    auto* message = part<ui::widgets::StatusMessageWidget>(panel, "IM_StatusMessageLabel");
    QTest::mouseClick(message, Qt::LeftButton);
    EXPECT_EQ(statusClicks.count(), 0) << "the status message raises nothing";

    // With a room set, the same line of the header becomes a button, and its click is the one that
    // raises the signal.
    panel.setRoomStatus(QStringLiteral("The Lounge"));
    QTest::mouseClick(room, Qt::LeftButton);
    EXPECT_EQ(statusClicks.count(), 1);
}

TEST_F(ImTopPanelTest, TheButtonsStayInTheLowerRightCorner)
{
    ImWidgetTopPanel panel;
    panel.show();
    panel.setDetached(true);
    const QWidget* buttons = panel.buttonPanel();
    for (int width : { 480, 750, 1200 }) {
        // Only the width changes. The height stays at the detached 58 that the bottom edge is
        // measured against.
        panel.resize(width, panel.height());
        // QRect::right() is the last pixel inside, so 1 is added to get the edge: 470 for a width
        // of 480. bottom() works the same way and gives 51.
        EXPECT_EQ(buttons->geometry().right() + 1, width - 10) << width;
        EXPECT_EQ(buttons->geometry().bottom() + 1, 58 - 7) << width;
    }
    // The narrower row must give way at its left edge, which only happens if the panel is placed
    // again when its width changes, without a resize of the header.
    panel.setCallButtonVisible(false);
    EXPECT_EQ(buttons->geometry().right() + 1, 1200 - 10) << "a narrower row stays right";
}

TEST_F(ImTopPanelTest, FillsWithTheAccentColour)
{
    ImWidgetTopPanel panel;
    panel.resize(400, 53);
    const QImage shot = panel.grab().toImage();
    // Row 1 lies in the docked top margin of 2 px, above the content, so the background is sampled
    // and no child widget.
    EXPECT_EQ(shot.pixelColor(200, 1), QColor("#1795D2"));
}

// Gives the shots a suite name of their own, so that a filter can pick or skip them, while keeping
// the fixture.
class ImHeaderShots : public ImTopPanelTest
{
};

TEST_F(ImHeaderShots, DockedWithStatusAndDetachedWithRoom)
{
    testsupport::registerBundledFonts();
    // One flat colour, so scaling 88 px down to the 47 px picture leaves the sampled pixel's
    // colour as it was.
    QPixmap face(88, 88);
    face.fill(QColor("#E8A87C"));
    ImWidgetTopPanel docked;
    docked.resize(700, 53);
    docked.setDisplayName(QStringLiteral("bob"));
    docked.setProfilePicture(face);
    docked.setStatusMessage(1, QStringLiteral("Back at 5, see https://example.test/plan"));
    docked.setGift(brevont::domain::Gift(4));
    docked.show();
    // The window has to be on screen and its layouts settled before the shot, as the positions
    // read below are compared with that picture.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&docked));
    testsupport::flushLayouts();
    // Saved and loaded again, so a null image covers a failure of either step.
    QImage shot = testsupport::loadShot(testsupport::saveShot(&docked, QStringLiteral("im_header_docked")));
    ASSERT_FALSE(shot.isNull());
    // Picture, then the name with its gift beside it, the status line under the name; buttons at the
    // right, 10 px from the edge and 7 px from the bottom.
    const auto expectHeader = [&](ImWidgetTopPanel& panel, const QImage& picture, int height) {
        EXPECT_EQ(panel.height(), height);
        const QWidget* avatar = panel.findChild<QWidget*>(QStringLiteral("IM_AvatarIcon"));
        // An ASSERT inside the lambda leaves the lambda only; the test itself goes on after the
        // call.
        ASSERT_TRUE(avatar);
        EXPECT_EQ(avatar->size(), QSize(47, 47));
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(picture, &panel, avatar, QPoint(3 + 30, 14)), QColor("#E8A87C")));
        const QWidget* name = panel.findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"));
        ASSERT_TRUE(name);
        // Both ends are mapped to the panel, because positions are relative to a widget's own
        // parent and the two may not share one.
        EXPECT_GT(name->mapTo(&panel, QPoint()).x(), avatar->mapTo(&panel, QPoint(avatar->width(), 0)).x());
        const QWidget* buttons = panel.findChild<ImWidgetButtonPanel*>();
        ASSERT_TRUE(buttons);
        EXPECT_EQ(buttons->geometry().right() + 1, panel.width() - 10);
        EXPECT_EQ(buttons->geometry().bottom() + 1, panel.height() - 7);
    };
    expectHeader(docked, shot, 53);
    const QWidget* gift = docked.findChild<QWidget*>(QStringLiteral("IM_GiftLabel"));
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->isVisibleTo(&docked));
    // The gift has the badge's place, and no achievement was set.
    EXPECT_FALSE(docked.findChild<QWidget*>(QStringLiteral("IM_AchievementLabel"))->isVisibleTo(&docked));
    const QWidget* status = docked.findChild<QWidget*>(QStringLiteral("IM_StatusMessageLabel"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isVisibleTo(&docked));
    // The status line and the room button exclude each other: here a status was set and no room.
    EXPECT_FALSE(docked.findChild<QWidget*>(QStringLiteral("IM_StatusRoomMessageLabel"))->isVisibleTo(&docked));
    EXPECT_GT(status->mapTo(&docked, QPoint()).y(),
        docked.findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"))->mapTo(&docked, QPoint()).y());

    ImWidgetTopPanel detached;
    detached.resize(750, 58);
    detached.setDetached(true);
    detached.setDisplayName(QStringLiteral("carol"));
    detached.setProfilePicture(face);
    detached.setRoomStatus(QStringLiteral("The Lounge"));
    detached.setAddZulButtonVisible(false);
    detached.setRoomButtonVariant(1);
    detached.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&detached));
    testsupport::flushLayouts();
    shot = testsupport::loadShot(testsupport::saveShot(&detached, QStringLiteral("im_header_detached")));
    ASSERT_FALSE(shot.isNull());
    // The same rules with the other height: the buttons end at 740 of 750 across and at 51 of 58
    // down.
    expectHeader(detached, shot, 58);
    // The room the partner is in instead of a status line; no gift, no badge.
    const auto* room = detached.findChild<diduda::FlatButton*>(QStringLiteral("IM_StatusRoomMessageLabel"));
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->isVisibleTo(&detached));
    EXPECT_EQ(room->text(), QStringLiteral("The Lounge"));
    EXPECT_FALSE(detached.findChild<QWidget*>(QStringLiteral("IM_StatusMessageLabel"))->isVisibleTo(&detached));
    EXPECT_FALSE(detached.findChild<QWidget*>(QStringLiteral("IM_GiftLabel"))->isVisibleTo(&detached));
}

} // namespace
