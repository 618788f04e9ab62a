// History records become chat-log entries by fixed rules: one table, each row one record loaded
// through a chat log.

#include "core/rooms/RoomMessageMentionParser.h"
#include "tests/core/chatlog/ChatlogTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace historyconversiontest {

using namespace chatlogtest;
using namespace core::chatlog::messages;
using brevont::domain::ChatHistoryBlock;
using brevont::domain::ChatHistoryEvent;
using brevont::domain::ChatHistoryEventType;
using brevont::domain::ChatHistoryMessage;
using brevont::domain::ChatHistoryRevision;
using brevont::domain::ChatHistoryRevisionAction;
using brevont::domain::ChatHistoryUser;

// A day in the past, so an entry dated by the moment of loading would differ from it.
const QDateTime recordTime(QDate(2026, 2, 1), QTime(9, 30));

// The simplest record: neither revision nor event. The uid alone can change the outcome: 7 is an
// ordinary user, 0 and -1 give server warnings, -2 gives the room's welcome, and 13 is blocked by
// the fixture.
ChatHistoryMessage plainRecord(int uid, std::optional<QString> text)
{
    ChatHistoryMessage r;
    r.id = 500;
    r.timestamp = recordTime;
    r.user = ChatHistoryUser { uid, QStringLiteral("nick%1").arg(uid) };
    r.text = std::move(text);
    return r;
}

// Works on its own copy, so it can wrap a plain record or an event record; the rows use both.
ChatHistoryMessage revised(ChatHistoryMessage r, ChatHistoryRevisionAction action)
{
    r.revision = ChatHistoryRevision { action, recordTime, std::nullopt };
    return r;
}

// An event sent by user 7. The default recipient, 42, is also the signed-in user of the fixture,
// so a row about a gift to somebody else has to pass another id.
ChatHistoryMessage eventRecord(
    ChatHistoryEventType type, std::optional<QString> attributes, int recipient = 42)
{
    // No text is set, so the entry can only come from the event.
    ChatHistoryMessage r = plainRecord(7, std::nullopt);
    r.event = ChatHistoryEvent { type, ChatHistoryUser { recipient, QStringLiteral("rcpt") },
        std::move(attributes) };
    return r;
}

// Compares the type tag before the cast, because static_cast itself checks nothing. A missing
// entry or another kind gives null, which rows test before they look at the fields. The pointer
// does not own the entry and is valid only as long as the caller's shared pointer.
template <typename Kind> Kind* kindOf(const MessagePtr& m, Message::Type type)
{
    return m && m->type == type ? static_cast<Kind*>(m.data()) : nullptr;
}

// One line of the table: a record, whether the log knows its room, and what to expect of the
// resulting entry.
struct ConversionRow
{
    const char* name;
    ChatHistoryMessage record;
    // Without a room the log gets neither room information nor a mention parser.
    bool withRoom;
    // Receives null when the record produced no entry, which is the expected result for blocked
    // senders.
    std::function<void(const MessagePtr&)> check;
};

// GoogleTest finds this by its name and signature and prints the row's name for a parameter
// instead of its raw bytes.
void PrintTo(const ConversionRow& row, std::ostream* os)
{
    *os << row.name;
}

// Conversion is tested from the outside: records go in as a history page, and entries are read
// back from the chat log's list.
class HistoryConversion : public ::testing::TestWithParam<ConversionRow>
{
protected:
    // The second value is the signed-in user, who decides whether a gift is "to me" and whether a
    // mention addresses others.
    CoreServices services { 500, 42 };
    std::shared_ptr<FakeChatHistoryGateway> gateway = std::make_shared<FakeChatHistoryGateway>();
    std::shared_ptr<FakeUserInfoRepository> users = std::make_shared<FakeUserInfoRepository>();

    // Loads a page holding just this record through a log of its own and returns the one entry
    // that is not a separator, or null if the record was dropped.
    MessagePtr convert(const ChatHistoryMessage& record, bool withRoom)
    {
        core::chatlog::CommonChatlogImpl chatlog(gateway, users, services.blockedUsers.get());
        if (withRoom) {
            chatlog.setRoomInfo(
                QSharedPointer<FakeRoomInfo>::create(brevont::domain::RoomId::fromTableId(5001), "Lounge"));
            // Without a session the parser takes the signed-in user from the locator.
            auto parser = std::make_shared<core::rooms::RoomMessageMentionParser>(nullptr);
            chatlog.setMentionParser(parser);
        }
        // The block must be in place before the page arrives, since it decides whether the record
        // becomes an entry at all.
        services.block({ { 13, QStringLiteral("troll") } });
        chatlog.loadLatest();
        ChatHistoryBlock page;
        page.messages.push_back(record);
        gateway->complete(-1, page);
        settleEvents();
        MessagePtr entry;
        for (const MessagePtr& m : chatlog.messages()) {
            // The day separator belonging to the entry is in the list too and is not what the row
            // wants to check.
            if (!isSeparatorKind(m))
                entry = m;
        }
        // Null is a valid outcome here. It is left to the row's check to say whether an entry was
        // expected.
        if (entry) {
            EXPECT_EQ(entry->serverMessageId, record.id);
        }
        // The shared pointer keeps the entry alive after the local chat log is destroyed.
        return entry;
    }
};

TEST_P(HistoryConversion, GivesTheRightEntry)
{
    const ConversionRow& row = GetParam();
    row.check(convert(row.record, row.withRoom));
}

// For rows where only the kind matters. The type is captured by value because the returned check
// runs long after this call has ended.
const auto expectKind = [](Message::Type type) {
    return [type](const MessagePtr& m) {
        // An assertion that fails here leaves only this lambda, which is enough to avoid reading a
        // null entry.
        ASSERT_TRUE(m);
        EXPECT_EQ(m->type, type);
    };
};

// The first field of each row becomes part of the test's name through the function at the end, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, HistoryConversion,
    ::testing::Values(
        ConversionRow { "PlainText", plainRecord(7, QStringLiteral("<pb>hello</pb>")), true,
            [](const MessagePtr& m) {
                auto* t = kindOf<Text>(m, Message::Type::Text);
                ASSERT_TRUE(t);
                // The enclosing markup is removed; only the text inside is shown.
                EXPECT_EQ(t->text, QStringLiteral("hello"));
                EXPECT_EQ(t->senderId, 7);
                // The name comes with the record; the user repository was not given one for this
                // user.
                EXPECT_EQ(t->senderInfo->name, QStringLiteral("nick7"));
                EXPECT_EQ(t->time, recordTime);
                EXPECT_FALSE(t->edited);
                EXPECT_EQ(t->backgroundKind, BackgroundKind::Regular);
            } },
        ConversionRow { "EditedText", revised(plainRecord(7, QStringLiteral("x")), ChatHistoryRevisionAction::Edit),
            true, [](const MessagePtr& m) { EXPECT_TRUE(kindOf<Text>(m, Message::Type::Text)->edited); } },
        ConversionRow { "EditedStickerHasNoMark",
            revised(plainRecord(7, QStringLiteral("<pembed id=\"1\" name=\"wave\"/>")), ChatHistoryRevisionAction::Edit),
            true,
            [](const MessagePtr& m) {
                auto* s = kindOf<Sticker>(m, Message::Type::Sticker);
                ASSERT_TRUE(s);
                // The sticker is identified by the markup's name attribute, not by its id
                // attribute, which is 1. The edit revision leaves no trace on this kind.
                EXPECT_EQ(s->stickerId, QStringLiteral("wave"));
            } },
        ConversionRow { "AdminDelete", revised(plainRecord(7, QStringLiteral("x")), ChatHistoryRevisionAction::AdminDelete),
            true,
            [](const MessagePtr& m) {
                auto* d = kindOf<Deleted>(m, Message::Type::Deleted);
                ASSERT_TRUE(d);
                EXPECT_TRUE(d->deletedByAdmin);
                // In contrast to the privacy deletion in the next row, the sender stays known.
                ASSERT_TRUE(d->senderInfo);
                EXPECT_EQ(d->senderId, 7);
            } },
        ConversionRow { "PrivacyDeleteNamesNobody",
            revised(plainRecord(7, QStringLiteral("x")), ChatHistoryRevisionAction::GdprDelete), true,
            [](const MessagePtr& m) {
                auto* d = kindOf<Deleted>(m, Message::Type::Deleted);
                ASSERT_TRUE(d);
                EXPECT_FALSE(d->deletedByAdmin);
                // The record still carries user 7, yet the entry must not pass the name or the id
                // on.
                EXPECT_FALSE(d->senderInfo);
                EXPECT_EQ(d->senderId, 0);
            } },
        ConversionRow { "RevisionBeatsEvent",
            revised(eventRecord(ChatHistoryEventType::SendVgift, QStringLiteral("{}")), ChatHistoryRevisionAction::Delete),
            true, expectKind(Message::Type::Deleted) },
        ConversionRow { "OtherRevision", revised(plainRecord(7, QStringLiteral("x")), ChatHistoryRevisionAction::Other),
            true, expectKind(Message::Type::Unsupported) },
        ConversionRow { "WelcomeTakesTheRoomsName", plainRecord(-2, QStringLiteral("Welcome!")), true,
            [](const MessagePtr& m) {
                auto* w = kindOf<RoomWelcome>(m, Message::Type::RoomWelcome);
                ASSERT_TRUE(w);
                // The room's name is not in the record. It comes from the room information given
                // to the log, and the next row shows that it stays empty without it.
                EXPECT_EQ(w->roomName, QStringLiteral("Lounge"));
                EXPECT_EQ(w->text, QStringLiteral("Welcome!"));
                EXPECT_EQ(w->time, recordTime) << "dated as said, not as loaded";
            } },
        ConversionRow { "WelcomeWithoutRoomInformation", plainRecord(-2, QStringLiteral("Welcome!")), false,
            [](const MessagePtr& m) {
                auto* w = kindOf<RoomWelcome>(m, Message::Type::RoomWelcome);
                ASSERT_TRUE(w);
                EXPECT_TRUE(w->roomName.isEmpty());
            } },
        ConversionRow { "UidZeroIsAServerWarning", plainRecord(0, QStringLiteral("careful")), true,
            [](const MessagePtr& m) {
                auto* w = kindOf<ServerWarning>(m, Message::Type::ServerWarning);
                ASSERT_TRUE(w);
                EXPECT_EQ(w->time, recordTime) << "dated as said, not as loaded";
            } },
        ConversionRow { "UidMinusOneIsAServerWarning", plainRecord(-1, QStringLiteral("careful")), true,
            expectKind(Message::Type::ServerWarning) },
        ConversionRow { "ImageMarkup",
            plainRecord(7, QStringLiteral("<pimage uid=\"1\" src=\"http://c.test/a/\" thumbnail=\"http://c.test/a/t\" "
                                          "uuid=\"../../x\"/>")),
            true,
            [](const MessagePtr& m) {
                auto* i = kindOf<Image>(m, Message::Type::Image);
                ASSERT_TRUE(i);
                // The markup gives no dimensions, so the image gets a size of 240 by 240.
                EXPECT_EQ(i->image->size, QSize(240, 240));
                EXPECT_EQ(i->image->imageUrl, QUrl("http://c.test/a/"));
                EXPECT_EQ(i->image->thumbnailUrl, QUrl("http://c.test/a/t"));
                EXPECT_EQ(i->image->uuid, QStringLiteral("../../x"));
            } },
        ConversionRow { "ColourPreviewReportAndMentions",
            [] {
                // Built in a function called on the spot, because these fields have to be set one
                // by one after the plain record exists.
                ChatHistoryMessage r = plainRecord(7, QStringLiteral("hi <pmention type=\"user\" uid=\"42\" text=\"Me\"/>"));
                r.color = QColor(Qt::red);
                r.urlMetadata = brevont::domain::UrlMetadata { QUrl("https://x.test"), {}, {}, QStringLiteral("T"), {} };
                r.flagged = true;
                return r;
            }(),
            true,
            [](const MessagePtr& m) {
                auto* t = kindOf<Text>(m, Message::Type::Text);
                ASSERT_TRUE(t);
                EXPECT_EQ(t->text, QStringLiteral("hi @Me"));
                ASSERT_EQ(t->mentions.size(), 1);
                // Uid 42 is the signed-in user, so this mention is addressed to nobody else.
                EXPECT_FALSE(t->mentions[0].mention.addressesOthers);
                EXPECT_EQ(t->textColor, QColor(Qt::red));
                ASSERT_TRUE(t->urlMetadata);
                EXPECT_EQ(t->urlMetadata->title, QStringLiteral("T"));
                EXPECT_TRUE(t->reported);
            } },
        ConversionRow { "RoomGift",
            eventRecord(ChatHistoryEventType::SendVgiftToRoom,
                QStringLiteral("{\"vgift_id\":12,\"description\":\"Rose\",\"optionalTextMsg\":\"for all\"}")),
            true,
            [](const MessagePtr& m) {
                auto* g = kindOf<Gift>(m, Message::Type::Gift);
                ASSERT_TRUE(g);
                EXPECT_EQ(g->subtype, Gift::Subtype::ToRoom);
                EXPECT_EQ(g->giftId, brevont::domain::Gift(12));
                // For this event the name is read from "description" and the message from
                // "optionalTextMsg". Other gift events use other keys, as the rows further down
                // show.
                EXPECT_EQ(g->giftName, QStringLiteral("Rose"));
                EXPECT_EQ(g->text, QStringLiteral("for all"));
                // Name and achievement of the receiving room come from the room information, since
                // the attributes do not contain them.
                EXPECT_EQ(g->receiverRoomName, QStringLiteral("Lounge"));
                EXPECT_EQ(g->receiverRoomAchievement, brevont::domain::Achievement(3));
                EXPECT_EQ(g->extraValue, 0);
                EXPECT_FALSE(g->extraFlag);
            } },
        ConversionRow { "RoomGiftWithoutRoomInformation",
            eventRecord(ChatHistoryEventType::SendVgiftToRoom, QStringLiteral("{\"vgift_id\":12}")), false,
            [](const MessagePtr& m) {
                auto* g = kindOf<Gift>(m, Message::Type::Gift);
                ASSERT_TRUE(g);
                EXPECT_EQ(g->receiverRoomName, QString());
                // The room id is present but empty, so it can be read without checking for a room
                // first.
                EXPECT_TRUE(g->receiverRoomId->isEmpty());
            } },
        ConversionRow { "GiftWithoutAttributes", eventRecord(ChatHistoryEventType::SendVgiftToRoom, std::nullopt), true,
            expectKind(Message::Type::Unsupported) },
        ConversionRow { "GiftWithMalformedAttributes",
            eventRecord(ChatHistoryEventType::SendVgift, QStringLiteral("{not json")), true,
            [](const MessagePtr& m) {
                auto* g = kindOf<Gift>(m, Message::Type::Gift);
                ASSERT_TRUE(g);
                // Attributes that are there but cannot be parsed still make a gift, with id 0 and
                // no text. Only when they are absent altogether, as in the row before, is the
                // entry unsupported.
                EXPECT_EQ(g->giftId, brevont::domain::Gift(0));
                EXPECT_TRUE(g->text.isEmpty());
            } },
        ConversionRow { "GroupGiftNoticeToMe",
            eventRecord(ChatHistoryEventType::SendVgiftGroupNotify,
                QStringLiteral("{\"vgift_id\":5,\"vgift_desciption\":\"Star\",\"description\":\"no\"}"), 42),
            true,
            [](const MessagePtr& m) {
                auto* g = kindOf<Gift>(m, Message::Type::Gift);
                ASSERT_TRUE(g);
                // The recipient is 42, the signed-in user, which turns the notice into a gift to
                // me.
                EXPECT_EQ(g->subtype, Gift::Subtype::ToMe);
                // This event takes the name from "vgift_desciption", spelled exactly so; the
                // "description" beside it is ignored.
                EXPECT_EQ(g->giftName, QStringLiteral("Star"));
                EXPECT_EQ(g->receiverInfo->userId, 42);
            } },
        ConversionRow { "GiftToAUser",
            eventRecord(ChatHistoryEventType::SendVgift,
                QStringLiteral("{\"vgift_id\":5,\"optional_text_msg\":\"hey\",\"optionalTextMsg\":\"no\"}"), 9),
            true,
            [](const MessagePtr& m) {
                auto* g = kindOf<Gift>(m, Message::Type::Gift);
                ASSERT_TRUE(g);
                // Recipient 9 is not the signed-in user, so the same kind of event data gives a
                // gift to a user.
                EXPECT_EQ(g->subtype, Gift::Subtype::ToUser);
                // Both spellings of the key are present, and for this event the one with
                // underscores counts.
                EXPECT_EQ(g->text, QStringLiteral("hey"));
                EXPECT_TRUE(g->giftName.isEmpty());
            } },
        ConversionRow { "HistoryCleared", eventRecord(ChatHistoryEventType::HistoryCleared, std::nullopt), true,
            [](const MessagePtr& m) {
                auto* h = kindOf<HistoryCleared>(m, Message::Type::HistoryCleared);
                ASSERT_TRUE(h);
                // The sender of the event is named as the one who cleared the history; the
                // recipient plays no part in this check.
                EXPECT_EQ(h->senderInfo->userId, 7);
            } },
        ConversionRow { "MissedCall", eventRecord(ChatHistoryEventType::OneToOneCallMissed, std::nullopt), false,
            expectKind(Message::Type::CallInfo) },
        ConversionRow { "OtherEvent", eventRecord(ChatHistoryEventType::Other, QStringLiteral("{}")), true,
            expectKind(Message::Type::Unsupported) },
        ConversionRow { "BlockedSenderGivesNothing", plainRecord(13, QStringLiteral("hi")), true,
            [](const MessagePtr& m) { EXPECT_FALSE(m); } },
        ConversionRow { "BlockedSendersDeletionGivesNothing",
            revised(plainRecord(13, QStringLiteral("x")), ChatHistoryRevisionAction::Delete), true,
            [](const MessagePtr& m) { EXPECT_FALSE(m); } },
        ConversionRow { "NoText", plainRecord(7, std::nullopt), true, expectKind(Message::Type::Unsupported) },
        ConversionRow { "NoUser",
            [] {
                ChatHistoryMessage r = plainRecord(7, QStringLiteral("x"));
                // Text alone is not enough: a record without a user cannot be shown as a text
                // message.
                r.user.reset();
                return r;
            }(),
            true, expectKind(Message::Type::Unsupported) }),
    [](const ::testing::TestParamInfo<ConversionRow>& info) { return std::string(info.param.name); });

// A server text dated by the moment of loading would break up its day, since separators follow the
// times of neighbouring entries.
TEST(HistoryDaySeparators, FollowTheDatesOfServerTextsToo)
{
    CoreServices services { 500, 42 };
    auto gateway = std::make_shared<FakeChatHistoryGateway>();
    auto users = std::make_shared<FakeUserInfoRepository>();
    core::chatlog::CommonChatlogImpl chatlog(gateway, users, services.blockedUsers.get());
    chatlog.setRoomInfo(
        QSharedPointer<FakeRoomInfo>::create(brevont::domain::RoomId::fromTableId(5001), "Lounge"));
    chatlog.loadLatest();
    // A day long past: the room's welcome and a notice between two lines of that day.
    ChatHistoryBlock page;
    // Uid -2 gives the welcome and 0 the warning, both placed between ordinary users so that a
    // wrong date would show on either side.
    const std::vector<std::pair<int, QString>> said
        = { { 7, "morning" }, { -2, "Welcome!" }, { 0, "closing at three" }, { 8, "evening" } };
    qint64 id = 600;
    for (const auto& [uid, text] : said) {
        ChatHistoryMessage r = plainRecord(uid, text);
        // Ids run from 601 to 604, in the order in which the lines were said.
        r.id = ++id;
        // The id also serves as the offset in minutes: 601 minutes after 9:30 is 19:31 and 604
        // minutes is 19:34, so times rise with the ids and stay within the day.
        r.timestamp = recordTime.addSecs(id * 60);
        page.messages.push_back(r);
    }
    gateway->complete(-1, page);
    settleEvents();
    QVector<QDate> separators;
    for (const MessagePtr& m : chatlog.messages()) {
        if (m->type == Message::Type::Timestamp)
            separators << m->time.date();
    }
    // Exactly one separator. A welcome or warning dated today would add its own, and a second one
    // for the old day after it.
    EXPECT_EQ(separators, QVector<QDate>({ recordTime.date() }));
}

} // namespace historyconversiontest
