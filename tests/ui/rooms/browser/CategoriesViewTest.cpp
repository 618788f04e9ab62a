// The categories column: one open category at a time, which activations are reported, and the
// selected subcategory's highlight.
#include "ui/rooms/browser/CategoriesView.h"
#include "ui/rooms/browser/RoomsTreeView.h"
#include "ui/rooms/models/CategoriesModel.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace roles = ui::rooms::models;
using ui::rooms::CategoriesView;
using ui::rooms::CategoryItem;

namespace {

// Shows a small hand-built item model in a CategoriesView and checks how clicks and selection from
// code change the open category, the highlight and the categoryClicked signal. categoryRow fills
// the roles of one row, SetUp nests the rows, and tests find the resulting item widgets by
// accessible name. Clicks are made by emitting the inner tree's own signal, so no mouse position
// matters. Expansion changes at once, but item widgets come and go later and are polled for.
QStandardItem* categoryRow(const QString& name, bool subcategory, int count = 0)
{
    auto* item = new QStandardItem();
    item->setData(subcategory, roles::IsSubcategoryRole);
    item->setData(name, roles::CategoryNameRole);
    if (subcategory)
        item->setData(count, roles::RoomCountRole);
    return item;
}

class CategoriesViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A (two subcategories), B (one), C (none).
        auto* a = categoryRow(QStringLiteral("General"), false);
        a->appendRow(categoryRow(QStringLiteral("Lobby"), true, 60));
        // The spaces around the name are deliberate: the trimming test needs them.
        a->appendRow(categoryRow(QStringLiteral("  Help  "), true, 3));
        auto* b = categoryRow(QStringLiteral("Music"), false);
        b->appendRow(categoryRow(QStringLiteral("Rock"), true, 4));
        model.appendRow(a);
        model.appendRow(b);
        model.appendRow(categoryRow(QStringLiteral("Empty"), false));
        view.setModel(&model);
        view.resize(230, 500);
        view.show();
        // itemNamed looks at visible items, so the window has to be on screen before a test
        // starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QModelIndex top(int row) const { return model.index(row, 0); }

    // Matches the full accessible name, spaces included, and skips hidden items, so null also
    // stands for an item whose category has closed.
    CategoryItem* itemNamed(const QString& name) const
    {
        for (auto* item : view.findChildren<CategoryItem*>()) {
            if (item->isVisible() && item->accessibleName() == name)
                return item;
        }
        return nullptr;
    }

    void activate(const QModelIndex& index) { emit view.tree()->clicked(index); }

    // Declared before the view, so the model outlives the view that points to it.
    QStandardItemModel model;
    CategoriesView view;
};

TEST_F(CategoriesViewTest, OneCategoryIsOpenAtATime)
{
    // The count runs on through the test: 1, still 1 for the repeated click, then 2, 3 and 4.
    QSignalSpy clicked(&view, &CategoriesView::categoryClicked);
    activate(top(0));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_TRUE(view.tree()->isExpanded(top(0)));
    QTRY_VERIFY(itemNamed(QStringLiteral("Lobby")) != nullptr);

    // The open category again: nothing.
    activate(top(0));
    EXPECT_EQ(clicked.count(), 1);

    // A category without subcategories is reported but leaves the open one open.
    activate(top(2));
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_TRUE(view.tree()->isExpanded(top(0)));

    // A subcategory is reported and changes nothing.
    activate(model.index(1, 0, top(0)));
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_EQ(clicked.at(2).at(0).toModelIndex(), model.index(1, 0, top(0)));
    EXPECT_TRUE(view.tree()->isExpanded(top(0)));

    // Another category with subcategories closes the first.
    activate(top(1));
    EXPECT_EQ(clicked.count(), 4);
    EXPECT_TRUE(view.tree()->isExpanded(top(1)));
    EXPECT_FALSE(view.tree()->isExpanded(top(0)));
    QTRY_VERIFY(itemNamed(QStringLiteral("Lobby")) == nullptr);
    EXPECT_NE(itemNamed(QStringLiteral("Rock")), nullptr);
}

TEST_F(CategoriesViewTest, SelectingMarksTheSubcategoryWithoutReporting)
{
    QSignalSpy clicked(&view, &CategoriesView::categoryClicked);
    // Takes the category and then its subcategory, and opens the category without the signal a
    // click would send.
    view.selectCategory(top(0), model.index(0, 0, top(0)));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(view.tree()->isExpanded(top(0)));
    QTRY_VERIFY(itemNamed(QStringLiteral("Lobby")) != nullptr);
    EXPECT_TRUE(itemNamed(QStringLiteral("Lobby"))->isSelected());

    view.selectCategory(top(1), model.index(0, 0, top(1)));
    EXPECT_FALSE(view.tree()->isExpanded(top(0)));
    QTRY_VERIFY(itemNamed(QStringLiteral("Rock")) != nullptr);
    EXPECT_TRUE(itemNamed(QStringLiteral("Rock"))->isSelected());
}

TEST_F(CategoriesViewTest, NamesAreTrimmedAndMarkedLeftToRight)
{
    activate(top(0));
    QTRY_VERIFY(itemNamed(QStringLiteral("  Help  ")) != nullptr);
    // Only the drawn name is trimmed and marked; the accessible name keeps its spaces, which is
    // why the lookup uses the padded text.
    EXPECT_EQ(itemNamed(QStringLiteral("  Help  "))->shownName(), QString(QChar(0x200E)) + QStringLiteral("Help"));
    EXPECT_EQ(itemNamed(QStringLiteral("General"))->type(), CategoryItem::Category);
    EXPECT_EQ(itemNamed(QStringLiteral("Lobby"))->type(), CategoryItem::Subcategory);
}

} // namespace

namespace {

TEST_F(CategoriesViewTest, UnderRightToLeftTheTitleAndTheTreeKeepTheirMarginOnTheLeadingSide)
{
    auto* title = view.findChild<QWidget*>(QStringLiteral("CategoriesView_Title"));
    ASSERT_TRUE(title);
    // The margins are design pixels, scaled by the screen: read them against the left-to-right place.
    const int leadingTitle = title->geometry().left();
    const int leadingTree = view.tree()->geometry().left();
    // The title sits further in than the tree, so the two margins cannot be mistaken for each
    // other below.
    ASSERT_GT(leadingTitle, leadingTree);
    view.setLayoutDirection(Qt::RightToLeft);
    // QRect::right() is left + width - 1, hence the extra 1. In a view 230 wide, a title 100 wide
    // with a margin of 10 ends at 219 when mirrored, and 230 - 219 - 1 is 10 again.
    QTRY_COMPARE(view.width() - title->geometry().right() - 1, leadingTitle);
    // Needs no polling, as the title's new place shows that the layout has already run.
    EXPECT_EQ(view.width() - view.tree()->geometry().right() - 1, leadingTree);
    view.setLayoutDirection(Qt::LeftToRight);
    QTRY_COMPARE(title->geometry().left(), leadingTitle);
}

} // namespace
