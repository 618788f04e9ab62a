/*
 * Checks how the contact list's delegate turns model rows into widgets: the class and height it
 * picks, the signals it sends for clicks and menus, and how a finished row looks in both layout
 * directions. Most tests fill a QStandardItemModel through the row helpers, have DelegateFixture
 * create a row's widget, then emit that widget's signals by hand or measure its parts and its
 * grabbed picture. Tests that show an age from a stored time first replace the contact list clock,
 * which lives outside the fixture, and hand it back at their end.
 */
#include "ui/contact_list/ContactListItemDelegate.h"
#include "diduda/ClickableLabel.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "ui/contact_list/ContactListClock.h"
#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/RoomItemWidget.h"
#include "ui/contact_list/TitleWidget.h"
#include "ui/contact_list/ZulCompactItemWidget.h"
#include "ui/contact_list/ZulItemWidget.h"
#include "ui/widgets/Avatar.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui::contact_list;

namespace {

// Takes the kind as a plain int so that a table can pass a bare number such as 9 beside the named
// kinds. The item belongs to the caller until appendRow hands it to a model.
QStandardItem* delegateRow(int kind, bool compact = false)
{
    auto* item = new QStandardItem;
    item->setData(QVariant::fromValue(ContactListModelItemType(kind)), ItemTypeRole);
    item->setData(compact, CompactModeRole);
    return item;
}

// Sets the id, nickname and section alone; a test that needs a conversation time or an unread
// count adds it to the returned item before or after appending it.
QStandardItem* delegateUserRow(int userId, const QString& nickname, int section, bool compact = false)
{
    auto* item = delegateRow(UserItem, compact);
    item->setData(userId, UserIdRole);
    item->setData(nickname, UserNicknameRole);
    item->setData(QVariant::fromValue(ContactListModelUserSection(section)), UserSectionRole);
    return item;
}

// Members are destroyed from the bottom up: the delegate goes first, then the view with its child
// widgets, and the model last, so the model outlives whatever still refers to its rows.
struct DelegateFixture
{
    // Calls createEditor directly, with no item view in between, so nothing takes the widget back
    // by itself when its row changes or goes. A test that wants that calls destroyEditor.
    QWidget* widgetFor(int row)
    {
        QStyleOptionViewItem option;
        QWidget* widget = delegate.createEditor(&view, option, model.index(row, 0));
        // Just the width is forced here. The height stays as the delegate left it, which is what
        // the height checks read.
        widget->resize(250, widget->height());
        return widget;
    }

    QStandardItemModel model;
    QWidget view;
    ContactListItemDelegate delegate;
};

TEST(ContactListItemDelegateTest, KindAndCompactChooseTheRowClassAndHeight)
{
    struct Row
    {
        int kind;
        bool compact;
        const char* className;
        int height;
    };
    // The row number in the model is also the index into this table, so both must keep the same
    // order. The compact flag changes the result for rooms (45 or 29) and for users (45 or 22),
    // and kind 9 still yields a widget, a plain QWidget of height 0.
    const QVector<Row> rows {
        { TitleItem, false, "ui::contact_list::TitleWidget", 36 },
        { RoomItem, false, "ui::contact_list::RoomItemWidget", 45 },
        { RoomItem, true, "ui::contact_list::RoomCompactItemWidget", 29 },
        { UserItem, false, "ui::contact_list::ZulItemWidget", 45 },
        { UserItem, true, "ui::contact_list::ZulCompactItemWidget", 22 },
        { ButtonItem, false, "ui::contact_list::SearchButtonItemWidget", 34 },
        { LoadingItem, false, "", 46 },
        { NoResultsItem, true, "", 170 },
        { TextItem, false, "ui::contact_list::TextItemWidget", 38 },
        { SpacerItem, false, "QWidget", 14 },
        { 9, false, "QWidget", 0 },
    };
    DelegateFixture f;
    f.view.resize(260, 600);
    for (const auto& row : rows)
        f.model.appendRow(delegateRow(row.kind, row.compact));
    QStyleOptionViewItem option;
    // The expected hint is 260 wide, the view's width, and the option's own rectangle is left
    // empty, so the view has to be handed over here. widgetFor makes the rows 250 wide, which is
    // why the widgets are compared by height alone.
    option.widget = &f.view;
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.delegate.sizeHint(option, f.model.index(i, 0)), QSize(260, rows[i].height));
        QWidget* widget = f.widgetFor(i);
        ASSERT_TRUE(widget);
        // An empty name in the table leaves the class open, as for the loading and no-results
        // rows; their heights are still compared.
        if (*rows[i].className) {
            // metaObject() gives the namespaced name of the most derived class declared with
            // Q_OBJECT, so a row class without that macro would show up here under its base's
            // name.
            EXPECT_STREQ(widget->metaObject()->className(), rows[i].className);
        }
        EXPECT_EQ(widget->height(), rows[i].height);
    }
}

TEST(ContactListItemDelegateTest, TimeTextCountsWholeDaysHoursAndMinutes)
{
    const QDateTime now(QDate(2026, 12, 17), QTime(12, 0));
    // Each pair is an age in seconds and its text. A unit takes over just past its limit, not on
    // it: 3600 is still "60m" and 3601 is "1h", 86400 is still "24h" and 86401 is "1d". Parts of a
    // unit are dropped, so 119 gives "1m". The last age does not fit in 32 bits: 3000000000 /
    // 86400 is 34722.2, hence "34722d".
    const QVector<QPair<qint64, QString>> table { { 60, "1m" }, { 90, "1m" }, { 119, "1m" }, { 3600, "60m" },
        { 3601, "1h" }, { 7200, "2h" }, { 86400, "24h" }, { 86401, "1d" }, { 3 * 86400, "3d" }, { -5, "1m" },
        { qint64(3) * 1000 * 1000 * 1000, "34722d" } };
    // Going back by a negative age goes forward: -5 puts the time five seconds after now, and the
    // text is then the smallest one, "1m".
    for (const auto& [seconds, text] : table)
        EXPECT_EQ(contactListTimeText(now.addSecs(-seconds), now), text) << seconds;
}

TEST(ContactListItemDelegateTest, ContactRowsReportTheirRowsIdAtTheTimeOfTheAction)
{
    DelegateFixture f;
    // The two sections differ on purpose: the second argument of userItemDoubleClicked must be
    // true for a row found among the contacts and false for one from the directory.
    f.model.appendRow(delegateUserRow(2, QStringLiteral("bob"), ContactSearchSection));
    f.model.appendRow(delegateUserRow(3, QStringLiteral("carol"), DirectorySearchSection));
    QSignalSpy doubles(&f.delegate, &ContactListItemDelegate::userItemDoubleClicked);
    QSignalSpy clicks(&f.delegate, &ContactListItemDelegate::userItemClicked);
    // The signals are emitted through the interface class, so the test needs no knowledge of which
    // concrete row widget the delegate chose.
    auto* bob = qobject_cast<ZulItemWidgetInterface*>(f.widgetFor(0));
    auto* carol = qobject_cast<ZulItemWidgetInterface*>(f.widgetFor(1));
    emit bob->doubleClicked();
    emit carol->doubleClicked();
    ASSERT_EQ(doubles.count(), 2);
    EXPECT_EQ(doubles.at(0).at(0).toInt(), 2);
    EXPECT_TRUE(doubles.at(0).at(1).toBool());
    EXPECT_FALSE(doubles.at(1).at(1).toBool());

    // The id is read when the action comes: a changed row reports its new user.
    f.model.item(0)->setData(5, UserIdRole);
    emit bob->clicked();
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 5);

    // A row that has gone reports nothing, rather than user 0.
    f.model.removeRow(0);
    // The widget for bob is still alive although its row is gone, because it was never handed
    // back; its signals can therefore still arrive at the delegate. The click count stays at the 1
    // reached before the removal.
    emit bob->clicked();
    emit bob->addZulButtonClicked();
    EXPECT_EQ(clicks.count(), 1);

    // Handed back and out again for another row: only the new row's id.
    QSignalSpy adds(&f.delegate, &ContactListItemDelegate::addZulButtonClicked);
    // Removing row 0 moved carol up from row 1 to row 0, so that is the index to hand back. The
    // row for gina, appended next, becomes row 1.
    f.delegate.destroyEditor(carol, f.model.index(0, 0));
    f.model.appendRow(delegateUserRow(7, QStringLiteral("gina"), RecentSection));
    QWidget* reused = f.widgetFor(1);
    // The same object must come back, not an equal one: the delegate keeps a returned widget and
    // gives it out for the next row of its kind.
    EXPECT_EQ(reused, carol);
    emit carol->addZulButtonClicked();
    // Exactly one signal also shows that reuse leaves no second connection behind; one left from
    // carol's time would raise the count to 2 or bring the old id.
    ASSERT_EQ(adds.count(), 1);
    EXPECT_EQ(adds.at(0).at(0).toInt(), 7);
}

TEST(ContactListItemDelegateTest, RightClickAndTheMenuArrowGiveGlobalPoints)
{
    DelegateFixture f;
    f.model.appendRow(delegateUserRow(2, QStringLiteral("bob"), OnlineSection));
    QSignalSpy menus(&f.delegate, &ContactListItemDelegate::userContextMenuRequested);
    auto* row = qobject_cast<ZulItemWidgetInterface*>(f.widgetFor(0));
    // This point is in the row's own coordinates, so the delegate has to map it to the screen. The
    // arrow's point in the next emit is already global and must pass through unchanged; mapping it
    // again would move the menu by the row's position.
    emit row->customContextMenuRequested(QPoint(5, 6));
    emit row->vButtonClicked(QPoint(300, 400));
    ASSERT_EQ(menus.count(), 2);
    EXPECT_EQ(menus.at(0).at(1).toPoint(), row->mapToGlobal(QPoint(5, 6)));
    EXPECT_EQ(menus.at(1).at(1).toPoint(), QPoint(300, 400));
}

TEST(ContactListItemDelegateTest, OnlyRecentAndOnlineTitlesOpenMenus)
{
    DelegateFixture f;
    // One title for each type value from 0 to 5, so that the row number equals the title type.
    for (int type = 0; type <= 5; ++type) {
        auto* item = delegateRow(TitleItem);
        item->setData(QVariant::fromValue(ContactListModelTitleType(type)), TitleTypeRole);
        f.model.appendRow(item);
    }
    QSignalSpy recent(&f.delegate, &ContactListItemDelegate::recentTitleContextMenuRequested);
    QSignalSpy online(&f.delegate, &ContactListItemDelegate::onlineTitleContextMenuRequested);
    for (int row = 0; row <= 5; ++row) {
        auto* title = qobject_cast<TitleWidget*>(f.widgetFor(row));
        emit title->clicked();
        emit title->customContextMenuRequested(QPoint());
    }
    // Each title asks twice, once by click and once by right click, so a count of 2 fits one title
    // type answering both ways while the others add nothing.
    EXPECT_EQ(recent.count(), 2);
    EXPECT_EQ(online.count(), 2);
}

TEST(ContactListItemDelegateTest, RecentRowsShowTheirTimeAndBlackRoomNamesAreSoftened)
{
    DelegateFixture f;
    // Noon on the same day as the stored times of 10:00, so the age comes out as "2h" whenever the
    // test runs.
    setContactListClock([] { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); });
    auto* recent = delegateUserRow(2, QStringLiteral("bob"), RecentSection);
    recent->setData(QDateTime(QDate(2026, 12, 17), QTime(10, 0)), UserLastConversationTimeRole);
    auto* online = delegateUserRow(3, QStringLiteral("carol"), OnlineSection);
    // The online row gets the same time as the recent one, so a missing "2h" there comes from its
    // section and not from a missing value.
    online->setData(QDateTime(QDate(2026, 12, 17), QTime(10, 0)), UserLastConversationTimeRole);
    auto* room = delegateRow(RoomItem);
    room->setData(QStringLiteral("Lounge"), RoomNameRole);
    room->setData(QColor(Qt::black), RoomNameColorRole);
    f.model.appendRow(recent);
    f.model.appendRow(online);
    f.model.appendRow(room);
    // Gathers the text of all PlainText descendants at any depth, hidden ones included, so callers
    // look for one entry and do not rely on order or number.
    const auto texts = [](QWidget* widget) {
        QStringList found;
        for (auto* text : widget->findChildren<diduda::PlainText*>())
            found << text->text();
        return found;
    };
    EXPECT_TRUE(texts(f.widgetFor(0)).contains(QStringLiteral("2h")));
    EXPECT_FALSE(texts(f.widgetFor(1)).contains(QStringLiteral("2h")));
    QWidget* roomRow = f.widgetFor(2);
    EXPECT_EQ(roomRow->objectName(), QStringLiteral("RoomItem_Lounge"));
    // The row can hold several texts, so one label with both the room's name and the softened
    // colour is enough. Black stays black but its alpha falls from 255 to 178, about 70 percent.
    bool softened = false;
    for (auto* text : roomRow->findChildren<diduda::PlainText*>())
        softened = softened
            || (text->text() == QStringLiteral("Lounge") && text->textColor() == QColor(0, 0, 0, 178));
    EXPECT_TRUE(softened);
    // The clock is not part of the fixture; left in place, the fixed noon would carry over into
    // the tests that run next.
    setContactListClock({});
}

// Where a part of a row is inked, in row coordinates: the columns where the row's picture
// differs from its background inside the part's rectangle.
QPair<int, int> inkedColumns(const QImage& rowImage, const QRect& part)
{
    // The pixel near the corner stands for the whole background, so the row must draw nothing
    // there. Row coordinates are used as pixel positions, which holds at a device pixel ratio of
    // 1.
    const QColor background = rowImage.pixelColor(1, 1);
    // Both ends stay -1 when nothing is inked. Ink in columns 12 to 20 and 25 to 30 gives {12,
    // 30}: gaps between letters do not matter.
    int first = -1;
    int last = -1;
    for (int x = std::max(0, part.left()); x <= std::min(rowImage.width() - 1, part.right()); ++x)
        for (int y = std::max(0, part.top()); y <= std::min(rowImage.height() - 1, part.bottom()); ++y)
            if (rowImage.pixelColor(x, y) != background) {
                if (first < 0)
                    first = x;
                last = x;
                // One differing pixel marks the column, so the rest of it need not be read.
                break;
            }
    return { first, last };
}

// mapTo needs the row to be an ancestor of the part, at any depth.
QRect rectInRow(QWidget* row, QWidget* part)
{
    return QRect(part->mapTo(row, QPoint(0, 0)), part->size());
}

// The picture is kept as its rectangle, but the name and tail as the columns they ink, since a
// label's box can be wider than its text and would hide text aligned to the wrong side.
struct RowShape
{
    QRect picture;
    QPair<int, int> nameInk;
    QPair<int, int> tailInk;
    int width = 0;
};

TEST(ContactListItemDelegateTest, RowsMirrorWholeUnderARightToLeftDirection)
{
    setContactListClock([] { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); });
    enum Kind { Recent, Compact, Room };
    struct Case
    {
        Kind kind;
        bool switchedAfterwards; // built left to right, then the direction changes
    };
    const QVector<Case> cases { { Recent, false }, { Recent, true }, { Compact, false }, { Compact, true },
        { Room, false }, { Room, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " switched " << c.switchedAfterwards);
        // Builds a fresh row in the given direction and returns plain numbers, so nothing refers
        // to the fixture after it is destroyed on return.
        const auto shape = [&c](Qt::LayoutDirection direction) {
            DelegateFixture f;
            f.view.resize(250, 200);
            f.view.setLayoutDirection(c.switchedAfterwards ? Qt::LeftToRight : direction);
            QStandardItem* item = nullptr;
            if (c.kind == Room) {
                item = delegateRow(RoomItem);
                item->setData(QStringLiteral("Lounge"), RoomNameRole);
                item->setData(12, RoomMemberCountRole);
            } else {
                item = delegateUserRow(2, QStringLiteral("bob"), RecentSection, c.kind == Compact);
                item->setData(QDateTime(QDate(2026, 12, 17), QTime(10, 0)), UserLastConversationTimeRole);
                // The compact row's tail is its unread badge, so it needs a count; the full row's
                // tail is the age "2h", from 10:00 seen at noon.
                if (c.kind == Compact)
                    item->setData(3, UserUnreadCountRole);
            }
            f.model.appendRow(item);
            QWidget* row = f.widgetFor(0);
            f.view.show();
            if (c.switchedAfterwards)
                f.view.setLayoutDirection(direction);
            // The direction is set on the view alone; a child widget takes it over unless it has
            // one set on itself.
            EXPECT_EQ(row->layoutDirection(), direction);

            QWidget* picture = nullptr;
            QWidget* name = nullptr;
            QWidget* tail = nullptr;
            if (c.kind == Room) {
                picture = row->findChild<diduda::ClickableLabel*>();
                tail = row->findChild<QWidget*>(QStringLiteral("RoomItem_MemberCount"));
                for (auto* text : row->findChildren<diduda::PlainText*>())
                    if (text->text() == QStringLiteral("Lounge"))
                        name = text;
            } else {
                // The compact row has its status dot where the full row has its picture.
                if (c.kind == Compact)
                    picture
                        = row->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_StatusIcon_bob"));
                else
                    picture = row->findChild<ui::widgets::Avatar*>();
                name = row->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_UserName_bob"));
                // For a full recent row this is replaced below by the label showing "2h".
                tail = row->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_UnreadBadge"));
                if (c.kind == Recent)
                    for (auto* text : row->findChildren<diduda::PlainText*>())
                        if (text->text() == QStringLiteral("2h"))
                            tail = text;
            }
            RowShape result;
            if (!picture || !name || !tail) {
                // An ASSERT macro returns without a value, which does not compile in a lambda
                // returning RowShape, so the failure is recorded and an empty shape returned.
                ADD_FAILURE() << "a part of the row is missing";
                return result;
            }
            // The name row lays out on the next turn of the event loop.
            EXPECT_TRUE(QTest::qWaitFor([&] { return name->isVisible() && name->width() > 0; }));
            QCoreApplication::processEvents();
            const QImage image = row->grab().toImage();
            result.picture = rectInRow(row, picture);
            result.nameInk = inkedColumns(image, rectInRow(row, name));
            result.tailInk = inkedColumns(image, rectInRow(row, tail));
            result.width = row->width();
            return result;
        };
        const RowShape ltr = shape(Qt::LeftToRight);
        const RowShape rtl = shape(Qt::RightToLeft);
        ASSERT_EQ(ltr.width, rtl.width);
        const int w = ltr.width;
        // Being above 0 also rules out -1, the answer for a part without ink.
        EXPECT_GT(ltr.nameInk.first, 0);
        EXPECT_GT(ltr.tailInk.first, 0);
        // Left to right: picture, then name, the age or count at the far end (a room's count
        // is on the line below its name).
        EXPECT_LT(ltr.picture.left(), ltr.nameInk.first);
        if (c.kind != Room)
            EXPECT_LT(ltr.nameInk.second, ltr.tailInk.first);
        // Right to left: the same places, seen in a mirror.
        EXPECT_EQ(rtl.picture, QStyle::visualRect(Qt::RightToLeft, QRect(0, 0, w, 1), ltr.picture))
            << "picture";
        // The rectangle of the picture must mirror exactly, but letters are moved and not flipped,
        // so the uneven blank space at their sides may shift the inked columns by a few pixels.
        constexpr int glyphSlack = 3;
        // Column x mirrors to w - 1 - x, which swaps the two ends: with w at 250, ink from 40 to
        // 60 belongs at 189 to 209, so the mirrored last column is checked against the original
        // first one.
        EXPECT_NEAR(rtl.nameInk.second, w - 1 - ltr.nameInk.first, glyphSlack) << "name";
        EXPECT_NEAR(rtl.nameInk.first, w - 1 - ltr.nameInk.second, glyphSlack) << "name";
        EXPECT_NEAR(rtl.tailInk.second, w - 1 - ltr.tailInk.first, glyphSlack) << "age or count";
        EXPECT_NEAR(rtl.tailInk.first, w - 1 - ltr.tailInk.second, glyphSlack) << "age or count";
        EXPECT_GT(rtl.picture.left(), rtl.nameInk.second);
        if (c.kind != Room)
            EXPECT_GT(rtl.nameInk.first, rtl.tailInk.second);
    }
    setContactListClock({});
}

} // namespace

// A Recent row's status line ends, faded, a gap before the age, whatever the age's length in the
// language, the row's width and the direction: the age is placed from the row's far end, the
// status from its near one.
TEST(ContactListItemDelegateTest, ARecentRowsStatusEndsAGapBeforeItsAge)
{
    // Texts from two to seven characters in several scripts, set on the row directly, so no clock
    // is involved here.
    const QStringList ages { QStringLiteral("1m"), QStringLiteral("1 Std."), QStringLiteral("59 Min."),
        QStringLiteral("23 ч"), QString::fromUtf8("\u0665\u0669 \u062f") };
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        for (const int width : { 228, 245, 300 }) {
            for (const QString& age : ages) {
                SCOPED_TRACE(testing::Message()
                    << "direction " << direction << " width " << width << " age " << age.toStdString());
                QWidget view;
                view.setLayoutDirection(direction);
                view.resize(width, 100);
                // The row is made without the delegate; the view is its parent and deletes it at
                // the end of each round.
                auto* row = new ZulItemWidget(&view);
                row->setNickname(QStringLiteral("bob"));
                row->setOnlineStatus(brevont::domain::UserOnlineStatus::Online);
                // Longer than the widest row tried, so that the status must be cut short and the
                // gap is really put to use.
                row->setRoomName(QStringLiteral("A room whose name runs on well past the row"));
                row->setRecent(true);
                row->setLastConversationText(age);
                row->resize(width, row->height());
                view.show();
                auto* status = row->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_Status_bob"));
                diduda::PlainText* ageText = nullptr;
                // The label is found by its full text, so an age that had been shortened in the
                // label would leave ageText null and stop the test at the assertion below.
                for (auto* text : row->findChildren<diduda::PlainText*>())
                    if (text->text() == age)
                        ageText = text;
                ASSERT_TRUE(status && ageText);
                ASSERT_TRUE(QTest::qWaitFor([&] { return status->isVisible() && ageText->isVisible(); }));
                QCoreApplication::processEvents();
                const QRect statusRect = rectInRow(row, status);
                const QRect ageRect = rectInRow(row, ageText);
                // The age's own text, whole, inside its box.
                EXPECT_GE(ageRect.width(), QFontMetrics(ageText->font()).horizontalAdvance(age));
                EXPECT_TRUE(row->rect().contains(ageRect));
                const int gap = dpiScaledX(4);
                // QRect::right() is the last column inside the rectangle. With a gap of 4, a
                // status whose last column is 150 allows the age to start at 154 or later; right
                // to left, the same is checked from the other side.
                if (direction == Qt::LeftToRight)
                    EXPECT_LE(statusRect.right() + gap, ageRect.left()) << "the status runs into the age";
                else
                    EXPECT_GE(statusRect.left() - gap, ageRect.right()) << "the status runs into the age";
            }
        }
    }
}
