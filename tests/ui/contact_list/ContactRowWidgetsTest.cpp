/*
 * Drives the compact and the normal contact row as standalone widgets, without the list that would
 * hold them. Each test sets state through the row's setters, sends enter, leave or click events,
 * then reads back child widgets, painted pixels, tool tips and signals. Children are looked up by
 * object names that mostly end in the nickname, so the nickname is set before such a lookup. Where
 * a row drops a child through a deferred delete, the test flushes those deletes by hand, as no
 * event loop runs between the steps.
 */
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "ui/contact_list/ZulCompactItemWidget.h"
#include "ui/contact_list/ZulItemWidget.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/CounterBadge.h"
#include "ui/widgets/StatusMessageWidget.h"

#include "support/OthersText.h"
#include "support/ShownToolTip.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui::contact_list;

namespace {

// Renders the row into an image and reads one pixel near its top left corner, which has to stay
// clear of children for the result to be the background. grab() also paints a widget that was
// never shown, so callers need not show the row first.
QColor rowBackgroundAt(QWidget& row)
{
    return row.grab().toImage().pixelColor(2, 2);
}

// Delivers the event synchronously and leaves the real pointer where it is, so a test can combine
// hover with other states in any order. The plain QEvent carries no pointer position.
void hoverRow(QWidget& row, bool inside)
{
    QEvent event(inside ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(&row, &event);
}

// Null means the row has no badge. A badge waiting for its deferred delete is still a child and
// would still be found, so flush those deletes before relying on null.
QLabel* compactUnreadBadge(QWidget& row)
{
    return row.findChild<QLabel*>(QStringLiteral("ContactListWidget_Item_UnreadBadge"));
}

TEST(ZulCompactItemWidgetTest, IsOneLineWithTheNicknamesObjectNames)
{
    ZulCompactItemWidget row;
    row.resize(250, ZulCompactItemWidget::rowHeight());
    EXPECT_EQ(ZulCompactItemWidget::rowHeight(), 22);
    EXPECT_EQ(row.height(), 22);
    EXPECT_EQ(row.contextMenuPolicy(), Qt::CustomContextMenu);
    row.setNickname(QStringLiteral("bob"));
    // The second nickname must rename the row and its children; names left at "bob" would make the
    // lookups below fail.
    row.setNickname(QStringLiteral("carol"));
    EXPECT_EQ(row.objectName(), QStringLiteral("ContactListWidget_Item_carol"));
    EXPECT_TRUE(row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_UserName_carol")));
    EXPECT_TRUE(row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_StatusIcon_carol")));
    EXPECT_TRUE(row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_ShowMenuButton_carol")));
    EXPECT_EQ(row.accessibleName(), QStringLiteral("carol"));
    // className() comes from the meta-object, so a row class without its own Q_OBJECT would report
    // its base class here.
    EXPECT_EQ(
        QString(row.metaObject()->className()), QStringLiteral("ui::contact_list::ZulCompactItemWidget"));
}

// Selection wins over an open menu, and an open menu wins over hover: with all three set the row
// is #D0ECFA, with menu and hover it is #E6FAFF.
TEST(ZulCompactItemWidgetTest, BackgroundFollowsSelectionMenuAndHover)
{
    struct Case
    {
        bool selected;
        bool menu;
        bool hovered;
        // An invalid colour stands for a row with no state set; there the test checks merely that
        // the hover tint is absent.
        QColor colour;
    };
    const QVector<Case> cases {
        { false, false, false, QColor() },
        { false, false, true, QColor("#EDF9FF") },
        { false, true, true, QColor("#E6FAFF") },
        { false, true, false, QColor("#E6FAFF") },
        { true, true, true, QColor("#D0ECFA") },
        { true, false, false, QColor("#D0ECFA") },
    };
    for (const auto& c : cases) {
        // A new row for each case, so no state carries over from the one before.
        ZulCompactItemWidget row;
        row.resize(250, 22);
        row.setSelected(c.selected);
        row.setContextMenuShown(c.menu);
        hoverRow(row, c.hovered);
        const QColor painted = rowBackgroundAt(row);
        if (c.colour.isValid())
            EXPECT_EQ(painted.name(), c.colour.name().toLower()) << c.selected << c.menu << c.hovered;
        else
            EXPECT_NE(painted.name(), QStringLiteral("#edf9ff"));
    }
}

TEST(ZulCompactItemWidgetTest, TheArrowTakesTheStatusDotsPlaceUnlessTheRowOffersAdd)
{
    ZulCompactItemWidget row;
    row.setNickname(QStringLiteral("bob"));
    row.resize(250, 22);
    // isVisible() is false for any child of a hidden parent, so the row must be shown before the
    // checks below mean anything.
    row.show();
    auto* arrow = row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_ShowMenuButton_bob"));
    auto* dot = row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_StatusIcon_bob"));
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_TRUE(dot->isVisible());
    hoverRow(row, true);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(dot->isVisible());
    // With the menu open the arrow stays after the mouse left.
    row.setContextMenuShown(true);
    hoverRow(row, false);
    EXPECT_TRUE(arrow->isVisible());
    row.setContextMenuShown(false);
    EXPECT_FALSE(arrow->isVisible());

    // With the add button offered, hover no longer swaps the dot for the arrow.
    row.setAddButtonVisible(true);
    hoverRow(row, true);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_TRUE(dot->isVisible());
    QSignalSpy added(&row, &ZulItemWidgetInterface::addZulButtonClicked);
    auto* add = row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_AddButton_bob"));
    ASSERT_TRUE(add);
    // The add button keeps the object name it had before the rename, unlike the name, status and
    // arrow children, which follow the nickname.
    row.setNickname(QStringLiteral("bobby"));
    EXPECT_EQ(add->objectName(), QStringLiteral("ContactListWidget_Item_AddButton_bob"));
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(added.count(), 1);

    QSignalSpy arrowClicks(&row, &ZulItemWidgetInterface::vButtonClicked);
    // The row is still hovered from above, so taking the add button away lets the arrow serve
    // again.
    row.setAddButtonVisible(false);
    QTest::mouseClick(arrow, Qt::LeftButton);
    ASSERT_EQ(arrowClicks.count(), 1);
    // The signal carries a global point, expected at (18, 16) inside the row.
    EXPECT_EQ(arrowClicks.at(0).at(0).toPoint(), row.mapToGlobal(QPoint(18, 16)));
}

// Also checks that the badge picture is redrawn when its text changes and not otherwise. From 99
// to 150 the text becomes "99+", a new picture; from 150 to 120 it stays "99+", so the picture
// must be the same one.
TEST(ZulCompactItemWidgetTest, UnreadBadgeShowsCountsUpToNinetyNinePlus)
{
    struct Step
    {
        int count;
        bool badge;
        // Compared with the last step that had a badge; not looked at when the step expects none.
        bool redrawn;
    };
    // Each step follows the previous one on the same row.
    const QVector<Step> steps {
        { 0, false, false },
        { -3, false, false },
        { 1, true, true },
        { 99, true, true },
        { 150, true, true },
        { 120, true, false },
        { 99, true, true },
        { 0, false, false },
    };
    ZulCompactItemWidget row;
    // A null pixmap has key 0, so the first real badge counts as redrawn.
    qint64 lastKey = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        row.setUnreadCount(step.count);
        // Without this flush a badge already dropped for a count of 0 could still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLabel* badge = compactUnreadBadge(row);
        EXPECT_EQ(badge != nullptr, step.badge);
        if (!badge)
            continue;
        // Copies of a pixmap share its cache key, so equal keys mean the label still holds the
        // same picture.
        const qint64 key = badge->pixmap(Qt::ReturnByValue).cacheKey();
        EXPECT_EQ(key != lastKey, step.redrawn);
        lastKey = key;
    }
    EXPECT_EQ(ui::widgets::counterBadgePixmap(7, true).size(), QSize(17, 16));
    EXPECT_EQ(ui::widgets::counterBadgePixmap(150, false).size(), QSize(22, 17));
}

// Switches the icon on, on again, off and on before any deferred delete runs. The repeated call
// must not add a second icon, and the old icon's late deletion must not take the new one with it.
TEST(ZulCompactItemWidgetTest, OneBroadcastIconAfterTheUnreadBadgeWhateverTheOldIconsTiming)
{
    ZulCompactItemWidget row;
    row.resize(250, 22);
    row.setUnreadCount(3);
    row.setInRoom(true);
    row.setInRoom(true);
    row.setInRoom(false);
    row.setInRoom(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto icons = row.findChildren<QLabel*>(QStringLiteral("ContactListWidget_Item_BroadcastIcon"));
    ASSERT_EQ(icons.size(), 1);
    row.show();
    // Lets pending layout work finish, since the x positions are compared next.
    QCoreApplication::processEvents();
    EXPECT_GT(icons.first()->x(), compactUnreadBadge(row)->x());

    QSignalSpy entered(&row, &ZulItemWidgetInterface::roomBroadcastIconMouseEntered);
    QSignalSpy left(&row, &ZulItemWidgetInterface::roomBroadcastIconMouseLeft);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(icons.first(), &enter);
    QApplication::sendEvent(icons.first(), &leave);
    // The click must add to neither signal: both counts still have to be 1 after it.
    QTest::mouseClick(icons.first(), Qt::LeftButton);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

// The achievement is set before the nickname, so the tip has to appear once the second of the two
// arrives. Level 0 counts as no value and takes the tip away again.
TEST(ZulCompactItemWidgetTest, BadgeToolTipsNeedANicknameAndAValue)
{
    ZulCompactItemWidget row;
    row.setAchievement(brevont::domain::Achievement(5));
    // Gathers the tips of all children except the "More options" one, so what remains can be
    // counted as badge tips.
    auto tooltips = [&row] {
        QStringList tips;
        for (auto* child : row.findChildren<QWidget*>()) {
            if (!child->toolTip().isEmpty() && child->toolTip() != QStringLiteral("More options"))
                tips << child->toolTip();
        }
        return tips;
    };
    EXPECT_TRUE(tooltips().isEmpty());
    row.setNickname(QStringLiteral("%1<b>x</b>"));
    ASSERT_EQ(tooltips().size(), 1);
    // The nickname reads as typed (the badge draws its tip as plain text), and its %1 is not
    // filled with the level.
    EXPECT_EQ(tooltips().first(), QStringLiteral("%1<b>x</b> has reached achievement level 5!"));
    row.setAchievement(brevont::domain::Achievement(0));
    EXPECT_TRUE(tooltips().isEmpty());
}

} // namespace

namespace {

QString normalRowStatusText(ZulItemWidget& row, const QString& nickname)
{
    auto* status = row.findChild<ui::widgets::StatusMessageWidget*>(
        QStringLiteral("ContactListWidget_Item_Status_%1").arg(nickname));
    return status ? status->message() : QStringLiteral("<none>");
}

TEST(ZulCompactItemWidgetTest, BadgeToolTipsShowANameWithoutControlsOrAnOpenOverride)
{
    ZulCompactItemWidget row;
    row.setAchievement(brevont::domain::Achievement(5));
    row.resize(300, 40);
    row.show();
    // Looked up once and used for every nickname below, so the row must update this badge in place
    // rather than replace it.
    auto* badge = row.findChild<ui::widgets::AchievementWidget*>();
    ASSERT_TRUE(badge);
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        row.setNickname(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(QString::fromStdString(testsupport::shownToolTip(badge)),
            QStringLiteral("%1 has reached achievement level 5!"), hostile.visible));
    }
}

// Each setter adds to the state before it, which shows the precedence: a room name replaces the
// online status, and user id 10 brings the announcements line although the room name is still set.
TEST(ZulItemWidgetTest, StatusLineShowsAnnouncementsRoomNameOrStatus)
{
    ZulItemWidget row;
    row.resize(250, ZulItemWidget::rowHeight());
    EXPECT_EQ(ZulItemWidget::rowHeight(), 45);
    row.setNickname(QStringLiteral("bob"));
    row.setOnlineStatus(brevont::domain::UserOnlineStatus::Away);
    EXPECT_EQ(normalRowStatusText(row, "bob"), QStringLiteral("Away"));
    row.setRoomName(QStringLiteral("Lounge"));
    EXPECT_EQ(normalRowStatusText(row, "bob"), QStringLiteral("Lounge"));
    row.setUserId(10);
    EXPECT_EQ(
        normalRowStatusText(row, "bob"), QStringLiteral("Brevont updates, special offers and announcements"));
    EXPECT_EQ(QString(row.metaObject()->className()), QStringLiteral("ui::contact_list::ZulItemWidget"));
}

TEST(ZulItemWidgetTest, InARoomTheRoomButtonReplacesTheStatusLineAndIsNeverTooWide)
{
    ZulItemWidget row;
    row.resize(250, 45);
    row.setNickname(QStringLiteral("carol"));
    // Far wider than the row, so the button has to be cut to the text block less 7 pixels; for a
    // block of 178 that is at most 171.
    row.setRoomName(QString(200, QLatin1Char('W')));
    row.show();
    auto* status = row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_Status_carol"));
    EXPECT_TRUE(status->isVisible());
    QSignalSpy roomClicks(&row, &ZulItemWidgetInterface::roomBroadcastStatusClicked);
    // A room name alone leaves the status line in place; it is this call that swaps it for the
    // button.
    row.setInRoom(true);
    EXPECT_FALSE(status->isVisible());
    auto* button = row.findChild<diduda::FlatButton*>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_LE(button->width(), row.textBlockWidth() - 7);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(roomClicks.count(), 1);
}

// The row is never shown, so the widths must be right straight after each setter. The "5m" text
// costs 27 pixels, 178 down to 151, and clearing it gives them back.
TEST(ZulItemWidgetTest, TextBlockMakesRoomForTheRightPartOrTheAddButton)
{
    ZulItemWidget row;
    row.resize(250, 45);
    row.setNickname(QStringLiteral("dave"));
    EXPECT_EQ(row.textBlockWidth(), 178);
    row.setLastConversationText(QStringLiteral("5m"));
    EXPECT_EQ(row.textBlockWidth(), 178 - 27);
    row.setLastConversationText(QString());
    EXPECT_EQ(row.textBlockWidth(), 178);
    row.setAddButtonVisible(true);
    auto* add = row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_AddButton_dave"));
    ASSERT_TRUE(add);
    // Measured from the button's own width, so the check holds whatever that width is. A button 60
    // wide would leave a text block of 111 and start at x 172.
    EXPECT_EQ(row.textBlockWidth(), 156 + 15 - add->width());
    EXPECT_EQ(add->x(), 250 - add->width() - 18);
}

// Here the arrow and close button do not exist until the row is hovered, whereas the compact row
// has its arrow from the start and hides it.
TEST(ZulItemWidgetTest, HoverMenuAndSelectionLooks)
{
    ZulItemWidget row;
    row.resize(250, 45);
    row.setNickname(QStringLiteral("erin"));
    row.setRecent(true);
    row.show();
    auto* avatar = row.findChild<ui::widgets::Avatar*>();
    EXPECT_FALSE(row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_CloseButton_erin")));
    hoverRow(row, true);
    EXPECT_FALSE(avatar->isVisible());
    EXPECT_TRUE(row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_ShowMenuButton_erin")));
    auto* close = row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_CloseButton_erin"));
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(rowBackgroundAt(row).name(), QStringLiteral("#edf9ff"));

    // The menu is marked open before the mouse leaves, so the row goes from hover to menu look
    // without the avatar coming back between.
    row.setContextMenuShown(true);
    hoverRow(row, false);
    EXPECT_FALSE(avatar->isVisible());
    EXPECT_EQ(rowBackgroundAt(row).name(), QStringLiteral("#e6faff"));
    row.setContextMenuShown(false);
    EXPECT_TRUE(avatar->isVisible());
    // The arrow goes through a deferred delete, so it can still be found until this flush.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_ShowMenuButton_erin")));

    row.setSelected(true);
    row.setContextMenuShown(true);
    hoverRow(row, true);
    EXPECT_EQ(rowBackgroundAt(row).name(), QStringLiteral("#d0ecfa"));
}

// Showing the menu arrow under a pointer that has just come in enters the row again; the row still
// gets one arrow (it used to make arrows until the stack ran out).
TEST(ZulItemWidgetTest, APointerWhereTheArrowAppearsGetsOneArrow)
{
    QWidget window;
    window.resize(300, 100);
    // The window owns the row and deletes it. The row covers just part of the window, which leaves
    // room for the pointer to rest beside it.
    auto* row = new ZulItemWidget(&window);
    row->setGeometry(0, 0, 250, 45);
    row->setNickname(QStringLiteral("gail"));
    window.show();
    // Starts the pointer inside the window but off the row, so the next move is a real entry with
    // the toolkit's own enter events, not ones sent by hoverRow().
    QCursor::setPos(window.mapToGlobal(QPoint(290, 90)));
    QCoreApplication::processEvents();
    QCursor::setPos(window.mapToGlobal(QPoint(20, 15)));
    QCoreApplication::processEvents();
    // Collects all matches, because findChild() would return one arrow and hide any duplicates.
    const auto arrows
        = row->findChildren<QWidget*>(QStringLiteral("ContactListWidget_Item_ShowMenuButton_gail"));
    ASSERT_EQ(arrows.size(), 1);
    EXPECT_TRUE(arrows.first()->isVisible());
    EXPECT_FALSE(row->findChild<ui::widgets::Avatar*>()->isVisible());
}

// The add button suppresses the hover swap as in the compact row: the avatar stays and no arrow is
// even created.
TEST(ZulItemWidgetTest, ADirectoryResultWithItsAddButtonKeepsTheAvatarUnderTheMouse)
{
    ZulItemWidget row;
    row.resize(250, 45);
    row.setNickname(QStringLiteral("finn"));
    row.setAddButtonVisible(true);
    row.show();
    hoverRow(row, true);
    EXPECT_TRUE(row.findChild<ui::widgets::Avatar*>()->isVisible());
    EXPECT_FALSE(row.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_ShowMenuButton_finn")));
}

} // namespace
