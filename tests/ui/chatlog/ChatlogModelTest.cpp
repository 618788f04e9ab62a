// The chat-log model: scripts of insertions and removals read back as a row string ("T1 T1 | T2",
// "|" for a spacer) together with every change the model announced.

#include "ui/chatlog/ChatlogModel.h"

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Messages.h"
#include "core/managers/ZulManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "ui/chatlog/BlurImageDetector.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTimeZone>

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

namespace {

namespace msg = core::chatlog::messages;
using namespace ui::chatlog;

// Scripted times are offsets in seconds from this moment, so "T1@300" lies at 10:05:00. It is in
// UTC, which keeps the gaps between entries independent of the time zone of the machine that runs
// the tests.
const QDateTime modelBaseTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);

// Answers each request with a plain green pixmap of the requested size and notes the request in
// `asked`. A test can therefore tell both that the model got a picture and exactly when and with
// what arguments it asked for one.
class ModelTestUserPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId userId, const QString& nickname, const QSize& size) override
    {
        // User 5 with the nickname "u5" at 40 by 40 is noted as "5 u5 40x40", the form that the
        // picture test compares with.
        asked.append(
            QStringLiteral("%1 %2 %3x%4").arg(userId).arg(nickname).arg(size.width()).arg(size.height()));
        QPixmap pixmap(size);
        pixmap.fill(Qt::green);
        return { pixmap };
    }
    QStringList asked;
};

// Needed because the model is constructed with both repositories. The fill is blue, so a room
// picture could not be mistaken for the green one of a user.
class ModelTestRoomPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(const brevont::domain::RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const brevont::domain::RoomId&) override { return {}; }
    brevont::domain::ProfilePicture profilePicture(const brevont::domain::RoomId&, const QSize& size) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::blue);
        return { pixmap };
    }
};

// Builds entries from words like "T1@300": kind letter, sender, seconds after the base time.
class ModelScript
{
public:
    // Builds a model on the two stub repositories and turns its signals into short words in
    // `events`. The tester watches the model during the whole script; in Warning mode a broken
    // model rule is logged through Qt instead of ending the process.
    ModelScript()
        : users(std::make_shared<ModelTestUserPictures>())
        , rooms(std::make_shared<ModelTestRoomPictures>())
        , model(rooms, users)
        , tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning)
    {
        // Both numbers are inclusive, as in the signal itself: three rows put at the top read
        // "+0..2", and a single row reads "+0..0".
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
            [this](const QModelIndex&, int a, int b) { events << QStringLiteral("+%1..%2").arg(a).arg(b); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
            [this](const QModelIndex&, int a, int b) { events << QStringLiteral("-%1..%2").arg(a).arg(b); });
        QObject::connect(
            &model, &QAbstractItemModel::modelReset, [this] { events << QStringLiteral("reset"); });
        // The roles stand in brackets as their raw numbers, in the order the model lists them,
        // such as "~1..1[259]". Expected strings hold these numbers, so renumbering the roles
        // means changing the strings too.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& a, const QModelIndex& b, const QVector<int>& roles) {
                QStringList r;
                for (int role : roles)
                    r << QString::number(role);
                events << QStringLiteral("~%1..%2[%3]").arg(a.row()).arg(b.row()).arg(r.join(','));
            });
    }

    // Makes an entry without inserting it, which lets a test hand the same entry to the model
    // several times or in another order. No id is set here: the callers read the `clientMessageId`
    // that the entry already carries.
    msg::MessagePtr make(const QString& word)
    {
        // A letter other than T, S, I, D, G and W yields a `RoomFeed`, so a mistyped kind raises
        // no error here and only shows up as a wrong row string.
        const QChar kind = word.at(0);
        const int at = word.indexOf('@');
        // For "T12@300" the '@' is at index 3, so the sender is the two characters from index 1,
        // "12", and the seconds are "300". Senders may have more than one digit.
        const int sender = word.mid(1, at - 1).toInt();
        const int seconds = word.mid(at + 1).toInt();
        msg::MessagePtr entry;
        // The name reaches text and image entries only. The other kinds carry just the `senderId`
        // set below.
        auto senderInfo = std::make_shared<core::chatlog::ChatlogUserInfo>();
        senderInfo->userId = sender;
        senderInfo->name = QStringLiteral("u%1").arg(sender);
        if (kind == 'T') {
            auto text = QSharedPointer<msg::Text>::create();
            text->senderInfo = senderInfo;
            entry = text;
        } else if (kind == 'S') {
            entry = QSharedPointer<msg::Sticker>::create();
        } else if (kind == 'I') {
            auto image = QSharedPointer<msg::Image>::create();
            image->senderInfo = senderInfo;
            entry = image;
        } else if (kind == 'D')
            entry = QSharedPointer<msg::Deleted>::create();
        else if (kind == 'G')
            entry = QSharedPointer<msg::Gift>::create();
        else if (kind == 'W')
            entry = QSharedPointer<msg::Whisper>::create();
        else
            entry = QSharedPointer<msg::RoomFeed>::create();
        entry->senderId = sender;
        entry->time = modelBaseTime.addSecs(seconds);
        // The position in this list is the key that scripts use: the first entry made is 1.
        // Entries made directly by a test count as well, and nothing is ever taken out, so keys
        // stay valid after a removal.
        byKey.push_back(entry);
        return entry;
    }

    // "end W..", "begin W..", "before K W..", "remove K", "reset"; K counts entries from 1.
    void run(const QString& script)
    {
        // An empty script has no steps and leaves the model alone, which the rows with an empty
        // setup rely on. `simplified()` drops the blank after a ';', as in "remove 1; remove 1".
        for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
            QStringList words = step.simplified().split(' ');
            const QString verb = words.takeFirst();
            if (verb == "remove") {
                // Goes by the id of the remembered entry, not by a row, so the same key can be
                // removed twice to try an id the model no longer holds.
                model.removeMessage(entry(words.first().toInt())->clientMessageId);
                continue;
            }
            if (verb == "reset") {
                model.removeAllMessages();
                continue;
            }
            brevont::domain::ClientMessageId before = 0;
            // The key is taken off the list first, otherwise it would be read as an entry. It is
            // also resolved before new entries are made: after "end T1@0 T2@10", the step "before
            // 2 T3@5" means T2, and T3 then becomes key 3.
            if (verb == "before")
                before = entry(words.takeFirst().toInt())->clientMessageId;
            msg::MessageList list;
            // All words of one step go to the model in a single call. To test separate batches,
            // write separate steps.
            for (const QString& word : words)
                list << make(word);
            // Any verb other than "end" and "begin" ends in the last branch, where `before` is 0
            // unless the verb was "before".
            if (verb == "end")
                model.addMessagesToEnd(list);
            else if (verb == "begin")
                model.addMessagesToBeginning(list);
            else
                model.addMessagesBeforeMessage(list, before);
        }
    }

    // `at()` throws for a key outside the list, including 0, which is what `toInt()` gives for a
    // word that is no number.
    msg::MessagePtr entry(int key) const { return byKey.at(key - 1); }

    // Reads the rows through `data()` and the public roles, as a view would, so it checks what the
    // model shows rather than how it stores it.
    QString rowString() const
    {
        // The lookup below uses `at()`, so an item type without a letter here throws instead of
        // printing a misleading row. Add new types to this map.
        static const std::map<int, QString> letters
            = { { Text, "T" }, { Sticker, "S" }, { Image, "I" }, { Deleted, "D" }, { Gift, "G" },
                  { Whisper, "W" }, { System, "F" }, { SpacerBetweenMessageGroups, "|" } };
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            const auto kind = index.data(itemTypeRole).value<ChatlogItemType>();
            QString cell = letters.at(kind);
            // A spacer prints as a bare "|". An entry prints its sender and a '+' if it continues
            // the group above, so two entries of user 1 followed by one of user 2 read "T1 T1+ |
            // T2".
            if (kind != SpacerBetweenMessageGroups) {
                cell += QString::number(index.data(senderIdRole).toInt());
                if (index.data(groupedWithPreviousRole).toBool())
                    cell += '+';
            }
            out << cell;
        }
        return out.join(' ');
    }

    // The order of these members matters: the model is constructed from the two repositories and
    // the tester from the model. Destruction runs the other way, so the tester is gone before the
    // model it watches.
    std::shared_ptr<ModelTestUserPictures> users;
    std::shared_ptr<ModelTestRoomPictures> rooms;
    ChatlogModel model;
    QAbstractItemModelTester tester;
    std::vector<msg::MessagePtr> byKey;
    QStringList events;
};

// One case of the table test. `setup` brings the model into its starting state, and `rows` and
// `events` describe the result of `step`, with the announcements of the setup left out.
struct ModelScriptRow
{
    const char* what;
    QString setup;
    QString step;
    QString rows;
    QString events;
};

// Checks the final rows and also the exact sequence of announcements. Views update from the
// announcements, so a model that ends with the right rows but announces them wrongly must fail as
// well.
TEST(ChatlogModelTest, InsertionsAndRemovalsKeepOneSpacerBetweenGroups)
{
    // The gap is measured from the previous entry, not from the head of the group: 0, 299 and 300
    // stay together because the gaps are 299 and 1. For "remove joins groups" the rows start as T1
    // | T2 | T1. "-1..1" takes the first spacer, "-2..2" the second, which has moved up by one,
    // and "-1..1" then takes T2. The last T1 is now row 1 and "~1..1" announces that it is
    // grouped. Row numbers in an event count at the moment it is sent.
    const std::vector<ModelScriptRow> table = {
        { "grouped under 300 s", "", "end T1@0 T1@299 T1@300", "T1 T1+ T1+", "+0..2" },
        { "other sender", "end T1@0 T1@299 T1@300", "end T2@301", "T1 T1+ T1+ | T2", "+3..4" },
        { "text then image", "", "end T1@0 I1@10", "T1 I1+", "+0..1" },
        { "gift whisper feed", "", "end T1@0 G1@1 W1@2 F1@3", "T1 | G1 | W1 | F1", "+0..6" },
        { "earlier time groups", "", "end T1@100 D1@50", "T1 D1+", "+0..1" },
        { "begin before other sender", "end T2@400", "begin T1@0 T1@10", "T1 T1+ | T2", "+0..2 ~3..3[259]" },
        { "begin joins the group", "end T1@100", "begin T1@0", "T1 T1+", "+0..0 ~1..1[259]" },
        { "between separated groups", "end T1@0 T2@10", "before 2 T3@5", "T1 | T3 | T2",
            "-1..1 +1..3 ~4..4[259]" },
        { "between into one group", "end T1@0 T2@10", "before 2 T1@5 T2@6", "T1 T1+ | T2 T2+",
            "-1..1 +1..3 ~4..4[259]" },
        { "remove joins groups", "end T1@0 T2@10 T1@20", "remove 2", "T1 T1+",
            "-1..1 -2..2 -1..1 ~1..1[259]" },
        { "remove keeps gap", "end T1@0 T2@10 T3@20", "remove 2", "T1 | T3", "-1..1 -1..1 ~2..2[259]" },
        { "remove group head", "end T1@0 T2@10 T2@20", "remove 2", "T1 | T2", "-2..2 ~2..2[259]" },
        { "remove last", "end T1@0 T2@10", "remove 2", "T1", "-1..1 -1..1" },
        { "remove first", "end T1@0 T2@10", "remove 1", "T2", "-1..1 -0..0 ~0..0[259]" },
        { "remove unknown id is ignored", "end T1@0", "remove 1; remove 1", "", "-0..0" },
        { "reset", "end T1@0 T2@10", "reset", "", "reset" },
    };
    // Each case gets a model of its own, so no rows, keys or events carry over between them.
    for (const ModelScriptRow& row : table) {
        ModelScript script;
        script.run(row.setup);
        script.events.clear();
        script.run(row.step);
        EXPECT_EQ(script.rowString(), row.rows) << row.what;
        EXPECT_EQ(script.events.join(' '), row.events) << row.what;
    }
}

TEST(ChatlogModelTest, AnEntryShownAlreadyGetsNoSecondRow)
{
    ModelScript script;
    script.run("end T1@0 T2@10");
    script.events.clear();
    // Both entries are shown already and come in reverse order: the model must neither add nor
    // move anything, hence no event at all.
    script.model.addMessagesToEnd({ script.entry(2), script.entry(1) });
    EXPECT_TRUE(script.events.isEmpty());
    // One removal must clear the entry completely. A second row for the same id would still show
    // up in the row string.
    script.run("remove 2");
    EXPECT_EQ(script.rowString(), "T1");

    // Twice in one batch, beside one shown already: one new row.
    const msg::MessagePtr fresh = script.make("T2@20");
    script.model.addMessagesToEnd({ fresh, script.entry(1), fresh });
    EXPECT_EQ(script.rowString(), "T1 | T2");
    // Row 0 is T1 and row 1 the spacer, so row numbers found by id count spacers too.
    EXPECT_EQ(script.model.indexOfMessage(fresh->clientMessageId).row(), 2);

    // Entries made in another order than they are listed (a day stamp made after its message).
    const msg::MessagePtr later = script.make("T3@40");
    const msg::MessagePtr earlier = script.make("T3@30");
    // The entry made second is listed first. The list decides the rows, so the entry at 30 s gets
    // row 4 and the one at 40 s gets row 5.
    script.model.addMessagesToEnd({ earlier, later });
    EXPECT_EQ(script.rowString(), "T1 | T2 | T3 T3+");
    EXPECT_EQ(script.model.indexOfMessage(earlier->clientMessageId).row(), 4);
    EXPECT_EQ(script.model.indexOfMessage(later->clientMessageId).row(), 5);
    script.model.addMessagesToEnd({ later });
    EXPECT_EQ(script.model.rowCount(), 6);

    // Taken from the front, then found by id; a batch into the middle finds its neighbours.
    script.run("remove 1");
    EXPECT_EQ(script.rowString(), "T2 | T3 T3+");
    // Removing the first entry also takes the spacer below it, so all later rows move up by two:
    // this one from 2 to 0, `later` from 5 to 3.
    EXPECT_EQ(script.model.indexOfMessage(fresh->clientMessageId).row(), 0);
    EXPECT_EQ(script.model.indexOfMessage(later->clientMessageId).row(), 3);
    EXPECT_FALSE(script.model.indexOfMessage(script.entry(1)->clientMessageId).isValid());
    const msg::MessagePtr between = script.make("T3@35");
    // The entry at 35 s fits into the group on both sides, so it takes row 3 without a spacer and
    // pushes `later` to row 4.
    script.model.addMessagesBeforeMessage({ between }, later->clientMessageId);
    EXPECT_EQ(script.rowString(), "T2 | T3 T3+ T3+");
    EXPECT_EQ(script.model.indexOfMessage(between->clientMessageId).row(), 3);
    EXPECT_EQ(script.model.indexOfMessage(later->clientMessageId).row(), 4);
}

// Entries listed in another order than they were made (ids out of order) are each found at their
// own row, and an entry listed twice gets its first place only.
TEST(ChatlogModelTest, BatchesInAnyOrderOfMakingFindEveryEntry)
{
    struct OrderRow
    {
        const char* what;
        // Indexes into eight entries made in turn, as the batch lists them.
        std::vector<int> listed;
    };
    const std::vector<OrderRow> table = {
        { "in the order made", { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { "the newest listed first", { 7, 0, 1, 2, 3, 4, 5, 6 } },
        { "the oldest listed last", { 1, 2, 3, 4, 5, 6, 7, 0 } },
        { "neighbours swapped", { 1, 0, 3, 2, 5, 4, 7, 6 } },
        { "reversed", { 7, 6, 5, 4, 3, 2, 1, 0 } },
        { "a stamp made after each pair", { 2, 0, 1, 5, 3, 4, 7, 6 } },
        { "twice, out of order", { 3, 1, 2, 3, 0, 1 } },
    };
    for (const OrderRow& row : table) {
        ModelScript script;
        std::vector<msg::MessagePtr> made;
        // All eight have the same sender and time and so form one group. Without spacers, the row
        // of an entry equals its place in the batch, which the checks below depend on.
        for (int i = 0; i < 8; ++i)
            made.push_back(script.make("T1@0"));
        msg::MessageList batch;
        std::vector<int> firstPlaces;
        for (int i : row.listed) {
            batch << made[size_t(i)];
            // Works out the expected rows independently of the model. The list 3, 1, 2, 3, 0, 1
            // keeps 3, 1, 2, 0, so six listed entries give four rows.
            if (std::find(firstPlaces.cbegin(), firstPlaces.cend(), i) == firstPlaces.cend())
                firstPlaces.push_back(i);
        }
        script.model.addMessagesToEnd(batch);
        EXPECT_EQ(script.model.rowCount(), int(firstPlaces.size())) << row.what;
        for (size_t place = 0; place < firstPlaces.size(); ++place) {
            const QModelIndex index
                = script.model.indexOfMessage(made[size_t(firstPlaces[place])]->clientMessageId);
            EXPECT_EQ(index.row(), int(place)) << row.what << ", entry " << firstPlaces[place];
        }
        // The same entries again add nothing.
        script.model.addMessagesToEnd(batch);
        EXPECT_EQ(script.model.rowCount(), int(firstPlaces.size())) << row.what;
    }
}

// A batch long enough to be read in parts ends with the rows the same entries get in short batches.
TEST(ChatlogModelTest, ALongBatchGetsTheRowsOfShortOnes)
{
    ModelScript whole;
    ModelScript pieces;
    msg::MessageList entries;
    // The sender changes after every seven entries, and each eleventh entry is 400 s late. Entry
    // 10 is at 600 s, entry 11 at 1060 s and entry 12 at 720 s, so the batch holds sender changes,
    // gaps over 300 s and steps back in time.
    for (int i = 0; i < 40000; ++i) {
        const int sender = (i / 7) % 3;
        const int seconds = i * 60 + (i % 11 == 0 ? 400 : 0);
        entries << whole.make(
            QStringLiteral("%1%2@%3").arg(i % 13 == 0 ? 'S' : 'T').arg(sender).arg(seconds));
    }
    // A null entry in the middle of the long batch must leave no row and must not disturb its
    // neighbours: the short batches are cut from `entries`, which lacks it, and still have to give
    // the same rows.
    msg::MessageList withGap = entries;
    withGap.insert(12345, msg::MessagePtr());
    whole.model.addMessagesToEnd(withGap);
    // Forty batches of 1000. Groups that run across the edge of a batch have to join as they do
    // inside the single long one.
    for (int from = 0; from < entries.size(); from += 1000)
        pieces.model.addMessagesToEnd(entries.mid(from, 1000));

    auto rowsOf = [](const ChatlogModel& model) {
        std::vector<std::pair<int, int>> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            rows.emplace_back(index.data(itemTypeRole).toInt(), index.data(localIdRole).toInt());
        }
        return rows;
    };
    const auto expected = rowsOf(pieces.model);
    // More rows than entries means that spacers are present. Without them the comparison would say
    // nothing about grouping.
    EXPECT_GT(expected.size(), size_t(entries.size()));
    EXPECT_TRUE(rowsOf(whole.model) == expected);
    for (int i : { 0, 12345, 20000, 39999 })
        EXPECT_TRUE(whole.model.indexOfMessage(entries[i]->clientMessageId).isValid()) << i;
}

// Long batches compare local times on the local clock where no clock change lies near; across a
// change the real time between two entries still decides.
TEST(ChatlogModelTest, LongBatchesGroupByRealTimeAcrossClockChanges)
{
    struct ZoneRow
    {
        const char* what;
        const char* zone;
        QDateTime firstUtc;
        // Seconds from each entry to the next; the rest of the 80 entries follow 100 s apart.
        std::vector<int> gaps;
        QString groupStarts;
    };
    // The 80 entries span 7900 s from midnight UTC, and Berlin changes its clocks at 01:00 UTC,
    // the time of entry 36. In March the wall clock jumps from 01:58:20 to 03:00:00 there,
    // although only 100 s have passed, so all entries must stay one group. In the other rows the
    // gaps 100 and 299 continue the group, 300 starts one at entry 3, -900 continues it and 301
    // starts one at entry 5, hence "0 3 5".
    const std::vector<ZoneRow> table = {
        { "clocks go forward an hour inside the batch", "Europe/Berlin",
            QDateTime(QDate(2026, 3, 29), QTime(0, 0), Qt::UTC), {}, "0" },
        { "clocks go back an hour inside the batch", "Europe/Berlin",
            QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC), {}, "0" },
        { "a 300 s gap in summer ends a group", "Europe/Berlin",
            QDateTime(QDate(2026, 7, 1), QTime(9, 0), Qt::UTC), { 100, 299, 300, -900, 301 }, "0 3 5" },
        { "the same without clock changes", "UTC", QDateTime(QDate(2026, 7, 1), QTime(9, 0), Qt::UTC),
            { 100, 299, 300, -900, 301 }, "0 3 5" },
    };
    // Kept so that the zone can be put back at the end. A null value means that TZ was not set, in
    // which case it is removed again rather than set to an empty string.
    const QByteArray oldZone = qgetenv("TZ");
    for (const ZoneRow& row : table) {
        qputenv("TZ", row.zone);
        // Makes the C library read the changed TZ. Without it, local times could still be computed
        // in the zone of the previous row.
        tzset();
        ASSERT_TRUE(QTimeZone::systemTimeZone().isValid()) << row.what;
        ModelScript script;
        msg::MessageList batch;
        qint64 at = row.firstUtc.toMSecsSinceEpoch();
        for (int i = 0; i < 80; ++i) {
            const msg::MessagePtr entry = script.make("T1@0");
            // Replaces the UTC time from `make()`, because the clock changes matter only for
            // entries that hold local time.
            entry->time = QDateTime::fromMSecsSinceEpoch(at); // local time
            batch << entry;
            at += 1000LL * (i < int(row.gaps.size()) ? row.gaps[i] : 100);
        }
        script.model.addMessagesToEnd(batch);
        QStringList starts;
        for (int i = 0; i < batch.size(); ++i) {
            const QModelIndex index = script.model.indexOfMessage(batch[i]->clientMessageId);
            if (!index.data(groupedWithPreviousRole).toBool())
                starts << QString::number(i);
            // A spacer exactly where a group starts.
            const bool spacerAbove = index.row() > 0
                && script.model.index(index.row() - 1).data(itemTypeRole).toInt()
                    == SpacerBetweenMessageGroups;
            // The first entry starts a group but has nothing above it, so it is the one group
            // start without a spacer.
            EXPECT_EQ(spacerAbove, i > 0 && !index.data(groupedWithPreviousRole).toBool())
                << row.what << " " << i;
        }
        EXPECT_EQ(starts.join(' '), row.groupStarts) << row.what;
    }
    if (oldZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldZone);
    tzset();
}

TEST(ChatlogModelTest, ViewStateSurvivesResetsAndWholeListValuesAnnounceAllRows)
{
    ModelScript script;
    // The sticker joins the group of the text, so the entries are rows 0 and 1 with no spacer
    // between them.
    script.run("end T1@0 S1@10");
    const QModelIndex text = script.model.index(0);
    // The text cannot be written through the model, while view state such as the revealed flag and
    // the sticker frame can.
    EXPECT_FALSE(script.model.setData(text, true, messageTextRole));
    EXPECT_TRUE(script.model.setData(text, true, revealedRole));
    EXPECT_TRUE(script.model.setData(script.model.index(1), 17, stickerFrameRole));
    EXPECT_EQ(script.model.index(1).data(stickerFrameRole).toInt(), 17);
    const msg::MessagePtr first = script.entry(1);
    const msg::MessagePtr sticker = script.entry(2);
    // The same entries come back after the reset. The revealed flag is still there, but the
    // sticker starts again at frame 0 instead of 17.
    script.model.removeAllMessages();
    script.model.addMessagesToEnd({ first, sticker });
    EXPECT_TRUE(script.model.index(0).data(revealedRole).toBool());
    EXPECT_EQ(script.model.index(1).data(stickerFrameRole).toInt(), 0);
    EXPECT_TRUE(script.model.setData(script.model.index(0), false, revealedRole));
    EXPECT_FALSE(script.model.index(0).data(revealedRole).toBool());

    script.events.clear();
    // Sizes 13 and 15 cause no announcement and 16 does, so a changed number alone is not enough.
    script.model.setChatFontSize(13);
    script.model.setChatFontSize(15);
    EXPECT_TRUE(script.events.isEmpty());
    script.model.setChatFontSize(16);
    script.model.setAvatarsHidden(true);
    script.model.setAvatarsHidden(true);
    script.model.setGroupSpacing(16);
    script.model.setHighlightWords(true);
    // Four announcements for the calls since the clearing: font size, hidden avatars, group
    // spacing and highlight words. The repeated `setAvatarsHidden(true)` adds none. The font size
    // also names role 263, the one announced for a changed profile picture in the next test.
    EXPECT_EQ(script.events.join(' '), "~0..1[326,263] ~0..1[325] ~0..1[327] ~0..1[324]");
    EXPECT_EQ(fontScaleFromVariant(script.model.index(0).data(fontScaleRole)), FontScale::Level3);
    EXPECT_EQ(script.model.index(0).data(groupSpacingRole).toInt(), 16);
    EXPECT_FALSE(script.model.index(5).data(itemTypeRole).isValid());
}

TEST(ChatlogModelTest, PicturesAndBlurFollowTheirSources)
{
    ModelScript script;
    script.run("end T5@0 I5@10 D0@20 I6@400");
    ASSERT_EQ(script.rowString(), "T5 I5+ | D0 | I6");
    // A deleted entry of nobody gets a translucent disc without asking for a picture.
    const QImage disc = script.model.index(3).data(avatarRole).value<QPixmap>().toImage();
    EXPECT_EQ(disc.size(), QSize(40, 40));
    EXPECT_EQ(disc.pixelColor(20, 20).alpha(), 17);
    EXPECT_EQ(disc.pixelColor(0, 0).alpha(), 0);
    // Inserting the entries and reading their rows has asked for no picture so far. Only reading
    // the avatar of row 0 below causes the one request.
    EXPECT_TRUE(script.users->asked.isEmpty());
    EXPECT_FALSE(script.model.index(0).data(avatarRole).value<QPixmap>().isNull());
    EXPECT_EQ(script.users->asked, QStringList { "5 u5 40x40" });

    // Without a detector the role has no value at all, which differs from a false.
    EXPECT_FALSE(script.model.index(1).data(blurImageRole).isValid());
    core::managers::ZulManager zuls(nullptr, nullptr);
    // The callback supplies the own user id, 6, so the picture in row 5 counts as the user's own.
    BlurImageDetector detector([] { return 6; }, &zuls);
    script.model.setBlurImageDetector(&detector);
    EXPECT_TRUE(script.model.index(1).data(blurImageRole).toBool());
    EXPECT_FALSE(script.model.index(5).data(blurImageRole).toBool()); // the own picture

    script.events.clear();
    emit script.users->profilePictureChanged(5);
    script.model.setImageBlurPolicy(1);
    script.model.setImageBlurPolicy(1);
    zuls.addUser(5, QStringLiteral("eve"), core::IZul::RecentRole);
    zuls.addUser(5, QString(), core::IZul::ZulRole);
    EXPECT_FALSE(script.model.index(1).data(blurImageRole).toBool());
    zuls.addUser(9, QStringLiteral("nobody"), core::IZul::ZulRole);
    // In order: the new picture of user 5 touches rows 0 and 1, the policy change touches the
    // image rows 1 and 5, and each of the two contact changes of user 5 touches row 1. Setting the
    // same policy again and adding user 9, who has no row, announce nothing.
    EXPECT_EQ(script.events.join(' '), "~0..0[263] ~1..1[263] ~1..1[287] ~5..5[287] ~1..1[287] ~1..1[287]");
    script.model.setImageBlurPolicy(2);
    EXPECT_FALSE(script.model.index(1).data(blurImageRole).toBool());
}

TEST(ChatlogModelTest, BlurDetectorFollowsPolicyAndContacts)
{
    core::managers::ZulManager zuls(nullptr, nullptr);
    zuls.addUser(3, QStringLiteral("zoe"), core::IZul::ZulRole);
    zuls.addUser(4, QStringLiteral("rex"), core::IZul::RecentRole);
    BlurImageDetector detector([] { return 1; }, &zuls);
    struct BlurRow
    {
        int user;
        int policy;
        bool blurred;
    };
    // User 1 is the own user, 3 a contact with `ZulRole`, 4 a recent contact only and 8 unknown.
    // Policy 0 blurs even user 3, policy 1 spares 3 but blurs 4 and 8, and 2 or the unlisted value
    // 7 blurs nobody here. The own pictures stay clear under 0 and 1.
    for (const BlurRow& row : std::vector<BlurRow> { { 1, 0, false }, { 1, 1, false }, { 3, 0, true },
             { 3, 1, false }, { 4, 1, true }, { 8, 1, true }, { 8, 2, false }, { 8, 7, false } })
        EXPECT_EQ(detector.shouldBlur(row.user, row.policy), row.blurred) << row.user << " " << row.policy;

    QSignalSpy changed(&detector, &BlurImageDetector::blurForUserChanged);
    zuls.removeFromRecents(4);
    ASSERT_EQ(changed.count(), 1); // a recent-only contact leaves the list at once
    EXPECT_EQ(changed.last().at(0).value<QVector<brevont::domain::UserId>>(),
        QVector<brevont::domain::UserId> { 4 });
}

} // namespace
