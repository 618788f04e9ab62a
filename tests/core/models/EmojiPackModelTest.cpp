// The emoji page's model over a small catalogue: shop entry, categories, the recent group built
// from the user's picks.

#include "core/models/EmojiPackModel.h"

#include "core/models/EmojiStickerTypes.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "tests/support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace {

// Runs the emoji page's model on a catalogue read from Qt resources, with settings that keep the
// recent picks in memory and a renderer that paints plain squares. The tests drive it through
// reset, clear, addRecentEmoji and the settings' currentUserSpecified signal, then read the tree
// back as lists of row names. A pick goes from the model into the settings and comes back from
// there as the recent group, but only once reset has built the page.
class EmojiModelSettings : public testsupport::NullSettingsRepository
{
public:
    QVector<brevont::domain::RecentEmote> recentEmojis() const override { return emojis; }
    void setRecentEmojis(const QVector<brevont::domain::RecentEmote>& list) override { emojis = list; }
    QVector<brevont::domain::RecentEmote> emojis;
};

class EmojiPackModelTest : public ::testing::Test
{
protected:
    // An empty object id marks a title row, which is listed by its name instead, so the top level
    // reads "shop", "smile" and the children of a category "smile_0".
    QStringList rows(const QModelIndex& parent = QModelIndex()) const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            const int kind = index.data(core::models::ItemTypeRole).toInt();
            names << (kind == core::models::ShopItem ? QStringLiteral("shop")
                                                     : index.data(core::models::ObjectIdRole).toString().isEmpty()
                        ? index.data(core::models::NameRole).toString()
                        : index.data(core::models::ObjectIdRole).toString());
        }
        return names;
    }

    // Gives -1 when the name is absent. The number holds only until the next change to the model,
    // since a new recent group moves the categories down.
    int rowOf(const QString& name) const { return rows().indexOf(name); }

    duzi::emojione::EmojiStorage catalogue { QStringLiteral(":/test/core/emoji/") };
    EmojiModelSettings settings;
    int rendered = 0;
    // The model is handed pointers to the catalogue and the settings, so both stand above it:
    // built before it and destroyed after it.
    core::models::EmojiPackModel model { &catalogue, &settings, [this](const duzi::emojione::Emoji&, const QSize& size) {
                                            ++rendered;
                                            QPixmap picture(size);
                                            picture.fill(Qt::yellow);
                                            return picture;
                                        } };
    // Fatal mode aborts the run as soon as a change signal leaves the model inconsistent, even if
    // no expectation looks at that row.
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(EmojiPackModelTest, NothingUntilReset)
{
    emit settings.currentUserSpecified();
    EXPECT_EQ(model.rowCount(), 0);
    // A signed-in user's picks wait for the first build instead of making a page of their own.
    model.reset(QSize(26, 26));
    // The code is taken from the page while it is built, because clear() then removes the rows it
    // is read from.
    const QString grin = model.index(0, 0, model.index(rowOf("smile"), 0)).data(core::models::EmojiTextRole).toString();
    model.clear();
    settings.emojis = { { grin, 2, 5 } };
    emit settings.currentUserSpecified();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(EmojiPackModelTest, ResetBuildsShopAndCategories)
{
    model.reset(QSize(26, 26));
    const QStringList top = rows();
    ASSERT_GE(top.size(), 2);
    EXPECT_EQ(top.first(), "shop");
    EXPECT_FALSE(top.contains("recent"));
    const int smile = rowOf("smile");
    ASSERT_GT(smile, 0);
    const QModelIndex title = model.index(smile, 0);
    EXPECT_EQ(title.data(core::models::CategoryTypeRole).toInt(), core::models::Smile);
    // toInt would also accept a plain number; comparing the type id shows that the role carries
    // the registered enum.
    EXPECT_EQ(title.data(core::models::CategoryTypeRole).userType(), core::models::registerEmojiCategoryType());
    EXPECT_EQ(title.data(core::models::TitleRole).toString(), "");
    const QModelIndex first = model.index(0, 0, title);
    EXPECT_EQ(first.data(core::models::ObjectIdRole).toString(), "smile_0");
    EXPECT_EQ(first.data(core::models::ImageRole).value<QPixmap>().size(), QSize(26, 26));
    EXPECT_FALSE(first.data(core::models::IconRole).isValid());
    EXPECT_FALSE(first.data(Qt::DisplayRole).isValid());
    EXPECT_FALSE(title.data(core::models::EmojiTextRole).isValid());
    EXPECT_FALSE(model.index(0, 0).data(core::models::NameRole).isValid()) << "the shop answers only its kind";
}

TEST_F(EmojiPackModelTest, PicksMakeTheRecentGroup)
{
    model.reset(QSize(26, 26));
    const int smileBefore = rowOf("smile");
    const QModelIndex firstSmile = model.index(0, 0, model.index(smileBefore, 0));
    const QString grin = firstSmile.data(core::models::EmojiTextRole).toString();
    ASSERT_FALSE(grin.isEmpty());
    // Weight 9 puts the unknown code ahead of the pick, which gets weight 1. If it were numbered
    // before being dropped, the pick would be called "recent_1".
    settings.emojis.append({ QStringLiteral("not an emoji"), 9, 1 });
    model.addRecentEmoji(grin);
    ASSERT_EQ(rowOf("recent"), 1);
    EXPECT_EQ(rowOf("smile"), smileBefore + 1);
    EXPECT_EQ(rows(model.index(1, 0)), QStringList { "recent_0" }) << "the unknown code leaves no gap";
    EXPECT_EQ(model.index(1, 0).data(core::models::CategoryTypeRole).toInt(), core::models::Recent);

    // The first emoji of another category.
    QString second;
    for (int row = rowOf("smile") + 1; row < model.rowCount() && second.isEmpty(); ++row)
        second = model.index(0, 0, model.index(row, 0)).data(core::models::EmojiTextRole).toString();
    ASSERT_FALSE(second.isEmpty());
    model.addRecentEmoji(second);
    // Two picks give this code weight 2 against 1 for the first emoji, so it moves to the front of
    // the group.
    model.addRecentEmoji(second);
    const QModelIndex recent = model.index(1, 0);
    ASSERT_EQ(model.rowCount(recent), 2);
    EXPECT_EQ(model.index(0, 0, recent).data(core::models::EmojiTextRole).toString(), second) << "picked twice";
    EXPECT_EQ(model.recentEmojiList().size(), 2);

    model.reset(QSize(26, 26));
    EXPECT_EQ(rowOf("recent"), 1) << "rebuilt with the other groups";
    EXPECT_EQ(rows(model.index(1, 0)).size(), 2);
    // With the page already built, the same signal must leave the group in its place under the
    // shop entry.
    emit settings.currentUserSpecified();
    EXPECT_EQ(rowOf("recent"), 1);
}

} // namespace
