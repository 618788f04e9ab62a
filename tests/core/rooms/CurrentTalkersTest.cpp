/*
 * Plays short scripts of talk, join, leave and clear calls on a fresh CurrentTalkers and compares
 * two results: the ordered text log of its signals and the list of talkers left at the end. The
 * log also queries the object from inside the signal handlers, so the expected strings fix what a
 * listener sees during a notification, not only afterwards. A second test checks that a list taken
 * earlier does not follow later changes.
 */
#include "core/rooms/CurrentTalkers.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using core::rooms::CurrentTalkers;

namespace {

struct TalkersLog
{
    // The lambdas hold this and t without a context object, so the log has to stay at the same
    // address and alive for as long as t emits.
    explicit TalkersLog(CurrentTalkers& t)
    {
        QObject::connect(&t, &CurrentTalkers::talkerAdded,
            [this, &t](int id) { lines << QStringLiteral("+%1 contains=%2").arg(id).arg(t.contains(id)); });
        // Writes one digit each for users 1, 2 and 3, so held=111 means all three were still in
        // the list while this removal was announced, and held=000 that none was.
        QObject::connect(&t, &CurrentTalkers::talkerRemoved, [this, &t](int id) {
            QStringList held;
            for (int other : { 1, 2, 3 })
                held << QString::number(t.contains(other));
            lines << QStringLiteral("-%1 held=%2").arg(id).arg(held.join(QString()));
        });
    }
    QStringList lines;
};

TEST(CurrentTalkersTest, Cases)
{
    struct Case
    {
        const char* name;
        std::function<void(CurrentTalkers&)> steps;
        QStringList expected;
        QVector<int> talkersAfter;
    };
    const Case cases[] = {
        { "started twice is announced once",
            [](CurrentTalkers& t) {
                t.talkingStarted(1, true);
                t.talkingStarted(1, true);
            },
            { "+1 contains=1" }, { 1 } },
        { "pending until the member joins",
            [](CurrentTalkers& t) {
                t.talkingStarted(2, false);
                // User 3 never started talking, so this join must leave no line in the log.
                t.memberJoined(3);
                t.memberJoined(2);
            },
            { "+2 contains=1" }, { 2 } },
        { "stop before join drops the pending entry",
            [](CurrentTalkers& t) {
                t.talkingStarted(2, false);
                t.talkingStopped(2);
                t.memberJoined(2);
            },
            {}, {} },
        { "a pending user who leaves stays pending",
            [](CurrentTalkers& t) {
                // Leaving, unlike stopping, keeps the pending start, so the later join still
                // announces user 2.
                t.talkingStarted(2, false);
                t.memberLeft(2);
                t.memberJoined(2);
            },
            { "+2 contains=1" }, { 2 } },
        { "member left while talking",
            [](CurrentTalkers& t) {
                t.talkingStarted(1, true);
                t.memberLeft(1);
            },
            { "+1 contains=1", "-1 held=000" }, {} },
        { "clear of an empty list", [](CurrentTalkers& t) { t.clear(); }, {}, {} },
        { "clear announces in order while every talker is still held",
            [](CurrentTalkers& t) {
                t.talkingStarted(3, true);
                t.talkingStarted(1, true);
                t.talkingStarted(2, true);
                // User 2 already talks, so this start as a non-member adds no second "+2" line.
                t.talkingStarted(2, false);
                // Removals follow the order of starting, 3, 1, 2, and not the order of ids. The
                // list is emptied only after the last signal, hence held=111 on all three lines.
                t.clear();
                t.memberJoined(2); // the pending entry went with clear
            },
            { "+3 contains=1", "+1 contains=1", "+2 contains=1", "-3 held=111", "-1 held=111",
                "-2 held=111" },
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentTalkers talkers;
        TalkersLog log(talkers);
        c.steps(talkers);
        EXPECT_EQ(testsupport::lines(log.lines), testsupport::lines(c.expected));
        EXPECT_EQ(talkers.talkers(), c.talkersAfter);
    }
}

TEST(CurrentTalkersTest, SnapshotKeepsItsContent)
{
    CurrentTalkers talkers;
    talkers.talkingStarted(1, true);
    // Held as a value: the changes below must alter the talkers' own list and leave this one at {
    // 1 }.
    const QVector<int> before = talkers.talkers();
    talkers.talkingStarted(2, true);
    talkers.talkingStopped(1);
    EXPECT_EQ(before, QVector<int> { 1 });
    EXPECT_EQ(talkers.talkers(), QVector<int> { 2 });
}

} // namespace
