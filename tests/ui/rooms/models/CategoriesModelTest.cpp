// The directory's category tree model over the real room browser and a scripted directory: which
// rows show, and how rows leave and come back as room counts change.
#include "ui/rooms/models/CategoriesModel.h"

#include "core/Core.h"
#include "core/rooms/IFilter.h"
#include "core/rooms/RoomBrowser.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "tests/support/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using ui::rooms::models::CategoriesModel;
namespace roles = ui::rooms::models;
using Category = brevont::domain::RoomCategoryTree::Category;

namespace {

// Builds one category with a subcategory per { id, room count } pair, in the given order. The
// adult flag is set on the category alone, and each subcategory gets a link back to its parent.
QSharedPointer<Category> categoryRecord(int id, bool adult, std::initializer_list<std::pair<int, int>> subs)
{
    auto category = QSharedPointer<Category>::create();
    category->id = id;
    category->name = QStringLiteral("Category %1").arg(id);
    category->isAdult = adult;
    for (const auto& [subId, count] : subs) {
        auto sub = QSharedPointer<Category>::create();
        sub->id = subId;
        sub->roomCount = count;
        sub->name = QStringLiteral("Sub %1").arg(subId);
        sub->parent = category;
        category->subcategories.push_back(sub);
    }
    return category;
}

class CategoriesModelTest : public ::testing::Test
{
protected:
    // The model takes no arguments, so the browser, with its directory already set, has to be
    // published in Core before the model is made.
    void SetUp() override
    {
        browser = std::make_shared<core::rooms::RoomBrowser>();
        browser->setDirectoryGateway(directory);
        core::Core::init();
        core::Core::Services services;
        services.roomBrowser = browser;
        core::Core::instance()->publish(services);
        model = std::make_unique<CategoriesModel>();
        // In Warning mode the tester logs a broken model rule and does not fail the test by
        // itself. TearDown turns such a log line into a failure.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    void TearDown() override
    {
        EXPECT_FALSE(log.contains(QStringLiteral("FAIL!"))) << log.text().toStdString();
        // The tester observes the model, so it goes first; the model in turn goes before the Core
        // whose services it was built on.
        tester.reset();
        model.reset();
        core::Core::destroy();
    }

    // Loads the given tree; the load's value.
    std::optional<bool> loadTree(const brevont::domain::RoomCategoryTree& tree)
    {
        auto* reply = model->load();
        std::optional<bool> value;
        bool done = false;
        QObject context;
        // The callback writes to locals by reference, so the function waits below until it has
        // run, for at most 5 seconds. A reply that ends without a value leaves the optional empty,
        // which a caller can tell from a load that returned false.
        reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) {
            done = true;
            if (r->hasValue())
                value = r->value();
        });
        if (!directory->pendingTrees.isEmpty())
            directory->answerTree(0, tree);
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return value;
    }

    // Writes each category as its id and its shown subcategory ids, such as "2250[400,402]", so
    // one comparison covers both levels and their order.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex c = model->index(r, 0);
            QStringList subs;
            for (int s = 0; s < model->rowCount(c); ++s)
                subs << model->index(s, 0, c).data(roles::CategoryIdRole).toString();
            out << QStringLiteral("%1[%2]").arg(c.data(roles::CategoryIdRole).toInt()).arg(subs.join(QLatin1Char(',')));
        }
        return out;
    }

    testsupport::LogCapture log;
    std::shared_ptr<FakeRoomDirectoryGateway> directory = std::make_shared<FakeRoomDirectoryGateway>();
    std::shared_ptr<core::rooms::RoomBrowser> browser;
    std::unique_ptr<CategoriesModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(CategoriesModelTest, ShowsSubcategoriesWithRoomsThatTheAdultFilterLetsThrough)
{
    brevont::domain::RoomCategoryTree tree;
    // Subcategory 401 has no rooms and is hidden. 2301 has none either and is the only one in
    // 2300, so that whole category is missing from the result.
    tree.categories = { categoryRecord(2250, false, { { 400, 60 }, { 401, 0 }, { 402, 5 } }),
        categoryRecord(2300, false, { { 2301, 0 } }), categoryRecord(2900, false, { { 800, 4 }, { 801, 2 } }),
        categoryRecord(9999, true, { { 9101, 3 } }) };
    // Adult content allowed (no user yet) and the filter on: only 2900/800 goes.
    EXPECT_EQ(loadTree(tree), true);
    EXPECT_EQ(rows(), (QStringList { "2250[400,402]", "2900[801]", "9999[9101]" }));

    const QModelIndex general = model->categoryIndex(2250);
    const QModelIndex lobby = model->subcategoryIndex(general, 400);
    // Only subcategories carry a room count; asking a category for it gives an invalid variant,
    // not 0.
    EXPECT_EQ(lobby.data(roles::RoomCountRole).toInt(), 60);
    EXPECT_FALSE(general.data(roles::RoomCountRole).isValid());
    EXPECT_FALSE(QModelIndex().data(roles::CategoryNameRole).isValid());
    EXPECT_EQ(model->parent(lobby), general);
    EXPECT_FALSE(model->parent(general).isValid());
    // The tree has two levels, so a subcategory has no children, and a category's parent is the
    // invalid root index.
    EXPECT_EQ(model->rowCount(lobby), 0);
    EXPECT_TRUE(model->index(2, 0).data(roles::CategoryIsAdultRole).toBool());
    // The subcategory answers as adult although the record's flag was set on its category only.
    EXPECT_TRUE(model->index(0, 0, model->index(2, 0)).data(roles::CategoryIsAdultRole).toBool());
    // The lookup stays inside the given category: without a valid one, id 400 is not found even
    // though it exists under 2250.
    EXPECT_FALSE(model->subcategoryIndex(QModelIndex(), 400).isValid());
}

TEST_F(CategoriesModelTest, EmptyOrFailedTreesLeaveNoRows)
{
    brevont::domain::RoomCategoryTree zero;
    zero.categories = { categoryRecord(2300, false, { { 2301, 0 }, { 2302, 0 } }) };
    // The load's value tells whether loading worked, not whether anything is shown, so it is true
    // with no rows at all.
    EXPECT_EQ(loadTree(zero), true);
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(CategoriesModelTest, RowsLeaveAndComeBackInTheirPlaceAsCountsChange)
{
    brevont::domain::RoomCategoryTree tree;
    tree.categories = { categoryRecord(4, false, { { 41, 2 }, { 42, 0 }, { 43, 0 }, { 44, 1 } }) };
    ASSERT_EQ(loadTree(tree), true);
    EXPECT_EQ(rows(), (QStringList { "4[41,44]" }));
    QSignalSpy removed(model.get(), &CategoriesModel::subcategoryRemoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    // The string is the whole expected tree after the step. Steps build on each other, so their
    // order matters.
    struct Step
    {
        int sub;
        int count;
        const char* shown;
    };
    // A row's place is counted among the shown rows only. 43 goes in at row 1 because 42 is
    // hidden, and 42 later goes in at row 0 because 41 has just left.
    const Step steps[] = {
        { 43, 3, "4[41,43,44]" }, // after the shown 41, before 44
        { 41, 7, "4[41,43,44]" }, // one dataChanged
        { 41, 0, "4[43,44]" },
        { 42, 0, "4[43,44]" }, // hidden and still empty: nothing
        { 42, 5, "4[42,43,44]" },
        { 41, 1, "4[41,42,43,44]" },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown);
        // The browser updates the shared record before it announces the change.
        for (const auto& sub : tree.categories[0]->subcategories)
            if (sub->id == s.sub)
                sub->roomCount = s.count;
        // The tree holds shared pointers, so writing the count above also changes the record
        // behind the model's rows. The signal then tells the model to compare and show, hide or
        // update the row.
        emit browser->roomCountChanged(4, s.sub, s.count);
        EXPECT_EQ(rows(), QStringList { QString::fromLatin1(s.shown) });
    }
    // Only the step from 2 to 7 changes a row that is shown before and after. The others insert or
    // remove a row, or do nothing.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model->subcategoryIndex(model->categoryIndex(4), 41).data(roles::RoomCountRole).toInt(), 1);
    ASSERT_EQ(removed.count(), 1);
    // The signal carries the category id and then the subcategory id; it came once, from the step
    // that set 41 to 0.
    EXPECT_EQ(removed.at(0), (QList<QVariant> { 4, 41 }));

    // A category the model does not show does not come back through counts.
    emit browser->roomCountChanged(99, 1, 5);
    EXPECT_EQ(rows(), (QStringList { "4[41,42,43,44]" }));
}

TEST_F(CategoriesModelTest, TwoLoadsBeforeTheTreeShowItOnce)
{
    auto* first = model->load();
    auto* second = model->load();
    Q_UNUSED(first);
    Q_UNUSED(second);
    brevont::domain::RoomCategoryTree tree;
    tree.categories = { categoryRecord(4, false, { { 41, 2 } }) };
    ASSERT_EQ(directory->pendingTrees.size(), 2);
    directory->answerTree(0, tree);
    directory->answerTree(0, tree);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == 1; }, 5000));
    // Gives anything still queued from the second answer time to arrive; checking at the first row
    // could miss a duplicate added a moment later.
    QTest::qWait(20);
    EXPECT_EQ(rows(), (QStringList { "4[41]" }));
}

TEST_F(CategoriesModelTest, ALoadStillWaitingGoesWithTheModel)
{
    // Held by a QPointer because the reply is expected to be destroyed with the model while its
    // request is still unanswered.
    QPointer<duzi::base::Reply<bool>> load = model->load();
    ASSERT_EQ(directory->pendingTrees.size(), 1);
    tester.reset();
    model.reset();
    EXPECT_TRUE(load.isNull());
}

} // namespace
