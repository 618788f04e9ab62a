// The answered-call store: what is written reads back, per own user and per peer, the newest calls
// within the bound, and a damaged file reads as empty and is replaced whole by the next write.

#include "core/im/AnsweredCallStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using core::im::AnsweredCall;
using core::im::AnsweredCallStore;

const QDateTime kNoon = QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC);

AnsweredCall callWith(int peer, int caller, int startSeconds, int lengthSeconds)
{
    AnsweredCall call;
    call.peer = peer;
    call.caller = caller;
    call.start = kNoon.addSecs(startSeconds).addMSecs(123);
    call.end = call.start.addSecs(lengthSeconds).addMSecs(450);
    return call;
}

class AnsweredCallStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QTemporaryDir folder_;
};

TEST_F(AnsweredCallStoreTest, WhatIsWrittenReadsBackPerOwnUserAndPeer)
{
    AnsweredCallStore store(folder_.path());
    const AnsweredCall toBob = callWith(3, 2, 60, 75);
    const AnsweredCall fromBob = callWith(3, 3, 10, 3725);
    const AnsweredCall withCarol = callWith(4, 2, 30, 5);
    ASSERT_TRUE(store.add(2, toBob));
    ASSERT_TRUE(store.add(2, fromBob));
    ASSERT_TRUE(store.add(2, withCarol));
    // Bob's own record of the same call, in his own file.
    ASSERT_TRUE(store.add(3, callWith(2, 2, 60, 74)));

    // Oldest first, to the millisecond, whoever called.
    const QVector<AnsweredCall> withBob = store.calls(2, 3);
    ASSERT_EQ(withBob.size(), 2);
    EXPECT_EQ(withBob.at(0), fromBob);
    EXPECT_EQ(withBob.at(1), toBob);
    EXPECT_EQ(withBob.at(0).lengthSeconds(), 3725);
    EXPECT_EQ(store.calls(2, 4), QVector<AnsweredCall> { withCarol });
    EXPECT_EQ(store.calls(3, 2).size(), 1);
    EXPECT_EQ(store.calls(3, 3).size(), 0);
    EXPECT_TRUE(store.calls(5, 3).isEmpty()) << "another account on this machine reads none of them";

    // A second store over the same folder, as after a restart.
    AnsweredCallStore again(folder_.path());
    EXPECT_EQ(again.calls(2, 3), withBob);
    EXPECT_NE(store.filePath(2), store.filePath(3));
    EXPECT_TRUE(store.filePath(2).startsWith(folder_.path() + QStringLiteral("/2/")));
    // Readable by the user only.
    EXPECT_EQ(QFileInfo(store.filePath(2)).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(AnsweredCallStoreTest, TheSameCallIsKeptOnceAndTheNewestWithEachPeerStay)
{
    AnsweredCallStore store(folder_.path());
    const int bound = AnsweredCallStore::maxCallsPerPeer;
    ASSERT_TRUE(store.add(2, callWith(4, 2, 0, 1)));
    for (int i = 0; i < bound + 5; ++i)
        ASSERT_TRUE(store.add(2, callWith(3, 2, 100 + i, i)));
    ASSERT_TRUE(store.add(2, callWith(3, 2, 100 + bound + 4, 9))) << "handed in again";

    const QVector<AnsweredCall> withBob = store.calls(2, 3);
    ASSERT_EQ(withBob.size(), bound);
    EXPECT_EQ(withBob.first().start, callWith(3, 2, 105, 0).start) << "the five oldest went";
    EXPECT_EQ(withBob.last().lengthSeconds(), bound + 4) << "the first record of a call stays";
    EXPECT_EQ(store.calls(2, 4).size(), 1) << "another peer's calls are not counted against bob's";
}

// A call kept under way takes each newer state of itself until it ends, and then stays as it
// ended; what a killed program left under way is ended with its last end, but for the calls under
// way in this run, and reads back so after a restart.
TEST_F(AnsweredCallStoreTest, ACallUnderWayFollowsItselfUntilItEndsOrIsEndedAfterARestart)
{
    AnsweredCallStore store(folder_.path());
    AnsweredCall call = callWith(3, 2, 0, 0);
    call.id = QStringLiteral("call-1");
    call.underWay = true;
    ASSERT_TRUE(store.add(2, call));
    call.end = call.start.addSecs(10);
    ASSERT_TRUE(store.add(2, call));
    ASSERT_EQ(store.calls(2, 3), QVector<AnsweredCall> { call });

    AnsweredCall ended = call;
    ended.end = call.start.addSecs(12);
    ended.underWay = false;
    ASSERT_TRUE(store.add(2, ended));
    AnsweredCall late = call;
    late.end = call.start.addSecs(15);
    ASSERT_TRUE(store.add(2, late)) << "a late keep of an ended call";
    EXPECT_EQ(store.calls(2, 3), QVector<AnsweredCall> { ended });

    AnsweredCall left = callWith(4, 4, 30, 20);
    left.id = QStringLiteral("call-2");
    left.underWay = true;
    AnsweredCall current = callWith(5, 2, 40, 5);
    current.id = QStringLiteral("call-3");
    current.underWay = true;
    ASSERT_TRUE(store.add(2, left));
    ASSERT_TRUE(store.add(2, current));
    AnsweredCallStore restarted(folder_.path());
    ASSERT_TRUE(restarted.endCallsUnderWay(2, { current.id }));
    AnsweredCall endedLeft = left;
    endedLeft.underWay = false;
    EXPECT_EQ(AnsweredCallStore(folder_.path()).calls(2, 4), QVector<AnsweredCall> { endedLeft });
    EXPECT_EQ(AnsweredCallStore(folder_.path()).calls(2, 5), QVector<AnsweredCall> { current });
    EXPECT_EQ(AnsweredCallStore(folder_.path()).calls(2, 4).first().lengthSeconds(), 20);
}

// Two writes within one tick of the file system's clock leave the file with the same time, and at
// the bound with the same size: the second must still be what is read, and built on.
TEST_F(AnsweredCallStoreTest, AWriteOfTheSameSizeAtTheSameFileTimeIsStillReadBack)
{
    AnsweredCallStore store(folder_.path());
    for (int i = 0; i < AnsweredCallStore::maxCallsPerPeer; ++i)
        ASSERT_TRUE(store.add(2, callWith(3, 2, 1000 + i, 60)));
    ASSERT_EQ(store.calls(2, 3).size(), AnsweredCallStore::maxCallsPerPeer);
    const QString path = store.filePath(2);
    const QDateTime tick = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    const qint64 size = QFileInfo(path).size();

    const AnsweredCall newest = callWith(3, 2, 5000, 60);
    ASSERT_TRUE(store.add(2, newest));
    ASSERT_EQ(QFileInfo(path).size(), size) << "the oldest call went, the file kept its size";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(tick, QFileDevice::FileModificationTime));
    }
    const QVector<AnsweredCall> kept = store.calls(2, 3);
    ASSERT_EQ(kept.size(), AnsweredCallStore::maxCallsPerPeer);
    EXPECT_EQ(kept.last().start, newest.start);
    EXPECT_EQ(kept.first().start, callWith(3, 2, 1001, 60).start);

    // The next call is added to what the file holds, and nothing is lost on the way.
    ASSERT_TRUE(store.add(2, callWith(3, 2, 5001, 60)));
    EXPECT_EQ(AnsweredCallStore(folder_.path()).calls(2, 3).at(AnsweredCallStore::maxCallsPerPeer - 2).start,
        newest.start);
}

TEST_F(AnsweredCallStoreTest, ADamagedFileReadsAsEmptyAndTheNextWriteReplacesIt)
{
    AnsweredCallStore store(folder_.path());
    ASSERT_TRUE(store.add(2, callWith(3, 2, 0, 5)));
    struct Row
    {
        const char* name;
        QByteArray bytes;
    };
    const Row rows[] = {
        { "cut short", QByteArray(R"({"version":1,"calls":[{"peer":3,"caller":2,"st)") },
        { "not JSON", QByteArray("\x00\xff\x10garbage", 10) },
        { "a list, not an object", QByteArray("[1,2,3]") },
        { "another version", QByteArray(R"({"version":7,"calls":[]})") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile file(store.filePath(2));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.bytes);
        file.close();
        EXPECT_TRUE(store.calls(2, 3).isEmpty());
        ASSERT_TRUE(store.add(2, callWith(3, 2, 50, 7)));
        EXPECT_EQ(store.calls(2, 3), QVector<AnsweredCall> { callWith(3, 2, 50, 7) });
    }

    // Records that make no sense are left out, the rest kept.
    QFile file(store.filePath(2));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"version":1,"calls":[{"peer":3,"caller":2,"start":2000,"end":1000},)"
               R"({"peer":0,"caller":2,"start":1000,"end":2000},{"peer":3,"caller":2,"start":"x","end":2},)"
               R"({"peer":3,"caller":3,"start":1000,"end":4000}]})");
    file.close();
    const QVector<AnsweredCall> kept = store.calls(2, 3);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().caller, 3);
    EXPECT_EQ(kept.first().lengthSeconds(), 3);
}

TEST_F(AnsweredCallStoreTest, ForgettingAPeersCallsKeepsTheOthers)
{
    AnsweredCallStore store(folder_.path());
    ASSERT_TRUE(store.add(2, callWith(3, 2, 0, 5)));
    ASSERT_TRUE(store.add(2, callWith(3, 2, 100, 5)));
    ASSERT_TRUE(store.add(2, callWith(4, 2, 0, 5)));
    ASSERT_TRUE(store.forget(2, 3, kNoon.addSecs(50)));
    ASSERT_EQ(store.calls(2, 3).size(), 1);
    EXPECT_EQ(store.calls(2, 3).first().start, callWith(3, 2, 100, 5).start);
    EXPECT_EQ(store.calls(2, 4).size(), 1);
}

// Calls are told apart by their ids, not their times: two may start within one millisecond, and a
// history cleared in that millisecond takes them.
TEST_F(AnsweredCallStoreTest, CallsStartedInOneMillisecondAreKeptApartAndGoWithAClearInIt)
{
    AnsweredCallStore store(folder_.path());
    AnsweredCall first = callWith(3, 2, 0, 5);
    first.id = QStringLiteral("a");
    AnsweredCall second = callWith(3, 3, 0, 5);
    second.id = QStringLiteral("b");
    ASSERT_TRUE(store.add(2, first));
    ASSERT_TRUE(store.add(2, second));
    ASSERT_TRUE(store.add(2, second)) << "handed in again";
    const QVector<AnsweredCall> kept = AnsweredCallStore(folder_.path()).calls(2, 3);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept.at(0), first) << "the id is kept in the file";
    EXPECT_EQ(kept.at(1), second);

    ASSERT_TRUE(store.forget(2, 3, first.start));
    EXPECT_TRUE(store.calls(2, 3).isEmpty());
}

TEST_F(AnsweredCallStoreTest, NoFolderOrNoUserKeepsNothing)
{
    AnsweredCallStore none { QString() };
    EXPECT_FALSE(none.add(2, callWith(3, 2, 0, 5)));
    EXPECT_TRUE(none.calls(2, 3).isEmpty());
    AnsweredCallStore store(folder_.path());
    EXPECT_FALSE(store.add(0, callWith(3, 2, 0, 5)));
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
