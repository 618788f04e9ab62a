/*
 * Checks the order of the waiting list and when it announces a change. Members are queued with a
 * request time. Earlier times come first, and equal times keep the order in which they were added.
 */
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Member.h"
#include "core/rooms/WaitingListImpl.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using core::rooms::IgnoreList;
using core::rooms::IMember;
using core::rooms::Member;
using core::rooms::WaitingListImpl;

namespace {

QSharedPointer<IMember> queueMember(int uid)
{
    brevont::domain::MemberData data;
    data.uid = uid;
    data.nickname = QStringLiteral("user%1").arg(uid);
    // Static, so all queued members share one ignore list that lives as long as the program.
    static const auto ignoreList = QSharedPointer<IgnoreList>::create(nullptr);
    return QSharedPointer<Member>::create(data, ignoreList);
}

std::vector<int> queueOrder(const WaitingListImpl& queue)
{
    std::vector<int> ids;
    for (const auto& m : queue.entries())
        ids.push_back(m->uid());
    return ids;
}

TEST(WaitingListTest, OrderByRequestTimeWithStableTies)
{
    WaitingListImpl queue;
    QSignalSpy changed(&queue, &WaitingListImpl::changed);
    queue.addOrUpdate(queueMember(1), 200);
    queue.addOrUpdate(queueMember(2), 100);
    queue.addOrUpdate(queueMember(3), 100);
    EXPECT_EQ(queueOrder(queue), (std::vector<int> { 2, 3, 1 }));
    // Positions count from 1, and -1 stands for a member who isn't queued.
    EXPECT_EQ(queue.position(2), 1);
    EXPECT_EQ(queue.position(1), 3);
    EXPECT_EQ(queue.position(9), -1);
    EXPECT_EQ(changed.count(), 3);

    // A snapshot: after the updates below it still starts with user 2, while the queue starts with
    // user 1.
    const auto before = queue.entries();
    queue.addOrUpdate(queueMember(3), 100); // same time: order kept, still announced
    EXPECT_EQ(queueOrder(queue), (std::vector<int> { 2, 3, 1 }));
    queue.addOrUpdate(queueMember(1), 50); // earlier: moves forward
    EXPECT_EQ(queueOrder(queue), (std::vector<int> { 1, 2, 3 }));
    // Three additions and two updates, the one that moved nothing included.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(before.size(), 3u);
    EXPECT_EQ(before.front()->uid(), 2);
}

TEST(WaitingListTest, RemoveAndClear)
{
    WaitingListImpl queue;
    queue.addOrUpdate(queueMember(1), 1);
    QSignalSpy changed(&queue, &WaitingListImpl::changed);
    queue.remove(7);
    EXPECT_EQ(changed.count(), 0);
    queue.remove(1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(queue.isEmpty());
    // Clearing announces a change even when the queue is already empty, unlike removing an absent
    // member.
    queue.clear();
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
