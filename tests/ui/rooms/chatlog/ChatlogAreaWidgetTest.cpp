// The chat-log area's hand layout around the floating edit box, its header, banner and editing
// panel, the whisper menu it opens, and the presentation banner's two states.

#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "ui/rooms/chatlog/PresentationModeDescriptionWidget.h"
#include "ui/widgets/WhisperMenuWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Waits up to two seconds, handling events, for the condition (Qt's QTRY macros do not report to
// the test framework).
template <typename Condition> bool chatlogAreaEventually(Condition condition)
{
    // Returns as soon as the condition holds; the full two seconds pass only when it fails.
    return QTest::qWaitFor(condition, 2000);
}

using ui::rooms::ChatlogAreaWidget;
using ui::rooms::PresentationModeDescriptionWidget;

// Puts four plain widgets into a real, shown area of 600 by 500, so that each test can compare
// geometry with exact numbers. The area moves the chat log and the gifts into wrappers of its own,
// which the tests reach through parentWidget().
class ChatlogAreaWidgetTest : public ::testing::Test
{
protected:
    QWidget* chatlog = new QWidget;
    QWidget* gifts = new QWidget;
    QWidget* editBox = new QWidget;
    QWidget* micButton = new QWidget;
    std::unique_ptr<ChatlogAreaWidget> area;

    void SetUp() override
    {
        // This 40 and the microphone's 72 by 40 return in the expected rectangles, so a change
        // here changes those too.
        editBox->setFixedHeight(40);
        editBox->setFocusPolicy(Qt::StrongFocus);
        micButton->setFixedSize(72, 40);
        editBox->hide(); // shown once the room is joined
        area = std::make_unique<ChatlogAreaWidget>(chatlog, gifts, editBox, micButton);
        area->resize(600, 500);
        area->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
    }

    // Climbs from the chat log to its wrapper and on to the container around it. It works only
    // after SetUp, since the chat log has no parent before the area takes it.
    QWidget* mainContainer() const { return chatlog->parentWidget()->parentWidget(); }
};

TEST_F(ChatlogAreaWidgetTest, TheEditBoxFloatsAtTheBottomBesideTheMicrophoneButton)
{
    EXPECT_TRUE(editBox->isHidden());
    EXPECT_FALSE(micButton->isHidden());
    area->showEditBox();
    // A width different from the 600 of SetUp is needed: resizing to the present size sends no
    // resize event.
    area->resize(601, 500);
    // The width is 601 - 96 - 11 = 494, so the box ends at 505, 8 before the microphone at 601 -
    // 72 - 16 = 513.
    EXPECT_EQ(editBox->geometry(), QRect(11, 500 - 40 - 10, 601 - (72 + 16 + 8) - 11, 40));
    EXPECT_EQ(micButton->geometry(), QRect(601 - 72 - 16, 500 - 40 - 10, 72, 40));
    // The height of 450 ends exactly where the edit box begins, at y = 500 - 40 - 10.
    EXPECT_EQ(mainContainer()->geometry(), QRect(0, 0, 601, 500 + 10 - 60));
    EXPECT_TRUE(editBox->hasFocus());
    EXPECT_EQ(area->focusProxy(), editBox);

    micButton->hide();
    area->resize(600, 500);
    // With the button hidden its 72 and the gap of 8 are given back, leaving the margin of 16; the
    // final 1 is there because right() is inclusive.
    EXPECT_EQ(editBox->geometry().right(), 600 - 16 - 1);
}

TEST_F(ChatlogAreaWidgetTest, WithoutTheEditBoxTheChatReachesTheBottom)
{
    area->showEditBox();
    area->hideEditBox();
    EXPECT_EQ(area->focusProxy(), nullptr);
    // The container reaches 10 past the area's bottom, while the chat log's wrapper inside it
    // settles at the area's own 500.
    EXPECT_EQ(mainContainer()->height(), 510);
    EXPECT_TRUE(chatlogAreaEventually([&] { return chatlog->parentWidget()->height() == 500; }));
    // The chat log and the gifts lie over each other in the same place, so their wrappers must
    // always agree.
    EXPECT_EQ(chatlog->parentWidget()->geometry(), gifts->parentWidget()->geometry());
    EXPECT_EQ(gifts->geometry(), chatlog->geometry());
}

TEST_F(ChatlogAreaWidgetTest, TheEditingPanelStaysOnTopOfTheEditBox)
{
    area->showEditBox();
    auto* panel = new QWidget;
    panel->resize(10, 30);
    area->setEditingPanel(panel);
    panel->show();
    // The area stretches the panel from 10 to its full 600 but keeps the height of 30, which puts
    // the top at 420.
    EXPECT_EQ(panel->geometry(), QRect(0, 500 - 40 - 10 - 30, 600, 30));
    // Nobody tells the area about this or the later change of the edit box; it has to notice both
    // by itself. The panel's top goes to 400, then to 380 once the box is 60 high.
    panel->resize(600, 50);
    EXPECT_EQ(panel->y(), 500 - 40 - 10 - 50);
    editBox->setFixedHeight(60);
    EXPECT_EQ(panel->y(), 500 - 60 - 10 - 50);
    EXPECT_EQ(editBox->y(), 500 - 60 - 10);
}

TEST_F(ChatlogAreaWidgetTest, ThePresentationBannerIsMadeOnceAndDeletedWithTheMode)
{
    area->setPresentationBannerVisible(false); // none yet: nothing happens
    area->setPresentationBannerVisible(true);
    area->setPresentationBannerVisible(true);
    EXPECT_EQ(area->findChildren<PresentationModeDescriptionWidget*>().size(), 1);
    // A QPointer turns null when its object dies. It is checked right after the call, with no
    // events handled in between, so the banner has to be deleted at once and not by deleteLater.
    QPointer<PresentationModeDescriptionWidget> banner
        = area->findChild<PresentationModeDescriptionWidget*>();
    area->setPresentationBannerVisible(false);
    EXPECT_FALSE(banner);
}

TEST_F(ChatlogAreaWidgetTest, TheHideChatHeaderSitsAtTheTop)
{
    QSignalSpy hide(area.get(), &ChatlogAreaWidget::hideChatlogButtonClicked);
    area->setHideChatButtonVisible(true);
    auto* button = area->findChild<diduda::FlatButton*>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Hide Chat"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Hide Chat"));
    QWidget* header = button->parentWidget();
    EXPECT_EQ(header->height(), 33);
    EXPECT_TRUE(chatlogAreaEventually([&] { return header->y() == 0; }));
    emit button->clicked();
    EXPECT_EQ(hide.count(), 1);
    area->setHideChatButtonVisible(false);
    EXPECT_TRUE(header->isHidden());
    // Unlike the banner, the header is only hidden; showing it again must not add a second button.
    area->setHideChatButtonVisible(true);
    EXPECT_EQ(area->findChildren<diduda::FlatButton*>().size(), 1);
}

TEST_F(ChatlogAreaWidgetTest, TheWhisperMenuOpensWhereTheCallerSaysAndPassesItsSignalsOn)
{
    QSignalSpy user(area.get(), &ChatlogAreaWidget::whisperMenuUserClicked);
    QSignalSpy visible(area.get(), &ChatlogAreaWidget::whisperMenuVisibleChanged);
    // Stays at -1 if the position is never asked for, and then fails the check against 196.
    int askedHeight = -1;
    area->showWhisperMenu(
        { { 1002, QStringLiteral("bob"), Qt::blue }, { 1003, QStringLiteral("carol"), Qt::red } }, true,
        [&askedHeight](int height) {
            askedHeight = height;
            return QPoint(40, 300 - height);
        });
    auto* menu = area->findChild<ui::widgets::WhisperMenuWidget*>();
    ASSERT_TRUE(menu);
    EXPECT_GE(askedHeight, 196);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->contentSize(), QSize(200, 196));
    ASSERT_GE(visible.count(), 1);
    EXPECT_TRUE(visible.last().at(0).toBool());
    // The menu opens with "All Admins" highlighted, so one step down reaches bob and Return picks
    // him, id 1002.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    menu->eventFilter(menu->contentWidget(), &down);
    QKeyEvent pick(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    menu->eventFilter(menu->contentWidget(), &pick);
    ASSERT_EQ(user.count(), 1);
    EXPECT_EQ(user.at(0).at(0).toInt(), 1002);
}

TEST_F(ChatlogAreaWidgetTest, TheCoachAnchorPointsIntoTheChat)
{
    const ui::CoachPopupAnchor anchor = area->coachPopupAnchor();
    EXPECT_EQ(anchor.type, core::CoachPopupType::RoomChatlog);
    EXPECT_EQ(anchor.widget, chatlog->parentWidget());
    EXPECT_EQ(QPoint(anchor.x, anchor.y), QPoint(300, 230));
}

// Tests the banner alone, without the area, so its height follows from its own size handling.
TEST(PresentationModeDescriptionWidgetTest, ClicksExpandAndCollapse)
{
    PresentationModeDescriptionWidget banner;
    banner.resize(400, 40);
    banner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&banner));
    auto* title = banner.findChild<diduda::PlainText*>();
    auto* close = banner.findChild<diduda::IconedButton*>();
    auto* description = banner.findChild<QLabel*>();
    EXPECT_FALSE(banner.isExpanded());
    EXPECT_EQ(title->text(), QStringLiteral("Presentation Mode"));
    EXPECT_EQ(title->textColor(), QColor(0, 0, 0, 153));
    EXPECT_TRUE(close->isHidden());
    EXPECT_TRUE(description->isHidden());
    // Grabs the banner anew on every call, so polling it sees the fill change.
    const auto middle
        = [&] { return banner.grab().toImage().pixelColor(banner.width() / 2, banner.height() / 2 + 8); };
    (void)QTest::qWaitFor([&] { return middle() == QColor("#F3F5F6"); }, 10000);
    // The wait's result is dropped on purpose: this check decides, and prints the colour found if
    // it is wrong.
    EXPECT_EQ(middle(), QColor("#F3F5F6"));
    const int collapsedHeight = banner.height();

    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_TRUE(banner.isExpanded());
    EXPECT_FALSE(close->isHidden());
    EXPECT_EQ(title->textColor(), QColor("#1A1D1F"));
    EXPECT_TRUE(chatlogAreaEventually([&] { return banner.height() > collapsedHeight; }));
    const int wideHeight = banner.height();
    // Half the width makes the description wrap onto more lines. The old height is kept here, so
    // any growth must come from the banner itself.
    banner.resize(200, banner.height());
    EXPECT_TRUE(chatlogAreaEventually([&] { return banner.height() > wideHeight; }));

    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    EXPECT_FALSE(banner.isExpanded());
    // The first click expands and the second collapses, so the bar works both ways without the
    // close button.
    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_FALSE(banner.isExpanded());
    EXPECT_TRUE(chatlogAreaEventually([&] { return banner.height() == collapsedHeight; }));
}

} // namespace
