// The room directory's room records as its answers give them: every key's rule, and what a missing
// or mistyped key leaves.
#include "data/rooms/RoomDirectoryGateway.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using brevont::data::RoomDirectoryGateway;

namespace {

// Parses one record with a colour legend that knows "gold" and gives black for any other name.
// Text that is not a JSON object would give an empty object and so a record of defaults.
brevont::domain::RoomInfoModel directoryRecordFrom(const char* json)
{
    return RoomDirectoryGateway::roomInfoModelFromJson(
        QJsonDocument::fromJson(json).object(), [](const QString& name) {
            return name == QLatin1String("gold") ? QColor(255, 215, 0) : QColor(Qt::black);
        });
}

TEST(RoomDirectoryRecords, AFullRecordFillsEveryField)
{
    const auto r = directoryRecordFrom(R"({"id":5001,"group_name":"Lounge","group_locked":"N","category":1,
        "subcategory":11,"rating":"A","sub_color":"gold","achievement_level":2,"followers_count":10,
        "owner_nick":"carol","owner_uid":1003,"image_name":"lounge.png","visible_member_count":12,"pub_count":2,
        "date_last_activity":"2025-01-01T10:00:00+02:00","online":true,"subscription":"zuzuraro"})");
    EXPECT_EQ(r.id, brevont::domain::RoomId::fromTableId(5001));
    EXPECT_EQ(r.name, QStringLiteral("Lounge"));
    EXPECT_FALSE(r.locked);
    EXPECT_EQ(r.category, 1);
    EXPECT_EQ(r.subcategory, 11);
    // The rating letter becomes a number: A gives 2 here, and in the next test R gives 1 and G
    // gives 0.
    EXPECT_EQ(r.rating, 2);
    // The flag tells a colour named by the record from the legend's answer to an empty name. Both
    // fill nameColor, so the colour alone would not show the difference.
    EXPECT_TRUE(r.hasNameColor);
    EXPECT_EQ(r.nameColor, QColor(255, 215, 0));
    EXPECT_EQ(r.achievementLevel, 2);
    EXPECT_EQ(r.followerCount, 10);
    EXPECT_EQ(r.ownerNick, QStringLiteral("carol"));
    EXPECT_EQ(r.ownerUid, std::optional<int>(1003));
    EXPECT_EQ(r.profilePictureName, std::optional<QString>(QStringLiteral("lounge.png")));
    EXPECT_EQ(r.memberCount, 12);
    EXPECT_EQ(r.publisherCount, 2);
    // The clock value stays and the zone becomes UTC.
    EXPECT_EQ(r.lastActive, QDateTime(QDate(2025, 1, 1), QTime(10, 0), Qt::UTC));
    EXPECT_TRUE(r.online);
    // The subscription text is mapped to a number. The next test has a text that gives 3, and one
    // that gives 0 just as a missing key does.
    EXPECT_EQ(r.subscription, 2);
}

TEST(RoomDirectoryRecords, MissingAndMistypedKeysTakeTheirDefaults)
{
    struct Case
    {
        const char* json;
        bool locked;
        int rating;
        int members;
        int subscription;
    };
    // Texts are compared with regard to case, so "n" leaves the room locked and "a" gives rating
    // 0. A count given as the text "12" or as 12.5 is not an integer and reads as 0 instead of
    // being converted or rounded.
    const Case cases[] = {
        { R"({"id":7})", true, 0, 0, 0 }, // a missing lock text is not "N"
        { R"({"id":7,"group_locked":"n","rating":"a"})", true, 0, 0, 0 },
        { R"({"id":7,"group_locked":"N","rating":"R","visible_member_count":"12"})", false, 1, 0, 0 },
        { R"({"id":7,"visible_member_count":12.5,"subscription":"vuzoz"})", true, 0, 0, 3 },
        { R"({"id":7,"rating":"G","subscription":"Zodare"})", true, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto r = directoryRecordFrom(c.json);
        EXPECT_EQ(r.locked, c.locked);
        EXPECT_EQ(r.rating, c.rating);
        EXPECT_EQ(r.memberCount, c.members);
        EXPECT_EQ(r.subscription, c.subscription);
        // Owner and picture name are always present; without a subscription colour the legend's
        // colour for the empty name (black here) and no name colour flag.
        EXPECT_EQ(r.ownerUid, std::optional<int>(0));
        // The optional holds an empty string, which is not the same as holding nothing.
        EXPECT_EQ(r.profilePictureName, std::optional<QString>(QString()));
        EXPECT_FALSE(r.hasNameColor);
        EXPECT_EQ(r.nameColor, QColor(Qt::black));
        EXPECT_FALSE(r.lastActive.isValid());
    }
}

} // namespace

// Numbers beyond the integer's range (an id of 96 digits once reached the conversion unchecked)
// count as missing; the largest and smallest integers are kept.
TEST(RoomDirectoryRecords, NumbersOutsideTheIntegerRangeCountAsMissing)
{
    const auto colorOf = [](const QString&) { return QColor(Qt::black); };
    // Builds an id of 96 digits, a 3 followed by 95 sixes, in front of a second record whose id is
    // a text. Both records must come through: an unreadable id costs neither its record nor the
    // answer.
    const QByteArray replay = R"({"result":{"status":"ok","list":[{"id":)"
        + QByteArray(96, '6').replace(0, 1, "3") + R"(,"onln":"vuzoz"},{"id":"8","rating":"R"}]}})";
    const auto rooms = RoomDirectoryGateway::roomsFromAnswer(replay, colorOf);
    ASSERT_TRUE(rooms.has_value());
    ASSERT_EQ(rooms->size(), 2u);
    EXPECT_EQ((*rooms)[0].id, brevont::domain::RoomId::fromTableId(0));

    struct Case
    {
        const char* number;
        int members;
    };
    // The last two rows are the bounds of a 32-bit int, and the two before them lie one step
    // outside and read as 0. The smallest value is written as a long long because 2147483648 does
    // not fit an int; the negated constant does, so the braces accept it.
    const Case cases[] = {
        { "1e300", 0 },
        { "-1e300", 0 },
        { "2147483648", 0 },
        { "-2147483649", 0 },
        { "2147483647", 2147483647 },
        { "-2147483648", -2147483648LL },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The number is put into the text as it stands, so that the JSON parser sees exactly these
        // digits. The temporary byte array lives until the end of the full expression, which is
        // long enough for the call that reads its pointer.
        const auto r = directoryRecordFrom(
            (QByteArray(R"({"id":7,"visible_member_count":)") + c.number + "}").constData());
        EXPECT_EQ(r.memberCount, c.members);
    }
}

// The result is an optional, so the checks on the bare call ask whether there is an answer at all,
// not whether it has rooms.
TEST(RoomDirectoryRecords, AnAnswerCountsOnlyWithStatusOk)
{
    const auto colorOf = [](const QString&) { return QColor(Qt::black); };
    // The list holds a readable room, so it is the status alone that rejects this answer.
    EXPECT_FALSE(RoomDirectoryGateway::roomsFromAnswer(R"({"result":{"status":"error","list":[{"id":1}]}})", colorOf));
    EXPECT_FALSE(RoomDirectoryGateway::roomsFromAnswer("not json", colorOf));
    const auto rooms = RoomDirectoryGateway::roomsFromAnswer(R"({"result":{"status":"ok","list":[{"id":1},{"id":2}]}})", colorOf);
    ASSERT_TRUE(rooms.has_value());
    EXPECT_EQ(rooms->size(), 2u);
}
