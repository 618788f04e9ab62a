// My-rooms group headers: the parts each group shows, the filter's one-report rule, and heights.
#include "ui/rooms/browser/ClosableListWidget.h"

#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using ui::rooms::ClosableListWidget;
using ui::rooms::ClosableListWidgetEmptyItem;
using ui::rooms::ThreeStateFilterButton;

namespace {

// Tests group headers on their own, one ClosableListWidget per group type, with no page or model
// behind them. Setters add and remove parts, which are found again by accessible name or child
// type, and clicks emitted on those parts are followed to the header's own signals. A removed part
// disappears on a later turn, so its absence is polled for. State set from code must change what
// is shown without being reported as a user's change.
diduda::FlatButton* buttonNamed(QWidget* parent, const QString& accessibleName)
{
    for (auto* button : parent->findChildren<diduda::FlatButton*>()) {
        if (button->accessibleName() == accessibleName)
            return button;
    }
    return nullptr;
}

// One "accessible name=text" entry per label, in the order findChildren gives them, or an empty
// list when the header has no filter.
QStringList filterLabels(QWidget* header)
{
    QStringList out;
    if (auto* filter = header->findChild<ThreeStateFilterButton*>()) {
        for (auto* label : filter->findChildren<diduda::ClickableLabel*>())
            out << label->accessibleName() + QLatin1Char('=') + label->text();
    }
    return out;
}

TEST(ClosableListWidget, ShowsWhatEachSetterAsksAndDropsItLater)
{
    ClosableListWidget owned(ui::rooms::Owned);
    owned.setCreateButtonsVisible(true, true);
    auto* publicButton = buttonNamed(&owned, "Create Public Room");
    auto* privateButton = buttonNamed(&owned, "Create Private Room");
    ASSERT_TRUE(publicButton && privateButton);
    EXPECT_EQ(publicButton->text(), "+ CREATE PUBLIC ROOM");
    EXPECT_EQ(privateButton->text(), "+ CREATE PRIVATE ROOM");
    QSignalSpy publicClicks(&owned, &ClosableListWidget::createPublicRoomClicked);
    QSignalSpy privateClicks(&owned, &ClosableListWidget::createPrivateRoomClicked);
    emit publicButton->clicked();
    emit privateButton->clicked();
    EXPECT_EQ(publicClicks.count(), 1);
    EXPECT_EQ(privateClicks.count(), 1);
    owned.setCreateButtonsVisible(false, true);
    QTRY_VERIFY(!buttonNamed(&owned, "Create Public Room"));
    // The same pointer as before: hiding one button must not rebuild the other.
    EXPECT_EQ(buttonNamed(&owned, "Create Private Room"), privateButton);

    ClosableListWidget visited(ui::rooms::RecentlyVisited);
    visited.setClearAllVisible(true);
    visited.setFilterVisible(true);
    auto* clearAll = buttonNamed(&visited, "Clear All");
    ASSERT_TRUE(clearAll);
    EXPECT_EQ(clearAll->text(), "CLEAR ALL");
    EXPECT_EQ(filterLabels(&visited),
        (QStringList { "Show All Recently Visited Rooms=ALL", "Show Private Recently Visited Rooms=PRIVATE",
            "Show Public Recently Visited Rooms=PUBLIC" }));
    QSignalSpy cleared(&visited, &ClosableListWidget::clearAllClicked);
    emit clearAll->clicked();
    ASSERT_EQ(cleared.count(), 1);
    // The signal carries the group, so one receiver can serve several headers.
    EXPECT_EQ(cleared.at(0).at(0).value<ui::rooms::MyRoomsGroupType>(), ui::rooms::RecentlyVisited);

    // Becoming empty: Clear All goes, the card comes, and the header grows by the card.
    const int before = visited.height();
    visited.setClearAllVisible(false);
    visited.setEmptyItemVisible(true);
    QTRY_VERIFY(!buttonNamed(&visited, "Clear All"));
    auto* card = visited.findChild<ClosableListWidgetEmptyItem*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text(), QString::fromUtf8("You haven\u2019t visited any rooms yet."));
    // The card is a room tile high (44 + 2 px at 96 dpi), with 2 and 6 px around it.
    EXPECT_EQ(ClosableListWidgetEmptyItem::itemHeight(), 46);
    // The growth is exactly the card's 54 px, so Clear All took no height of its own when it went.
    EXPECT_EQ(visited.height(), before + 46 + 2 + 6);
}

TEST(ClosableListWidget, FilterReportsOnlyAUserChangeOnce)
{
    ClosableListWidget followed(ui::rooms::Followed);
    followed.setFilterVisible(true);
    auto* filter = followed.findChild<ThreeStateFilterButton*>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->state(), ThreeStateFilterButton::Left);
    QSignalSpy changes(&followed, &ClosableListWidget::filterStateChanged);
    auto labels = filter->findChildren<diduda::ClickableLabel*>();
    diduda::ClickableLabel* right = nullptr;
    diduda::ClickableLabel* left = nullptr;
    // The end labels are told apart by their properties, because the order of creation is not the
    // order on screen: Private was listed second above but sits on the right.
    for (auto* label : labels) {
        if (label->property("circleRight").toBool())
            right = label;
        if (label->property("circleLeft").toBool())
            left = label;
    }
    ASSERT_TRUE(right && left);
    // The label of the current choice is disabled.
    EXPECT_FALSE(left->isEnabled());
    emit right->clicked();
    // An emitted signal gets past the disabled label, so this checks that the filter itself
    // ignores a choice it already has.
    emit right->clicked();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<ui::rooms::MyRoomsGroupType>(), ui::rooms::Followed);
    EXPECT_EQ(changes.at(0).at(1).value<ui::rooms::FilterState>(), ui::rooms::Private);
    EXPECT_FALSE(right->isEnabled());

    // Told by the model: no report.
    followed.setFilterState(ui::rooms::Public);
    EXPECT_EQ(filter->state(), ThreeStateFilterButton::Middle);
    EXPECT_EQ(changes.count(), 1);
}

TEST(ClosableListWidget, TitleTogglesAndTheModelConfirms)
{
    ClosableListWidget admin(ui::rooms::Administered);
    // No setter has added another button to this header, so the first one found is the title.
    auto* toggle = admin.findChild<diduda::FlatButton*>();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text(), "Rooms I Admin");
    QSignalSpy minimize(&admin, &ClosableListWidget::minimizeClosableListClicked);
    QSignalSpy maximize(&admin, &ClosableListWidget::maximizeClosableListClicked);
    // The header flips its own state on each click without waiting for the model: the first click
    // asks to minimize, the second to maximize.
    emit toggle->clicked();
    emit toggle->clicked();
    EXPECT_EQ(minimize.count(), 1);
    EXPECT_EQ(maximize.count(), 1);
    // After two clicks the list counts as open, so a third would ask to minimize again. Being told
    // it is minimized makes that click ask to maximize.
    admin.setMinimized(true);
    emit toggle->clicked();
    EXPECT_EQ(maximize.count(), 2);
}

TEST(ClosableListWidget, OwnedHeaderIsOneUnitShorter)
{
    // The one-unit difference has to hold with the card and without it.
    for (bool card : { false, true }) {
        EXPECT_EQ(ClosableListWidget::preferredSize(ui::rooms::Owned, card).height() + ui::helpers::dpiScaledY(1),
            ClosableListWidget::preferredSize(ui::rooms::Followed, card).height());
    }
    using ui::helpers::dpiScaledY;
    // Unscaled, this is 250 by 14 + 24 + 6 + 1 = 45, which leaves 44 for the Owned header. Each
    // part is scaled separately, so rounding can make the sum differ from a scaled 45.
    EXPECT_EQ(ClosableListWidget::preferredSize(ui::rooms::Followed, false),
        QSize(ui::helpers::dpiScaledX(250), dpiScaledY(14) + dpiScaledY(24) + 2 * dpiScaledY(3) + dpiScaledY(1)));
}

} // namespace
