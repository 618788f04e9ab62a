// The my-rooms model: groups, order, filters, minimised groups and the signals of each change.
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/models/MyRoomsModel.h"

#include "core/Core.h"
#include "core/rooms/Info.h"
#include "core/session/MyUserInfo.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NullSessionSettings.h"
#include "tests/support/RecordingServerGateway.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using ui::rooms::models::ModelItem;
using ui::rooms::models::MyRoomsModel;
namespace roles = ui::rooms::models;
namespace groups = ui::rooms;

namespace {

constexpr int kMyUid = 1001;

// Gives out fixed pictures without loading anything. The tests also emit its inherited
// profilePictureChanged signal, so the model must be given this same instance.
class MyRoomsPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(const brevont::domain::RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const brevont::domain::RoomId&) override { return {}; }
    brevont::domain::ProfilePicture profilePicture(const RoomId&, const QSize& size) override
    {
        QPixmap pixmap(size);
        // A QPixmap made from a size starts with undefined content, so it is filled before use.
        pixmap.fill(Qt::darkCyan);
        return { pixmap, true, false };
    }
};

class MyRoomsModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        brevont::domain::MyUserInfoData data;
        data.uid = kMyUid;
        // Sets the user's uid before the model exists. Rooms whose owner is this uid land in the
        // owned group, and the rest of the administered list goes to the other one.
        emit gateway->myInfoChanged(data);
        core::Core::init();
        core::Core::Services services;
        // A plain pointer to a fixture member, which outlives the published services because
        // TearDown destroys Core first.
        services.myUserInfo = &me;
        services.roomProfilePictureRepository = pictures;
        core::Core::instance()->publish(services);
        model = std::make_unique<MyRoomsModel>(pictures);
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    void TearDown() override
    {
        // The tester only writes warnings, so a broken row or index rule shows up here, whichever
        // test caused it. The check covers the whole test, with the setup of the tester included.
        EXPECT_FALSE(log.contains(QStringLiteral("FAIL!"))) << log.text().toStdString();
        tester.reset();
        model.reset();
        core::Core::destroy();
    }

    static QSharedPointer<core::rooms::Info> room(const QString& name, bool isPrivate = false, int owner = 0,
        int tier = 0, int achievement = 0, int members = 0)
    {
        // The counter is shared by all tests in the process and by both kinds of id, so no two
        // rooms made here get the same number. The first one is 101.
        static int next = 100;
        ++next;
        auto info = QSharedPointer<core::rooms::Info>::create(
            isPrivate ? RoomId::fromPrivateId(next) : RoomId::fromTableId(next));
        info->setName(name);
        info->setOwnerUserId(owner);
        info->setPayType(tier);
        info->setAchievement(achievement);
        info->setMemberCount(members);
        return info;
    }

    // Rows as "#type" for headers and the room's name for rooms.
    QStringList rows() const
    {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const int type = index.data(roles::TypeRole).toInt();
            out << (type == ModelItem::Room ? index.data(roles::TitleRole).toString() : QStringLiteral("#%1").arg(type));
        }
        return out;
    }

    // Looks the header's row up on each call, because rooms shown in the groups above move it.
    QVariant header(int group, int role) const { return model->index(model->groupRow(group), 0).data(role); }

    testsupport::LogCapture log;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Built from gateway, so it has to be declared after it.
    core::MyUserInfo me { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    std::shared_ptr<MyRoomsPictures> pictures = std::make_shared<MyRoomsPictures>();
    std::unique_ptr<MyRoomsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(MyRoomsModelTest, StartsWithFourEmptyHeaders)
{
    // Headers show item types 2 to 5, while the loop below counts groups from 0 to 3; the two
    // numberings must not be mixed.
    EXPECT_EQ(rows(), (QStringList { "#2", "#3", "#4", "#5" }));
    for (int group = 0; group < 4; ++group) {
        EXPECT_TRUE(header(group, roles::NoOwnPublicRoomRole).toBool());
        EXPECT_TRUE(header(group, roles::ShowEmptyItemRole).toBool());
        EXPECT_EQ(header(group, roles::IsOwnedGroupRole).toBool(), group == groups::Owned);
        // Relies on the order of the group constants, where Followed and RecentlyVisited come
        // last.
        EXPECT_EQ(header(group, roles::HasFilterRole).toBool(), group >= groups::Followed);
        EXPECT_EQ(header(group, roles::FilterStateRole).toInt(), groups::All);
        EXPECT_EQ(header(group, roles::TitleRole).toString(), QString());
    }
}

TEST_F(MyRoomsModelTest, SplitsTheAdministeredListAndOrdersEachGroup)
{
    const auto ownPrivate = room("Mine secret", true, kMyUid);
    const auto ownPublic1 = room("Mine one", false, kMyUid);
    const auto ownPublic2 = room("Mine two", false, kMyUid);
    const auto small = room("Small", false, 7, 0, 0, 3);
    const auto big = room("Big", false, 7, 0, 0, 30);
    const auto tier = room("Tier", false, 7, 2);
    const auto privateAdmin = room("Hidden", true, 7, 3);
    // One mixed list feeds two groups. The three rooms owned by 1001 go to the first, public
    // before private. In the second, "Tier" leads with tier 2 and no members, "Big" with 30
    // members precedes "Small" with 3, and "Hidden" is last in spite of tier 3 because it is
    // private.
    model->setAdministeredRooms({ ownPrivate, small, ownPublic1, privateAdmin, big, ownPublic2, tier });
    EXPECT_EQ(rows(),
        (QStringList { "#2", "Mine one", "Mine two", "Mine secret", "#3", "Tier", "Big", "Small", "Hidden", "#4",
            "#5" }));
    EXPECT_FALSE(header(groups::Owned, roles::NoOwnPublicRoomRole).toBool());
    // Row 5 is the room "Tier". The role belongs to headers, so a room row gives an invalid
    // variant and not false.
    EXPECT_FALSE(model->index(5, 0).data(roles::IsOwnedGroupRole).isValid());

    // Equal keys fall back to the name, upper case first.
    const auto lower = room("apple"), upper = room("Zebra"), achieved = room("zz", false, 0, 0, 4);
    // "zz" comes first through its achievement of 4 although its name sorts last. The other two
    // tie, and "Z" has a lower character code than "a".
    model->setFollowedRooms({ lower, upper, achieved });
    EXPECT_EQ(rows().mid(9), (QStringList { "#4", "zz", "Zebra", "apple", "#5" }));

    // Visited rooms keep their order, public first.
    const auto visitedPrivate = room("Visited secret", true), visited1 = room("V1"), visited2 = room("V2");
    // "V2" stays ahead of "V1" as given, so names play no part here. The header is at row 13
    // because the nine rows above the followed group, its header and its three rooms precede it.
    model->setRecentlyVisitedRooms({ visitedPrivate, visited2, visited1 });
    EXPECT_EQ(rows().mid(13), (QStringList { "#5", "V2", "V1", "Visited secret" }));
    EXPECT_TRUE(header(groups::RecentlyVisited, roles::CanClearAllRole).toBool());
    EXPECT_FALSE(header(groups::RecentlyVisited, roles::ShowEmptyItemRole).toBool());
}

TEST_F(MyRoomsModelTest, OwnedRoomsOnlyLeaveTheAdminHeaderAlone)
{
    // "A" is given first but is private, so "B" is shown above it.
    model->setAdministeredRooms({ room("A", true, kMyUid), room("B", false, kMyUid) });
    EXPECT_EQ(rows(), (QStringList { "#2", "B", "A", "#3", "#4", "#5" }));
    EXPECT_TRUE(header(groups::Administered, roles::ShowEmptyItemRole).toBool());
}

TEST_F(MyRoomsModelTest, LosingTheOnlyPublicRoomTouchesOnlyTheOwnedGroup)
{
    const auto own = room("Own", false, kMyUid);
    const auto followed = room("F");
    model->setAdministeredRooms({ own });
    model->setFollowedRooms({ followed });
    // The spy starts after both lists are set, so it counts only what emptying the administered
    // list causes.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->setAdministeredRooms({});
    // Every row answers this role from the model's state, the followed room's row included. Still,
    // only the owned header may be announced as changed, so the other rows are not redrawn for
    // nothing.
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_TRUE(model->index(row, 0).data(roles::NoOwnPublicRoomRole).toBool()) << row;
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), model->groupRow(groups::Owned));
}

TEST_F(MyRoomsModelTest, FiltersFollowedAndVisitedGroupsOnly)
{
    model->setFollowedRooms({ room("P1"), room("P2") });
    model->setAdministeredRooms({ room("Admin public", false, 7), room("Admin private", true, 7) });
    const QStringList before = rows();
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // These two groups have no filter: the request is dropped, the state still reads All, and no
    // signal goes out.
    for (int group : { int(groups::Owned), int(groups::Administered) }) {
        model->setFilterState(group, groups::Private);
        EXPECT_EQ(header(group, roles::FilterStateRole).toInt(), groups::All);
    }
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(inserted.count() + removed.count() + changed.count(), 0);

    model->setFilterState(groups::Followed, groups::Private);
    EXPECT_EQ(rows().mid(model->groupRow(groups::Followed)), (QStringList { "#4", "#5" }));
    // Emptiness is judged after filtering. The group still holds two rooms, but both are public,
    // so none passes the Private filter.
    EXPECT_TRUE(header(groups::Followed, roles::ShowEmptyItemRole).toBool());
    EXPECT_EQ(header(groups::Followed, roles::FilterStateRole).toInt(), groups::Private);
    // 7 is not a filter state, so the call is ignored and the group keeps Private, as its missing
    // rooms show.
    model->setFilterState(groups::Followed, 7);
    EXPECT_EQ(rows().mid(model->groupRow(groups::Followed)), (QStringList { "#4", "#5" }));
    model->setFilterState(groups::Followed, groups::Public);
    EXPECT_EQ(rows().mid(model->groupRow(groups::Followed)), (QStringList { "#4", "P1", "P2", "#5" }));
}

TEST_F(MyRoomsModelTest, MinimisedGroupHasOneRowAndStaysQuietUntilMaximised)
{
    model->setGroupMinimized(groups::Owned, true);
    model->setGroupMinimized(groups::Administered, true);
    model->setGroupMinimized(groups::Followed, true);
    EXPECT_EQ(model->groupRow(groups::RecentlyVisited), 3);

    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // The rooms are stored but get no rows while the group is minimised, so views must hear
    // nothing about them.
    model->setFollowedRooms({ room("A"), room("B"), room("C") });
    EXPECT_EQ(rows(), (QStringList { "#2", "#3", "#4", "#5" }));
    EXPECT_EQ(inserted.count() + changed.count(), 0);
    // The list itself counts here, not the rows: the group has three rooms, so it is not reported
    // as empty although only its header shows.
    EXPECT_FALSE(header(groups::Followed, roles::ShowEmptyItemRole).toBool());
    // Setting the state it already has must not announce a change.
    model->setGroupMinimized(groups::Followed, true);
    EXPECT_EQ(changed.count(), 0);

    model->setGroupMinimized(groups::Followed, false);
    ASSERT_EQ(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last. The header is at row 2, so the
    // three stored rooms arrive as one insertion of rows 3 to 5.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 5);
    EXPECT_EQ(rows(), (QStringList { "#2", "#3", "#4", "A", "B", "C", "#5" }));
    EXPECT_FALSE(header(groups::Followed, roles::IsMinimizedRole).toBool());
}

TEST_F(MyRoomsModelTest, SameObjectsChangeNothingAndAnotherOrderRebuilds)
{
    const auto a = room("A"), b = room("B");
    model->setRecentlyVisitedRooms({ a, b });
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    // The same objects in the same order are taken as no change, so the rows stay and a view keeps
    // its selection and scroll position.
    model->setRecentlyVisitedRooms({ a, b });
    EXPECT_EQ(removed.count(), 0);
    model->setRecentlyVisitedRooms({ b, a });
    // A different order replaces the group's rows with one removal, not one per room.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(rows().mid(4), (QStringList { "B", "A" }));
}

TEST_F(MyRoomsModelTest, RoomChangesReachOneRowAndOnlineFlipsRebuildOnceLater)
{
    const auto admin = room("Admin", false, 7);
    const auto followed = room("F");
    const auto other = room("Other");
    model->setAdministeredRooms({ admin });
    model->setFollowedRooms({ followed, other });
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // A member count is announced for that room's row alone.
    followed->setMemberCount(50);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().data(roles::TitleRole).toString(), "F");

    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    // Three rooms in two groups flip in a row. Nothing may be removed during the calls; the work
    // is put off so that the flips share one rebuild.
    admin->setOnline(true);
    followed->setOnline(true);
    other->setOnline(true);
    EXPECT_EQ(removed.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 5000);
    // Runs the event loop once more, so a second rebuild still in the queue would be counted.
    QTest::qWait(0);
    EXPECT_EQ(removed.count(), 1);
    // The single removal starts right below the followed header. The administered room flipped as
    // well, but its group is not rebuilt.
    EXPECT_EQ(removed.at(0).at(1).toInt(), model->groupRow(groups::Followed) + 1);

    // A room no longer listed changes nothing.
    model->setFollowedRooms({});
    // Emptying the list may announce changes of its own, so they are cleared before the real
    // check. The local pointer keeps the room alive and able to signal.
    changed.clear();
    other->setMemberCount(9);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(MyRoomsModelTest, PictureChangeMarksTheRoomInEveryGroup)
{
    const auto both = room("Both", false, 7);
    model->setAdministeredRooms({ both });
    model->setFollowedRooms({ both, room("Else") });
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // One room object sits in two groups. The rows are "#2", "#3", "Both", "#4", "Both", "Else",
    // "#5", so rows 2 and 4 are announced, in that order.
    emit pictures->profilePictureChanged(both->id());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 2);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), 4);
    // No listed room has this id, so nothing may be announced.
    emit pictures->profilePictureChanged(RoomId::fromTableId(999999));
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
