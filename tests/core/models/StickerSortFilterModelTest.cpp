// The picker's search filter over a small two-level fixture: categories with emoji, packs with
// stickers, the shop entry.

#include "core/models/StickerSortFilterModel.h"

#include "core/models/EmojiStickerTypes.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

using namespace core::models;

// Builds a small item tree by hand, puts the search filter on top and compares what is left after
// each search text. Emoji are matched by name and keywords, packs by name, title and tags; a pack
// that matches keeps all its stickers. The shop entry stays through every search here, an emoji
// category stays even with nothing left in it, and the recent group is gone while there is text.
// The tree is filled after the filter is attached, so its rows reach the filter as insertions.
QStandardItem* filterFixtureItem(int kind)
{
    auto* item = new QStandardItem;
    item->setData(QVariant::fromValue(EmojiStickerItemType(kind)), ItemTypeRole);
    return item;
}

QStandardItem* filterFixtureCategory(const QString& name)
{
    QStandardItem* item = filterFixtureItem(EmojiCategoryTitle);
    item->setData(name, NameRole);
    return item;
}

QStandardItem* filterFixtureEmoji(const QString& name, const QStringList& keywords)
{
    QStandardItem* item = filterFixtureItem(EmojiItem);
    item->setData(name, ItemNameRole);
    item->setData(keywords, KeywordsRole);
    return item;
}

QStandardItem* filterFixturePack(const QString& name, const QString& title, const QStringList& tags)
{
    QStandardItem* item = filterFixtureItem(StickerPackTitle);
    item->setData(name, NameRole);
    item->setData(title, TitleRole);
    item->setData(tags, TagsRole);
    // The fixed count of three makes a partly filtered pack visible, since a matching pack has to
    // show as ":3".
    for (int i = 0; i < 3; ++i) {
        QStandardItem* sticker = filterFixtureItem(StickerItem);
        sticker->setData(name + QString::number(i), ItemNameRole);
        item->appendRow(sticker);
    }
    return item;
}

class StickerSortFilterModelTest : public ::testing::Test
{
protected:
    StickerSortFilterModelTest()
    {
        source.appendRow(filterFixtureItem(ShopItem));
        QStandardItem* recent = filterFixtureCategory(QStringLiteral("recent"));
        // The same emoji stands in "smile" as well, so a search for it would also match here if
        // the group were not hidden.
        recent->appendRow(filterFixtureEmoji(QStringLiteral("cat face"), {}));
        source.appendRow(recent);
        QStandardItem* smile = filterFixtureCategory(QStringLiteral("smile"));
        smile->appendRow(filterFixtureEmoji(QStringLiteral("cat face"), { QStringLiteral("kitty") }));
        smile->appendRow(filterFixtureEmoji(QStringLiteral("grinning"), { QStringLiteral("happy") }));
        source.appendRow(smile);
        source.appendRow(filterFixturePack(QStringLiteral("pals"), QStringLiteral("Good Pals"), { QStringLiteral("cats") }));
        source.appendRow(filterFixturePack(QStringLiteral("dogs"), QStringLiteral("Woof"), { QStringLiteral("bark") }));
    }

    // Top-level rows as "name:children" (the shop entry as "shop").
    QStringList shown() const
    {
        QStringList rows;
        for (int row = 0; row < filter.rowCount(); ++row) {
            const QModelIndex index = filter.index(row, 0);
            const QString name = index.data(ItemTypeRole).toInt() == ShopItem ? QStringLiteral("shop")
                                                                              : index.data(NameRole).toString();
            rows << name + QLatin1Char(':') + QString::number(filter.rowCount(index));
        }
        return rows;
    }

    QStandardItemModel source;
    StickerSortFilterModel filter { &source };
    QAbstractItemModelTester tester { &filter, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(StickerSortFilterModelTest, MatchesByText)
{
    // The cases share one filter, so rows have to come back as well as go: "dogs" is absent for
    // "kit" and present again for "woo". "kit" is part of the keyword "kitty", "woo" of the title
    // "Woof" and "dog" of the pack name "dogs".
    const struct {
        QString text;
        QStringList rows;
        bool noResults;
    } cases[] = {
        { {}, { "shop:0", "recent:1", "smile:2", "pals:3", "dogs:3" }, false },
        // Capitals match; the pack comes through its tag alone, the emoji through its name.
        { "CAT", { "shop:0", "smile:1", "pals:3" }, false },
        { "kit", { "shop:0", "smile:1" }, false },
        { "woo", { "shop:0", "smile:0", "dogs:3" }, false },
        { "dog", { "shop:0", "smile:0", "dogs:3" }, false },
        { "happy", { "shop:0", "smile:1" }, false },
        { "zebra", { "shop:0", "smile:0" }, true },
    };
    for (const auto& c : cases) {
        filter.setFilterText(c.text);
        EXPECT_EQ(shown(), c.rows) << c.text.toStdString();
        // For "zebra" two rows are left, the shop entry and the empty category, and neither counts
        // as a result.
        EXPECT_EQ(filter.hasNoResults(), c.noResults) << c.text.toStdString();
    }
}

TEST_F(StickerSortFilterModelTest, RecentHiddenWhileSearchingEvenWhenItsEmojiMatch)
{
    filter.setFilterText(QStringLiteral("cat face"));
    // The rows carry a child count, so the joined text is searched for the bare name to catch the
    // group with any number of children.
    EXPECT_FALSE(shown().join(',').contains(QLatin1String("recent")));
    filter.setFilterText(QString());
    EXPECT_TRUE(shown().contains(QStringLiteral("recent:1")));
}

TEST_F(StickerSortFilterModelTest, SameTextFiltersOnce)
{
    QSignalSpy resets(&filter, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
    filter.setFilterText(QStringLiteral("zebra"));
    const int afterFirst = resets.count() + removed.count();
    // Without a first signal the comparison below would hold for a filter that never did anything.
    EXPECT_GT(afterFirst, 0);
    filter.setFilterText(QStringLiteral("zebra"));
    EXPECT_EQ(resets.count() + removed.count(), afterFirst);
}

TEST_F(StickerSortFilterModelTest, EmptyModelHasNoResults)
{
    // No text is set here: having no rows at all is enough.
    QStandardItemModel empty;
    StickerSortFilterModel filterOfEmpty(&empty);
    EXPECT_TRUE(filterOfEmpty.hasNoResults());
}

TEST_F(StickerSortFilterModelTest, SortingKeepsSourceOrder)
{
    // The letter is in "Good Pals", "Woof" and "dogs" but in no emoji name or keyword, which
    // leaves two packs to be ordered.
    filter.setFilterText(QStringLiteral("o"));
    filter.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(shown(), (QStringList { "shop:0", "smile:0", "pals:3", "dogs:3" }));
    filter.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(shown().first(), QStringLiteral("dogs:3"));
}

} // namespace
