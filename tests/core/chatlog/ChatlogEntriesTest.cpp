// Chat-log entries: factories, numbering, the visitor, sender-record checks and invitations.

#include "core/chatlog/ContainsUserInfoVisitor.h"
#include "tests/core/chatlog/ChatlogTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace chatlogentriestest {

using namespace core::chatlog::messages;
using chatlogtest::CoreServices;
using core::chatlog::ChatlogUserInfo;

std::shared_ptr<ChatlogUserInfo> senderRecord(int uid, int status = 0)
{
    auto info = std::make_shared<ChatlogUserInfo>();
    info->userId = uid;
    info->name = QStringLiteral("user%1").arg(uid);
    info->status = status;
    return info;
}

// Records which visit slot an entry called.
class SlotRecorder : public ChatlogMessageVisitor
{
public:
    int slot = 0;
    void visit(CallInfo&) override { slot = 1; }
    void visit(Deleted&) override { slot = 2; }
    void visit(Gift&) override { slot = 3; }
    void visit(HighlightedInfo&) override { slot = 4; }
    void visit(HistoryCleared&) override { slot = 5; }
    void visit(Image&) override { slot = 6; }
    void visit(Loading&) override { slot = 7; }
    void visit(LocalWarning&) override { slot = 8; }
    void visit(MsgCast&) override { slot = 9; }
    void visit(NewDivider&) override { slot = 10; }
    void visit(PrivateRoomInvite&) override { slot = 11; }
    void visit(PublicRoomInvite&) override { slot = 12; }
    void visit(RoomFeed&) override { slot = 13; }
    void visit(RoomWelcome&) override { slot = 14; }
    void visit(ServerWarning&) override { slot = 15; }
    void visit(Sticker&) override { slot = 16; }
    void visit(Text&) override { slot = 17; }
    void visit(Timestamp&) override { slot = 18; }
    void visit(Unsupported&) override { slot = 19; }
    void visit(Whisper&) override { slot = 20; }
    void visit(YouTubeVideoInfo&) override { slot = 21; }
};

// Every kind built by a factory, in the order of the kinds' numbers (the invitations as bare
// entries: their factories answer later).
MessageList oneOfEachKind(const std::shared_ptr<ChatlogUserInfo>& sender)
{
    const QDateTime t = QDateTime::currentDateTime();
    const brevont::domain::RoomId room = brevont::domain::RoomId::fromTableId(5);
    MessageList all;
    all << CallInfo::create(1, t, 0) << Deleted::create(2, t, false, sender)
        << Gift::createForUser(3, t, brevont::domain::Gift(12), "Rose", 0, false, "hi", sender, sender)
        << HighlightedInfo::create("bob") << HistoryCleared::create(4, t, sender)
        << Image::create(5, t, sender, std::make_shared<brevont::domain::ChatlogImage>()) << Loading::create()
        << LocalWarning::create(1) << MsgCast::create({}, 7, "cast") << NewDivider::create(t)
        << QSharedPointer<PrivateRoomInvite>::create() << QSharedPointer<PublicRoomInvite>::create()
        << RoomFeed::create(2, 7, QString("bob")) << RoomWelcome::create(6, "Lounge", "welcome")
        << ServerWarning::create(7, "careful") << Sticker::create(8, t, "wave", sender, false)
        << Text::create(9, t, "hi", std::nullopt, std::nullopt, sender, false) << Timestamp::create(t)
        << Unsupported::create(10, t) << Whisper::create("psst", 0, std::nullopt, 7, "bob")
        << YouTubeVideoInfo::create("bob", "song", 0);
    Q_UNUSED(room);
    return all;
}

TEST(ChatlogEntries, EveryKindVisitsItsOwnSlotAndTakesTheNextNumber)
{
    const MessageList all = oneOfEachKind(senderRecord(7));
    ASSERT_EQ(all.size(), 21);
    for (int i = 0; i < all.size(); ++i) {
        SlotRecorder recorder;
        all.at(i)->accept(recorder);
        EXPECT_EQ(recorder.slot, i + 1);
        EXPECT_EQ(int(all.at(i)->type), i + 1);
        if (i > 0) {
            EXPECT_EQ(all.at(i)->clientMessageId, all.at(i - 1)->clientMessageId + 1)
                << "any kind takes a number";
        }
    }
    // Two entries built from one event are two entries.
    const auto a = Text::create(99, QDateTime(), "x", std::nullopt, std::nullopt, senderRecord(7), false);
    const auto b = Text::create(99, QDateTime(), "x", std::nullopt, std::nullopt, senderRecord(7), false);
    EXPECT_NE(a->clientMessageId, b->clientMessageId);
}

TEST(ChatlogEntries, SourceValuesGoThroughTheKindsTables)
{
    const QDateTime t = QDateTime::currentDateTime();
    EXPECT_EQ(CallInfo::create(1, t, 0)->callType, CallInfo::Type::Missed);
    EXPECT_EQ(CallInfo::create(1, t, 1)->callType, CallInfo::Type::Answered);
    EXPECT_EQ(CallInfo::create(1, t, 7)->callType, CallInfo::Type::Missed);
    EXPECT_EQ(RoomFeed::create(9, std::nullopt, std::nullopt)->feedType, RoomFeed::Type::Joined);
    EXPECT_EQ(RoomFeed::create(8, std::nullopt, std::nullopt)->feedType, RoomFeed::Type::NowLive);
    EXPECT_EQ(LocalWarning::create(2)->warning, LocalWarning::Kind::HistoryUnavailable);
    EXPECT_EQ(LocalWarning::create(1)->warning, LocalWarning::Kind::NoMatchingMembers);
    EXPECT_EQ(YouTubeVideoInfo::create("a", "b", 2)->action, YouTubeVideoInfo::Action::Started);
    EXPECT_EQ(YouTubeVideoInfo::create("a", "b", 1)->action, YouTubeVideoInfo::Action::Stopped);
    EXPECT_EQ(Whisper::create("t", 0, std::nullopt, 1, "a")->direction, Whisper::Direction::ToMe);
    EXPECT_EQ(Whisper::create("t", 1, QString("b"), 1, "a")->direction, Whisper::Direction::FromMe);
    EXPECT_EQ(Whisper::create("t", 5, std::nullopt, 1, "a")->direction, Whisper::Direction::ToAdmins);
}

TEST(ChatlogEntries, NullTimesAreKeptOnlyWhereTheFactoryTakesTimeAlways)
{
    const QDateTime none;
    const auto sender = senderRecord(7);
    EXPECT_FALSE(Text::create(1, none, "x", std::nullopt, std::nullopt, sender, false)->time.isNull());
    EXPECT_FALSE(Sticker::create(1, none, "w", sender, false)->time.isNull());
    EXPECT_FALSE(CallInfo::create(1, none, 0)->time.isNull());
    EXPECT_TRUE(Deleted::create(1, none, false, nullptr)->time.isNull());
    EXPECT_TRUE(HistoryCleared::create(1, none, sender)->time.isNull());
    EXPECT_TRUE(NewDivider::create(none)->time.isNull());
    EXPECT_TRUE(Timestamp::create(none)->time.isNull());
    EXPECT_TRUE(Unsupported::create(1, none)->time.isNull());
    EXPECT_TRUE(Loading::create()->time.isNull());
    const QDateTime given(QDate(2026, 1, 2), QTime(3, 4));
    EXPECT_EQ(Text::create(1, given, "x", std::nullopt, std::nullopt, sender, false)->time, given);
}

TEST(ChatlogEntries, SendersBackgroundsAndMarkup)
{
    const QDateTime t = QDateTime::currentDateTime();
    const auto top = senderRecord(7, 5);
    const auto plain = senderRecord(8, 4);
    const auto text = Text::create(5, t, "<pb>hi</pb> there", QColor(Qt::red), std::nullopt, top, false);
    EXPECT_EQ(text->backgroundKind, BackgroundKind::Highlighted);
    EXPECT_EQ(text->text, QStringLiteral("hi there"));
    EXPECT_EQ(text->senderId, 7);
    EXPECT_EQ(text->senderInfo, top);
    EXPECT_EQ(text->serverMessageId, 5);
    EXPECT_EQ(Text::create(5, t, "x", std::nullopt, std::nullopt, top, true)->backgroundKind,
        BackgroundKind::Emphasized);
    EXPECT_EQ(Text::create(5, t, "x", std::nullopt, std::nullopt, plain, false)->backgroundKind,
        BackgroundKind::Regular);
    EXPECT_EQ(Sticker::create(5, t, "w", top, false)->backgroundKind, BackgroundKind::Highlighted);
    EXPECT_FALSE(Timestamp::create(t)->serverMessageId.has_value());

    const auto deleted = Deleted::create(5, t, true, nullptr);
    EXPECT_EQ(deleted->senderId, 0);
    EXPECT_TRUE(deleted->deletedByAdmin);
    EXPECT_EQ(HistoryCleared::create(5, t, top)->senderId, 0);
}

TEST(ChatlogEntries, GiftsKnowWhoReceivesThem)
{
    CoreServices services(500, 42);
    const QDateTime t = QDateTime::currentDateTime();
    const auto sender = senderRecord(7);
    const auto me = senderRecord(42);
    const auto other = senderRecord(9);
    const brevont::domain::Gift rose(12);
    EXPECT_EQ(
        Gift::createForRoomMember(1, t, rose, "Rose", 3, true, sender, me)->subtype, Gift::Subtype::ToMe);
    EXPECT_EQ(Gift::createForRoomMember(1, t, rose, "Rose", 3, true, sender, other)->subtype,
        Gift::Subtype::ToUser);
    EXPECT_EQ(
        Gift::createForUser(1, t, rose, "Rose", 0, false, "hi", sender, me)->subtype, Gift::Subtype::ToUser);
    const auto toRoom = Gift::createForRoom(1, t, rose, "Rose", 0, false, "for all", "Lounge",
        QColor(Qt::red), brevont::domain::Achievement(2), brevont::domain::RoomId::fromTableId(5001), sender);
    EXPECT_EQ(toRoom->subtype, Gift::Subtype::ToRoom);
    EXPECT_EQ(toRoom->receiverRoomName, QStringLiteral("Lounge"));
    EXPECT_EQ(toRoom->receiverRoomId, brevont::domain::RoomId::fromTableId(5001));
    EXPECT_EQ(toRoom->senderId, 7);
    EXPECT_FALSE(toRoom->receiverInfo);
}

TEST(ChatlogEntries, MessageCastButtons)
{
    brevont::domain::MessageCastData cast;
    cast.primaryText = QStringLiteral("Title");
    cast.secondaryText = QStringLiteral("<b>body</b>");
    const struct
    {
        QString style;
        QString url;
        int expectedStyle;
        QString expectedUrl;
    } rows[] = {
        { "accent", "https://a.test/p?ref=mail&x=1", 0, "https://a.test/p?ref=mailchatlog&x=1" },
        { "Accent", "https://a.test/p", 1, "https://a.test/p" },
        { "", "https://a.test/p?x=1", 1, "https://a.test/p?x=1" },
        { "regular", "https://a.test/?ref=", 2, "https://a.test/?ref=chatlog" },
        { "general", "https://a.test/", 1, "https://a.test/" },
    };
    for (const auto& row : rows)
        cast.buttons.append({ "go", QUrl(row.url), row.style, true, false });
    const auto entry = MsgCast::create(cast, 77, "service");
    EXPECT_EQ(entry->title, QStringLiteral("Title"));
    EXPECT_EQ(entry->body, QStringLiteral("<b>body</b>"));
    EXPECT_EQ(entry->senderId, 77);
    ASSERT_EQ(entry->buttons.size(), int(std::size(rows)));
    for (int i = 0; i < entry->buttons.size(); ++i) {
        EXPECT_EQ(entry->buttons[i].style, rows[i].expectedStyle) << i;
        EXPECT_EQ(entry->buttons[i].url, QUrl(rows[i].expectedUrl)) << i;
        EXPECT_TRUE(entry->buttons[i].extraFlag);
        EXPECT_FALSE(entry->buttons[i].sson);
    }
}

TEST(ContainsUserInfoVisitor, AnswersByRecordIdentity)
{
    core::chatlog::ContainsUserInfoVisitor visitor;
    const auto sender = senderRecord(7);
    const auto receiver = senderRecord(9);
    const auto twin = senderRecord(7);
    const QDateTime t = QDateTime::currentDateTime();
    const auto gift
        = Gift::createForUser(1, t, brevont::domain::Gift(1), "g", 0, false, "", sender, receiver);
    const auto text = Text::create(2, t, "x", std::nullopt, std::nullopt, sender, false);
    const auto whisper = Whisper::create("x", 0, std::nullopt, 7, "user7");
    const auto cast = MsgCast::create({}, 7, "user7");
    const struct
    {
        MessagePtr entry;
        std::shared_ptr<ChatlogUserInfo> record;
        bool expected;
    } rows[] = {
        { gift, sender, true },
        { gift, receiver, true },
        { text, sender, true },
        { text, twin, false },
        { text, receiver, false },
        { whisper, sender, false },
        { cast, sender, false },
    };
    for (const auto& row : rows) {
        visitor.setUserInfo(row.record);
        row.entry->accept(visitor);
        EXPECT_EQ(visitor.containsUserInfo(), row.expected) << int(row.entry->type);
    }
    // Each visit lets the record go: it must be set again for the next entry.
    visitor.setUserInfo(sender);
    text->accept(visitor);
    EXPECT_TRUE(visitor.containsUserInfo());
    text->accept(visitor);
    EXPECT_FALSE(visitor.containsUserInfo());
}

class RoomInvitations : public ::testing::Test
{
protected:
    CoreServices services;
    int completions = 0;
    MessagePtr delivered;
    QObject context;

    void watch(duzi::base::Reply<MessagePtr>* reply)
    {
        reply->subscribe(&context, [this](duzi::base::Reply<MessagePtr>* r) {
            ++completions;
            delivered = r->hasValue() ? r->value() : MessagePtr();
        });
    }
};

TEST_F(RoomInvitations, PrivateInvitationsAlwaysArriveOneTurnLater)
{
    auto transient = brevont::domain::RoomId::transientPrivate();
    watch(PrivateRoomInvite::create(transient, "call", "", 1, 2, senderRecord(7)));
    EXPECT_EQ(completions, 0) << "never inside the call";
    chatlogtest::settleEvents();
    ASSERT_EQ(completions, 1);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->senderId, 7);
    EXPECT_TRUE(services.roomBrowser->roomInfoCalls.isEmpty()) << "transient rooms are never looked up";

    watch(PrivateRoomInvite::create(
        brevont::domain::RoomId::fromPrivateId(9), "den", "carol", 1, 2, senderRecord(7)));
    chatlogtest::settleEvents();
    EXPECT_EQ(completions, 2);
    ASSERT_EQ(services.roomBrowser->roomInfoCalls.size(), 1);
    EXPECT_EQ(services.roomBrowser->roomInfoCalls[0], brevont::domain::RoomId::fromPrivateId(9));
    EXPECT_EQ(delivered.staticCast<PrivateRoomInvite>()->ownerName, QStringLiteral("carol"));
}

TEST_F(RoomInvitations, PublicInvitationNeedsTheRoomWithinTheTimeout)
{
    using std::chrono::milliseconds;
    const auto room = brevont::domain::RoomId::fromTableId(5001);
    // Known room: the entry.
    watch(PublicRoomInvite::create(room, "Lounge", 3, true, 1, 2, senderRecord(7), milliseconds(2000)));
    ASSERT_EQ(services.roomBrowser->roomInfosCalls.size(), 1);
    EXPECT_EQ(services.roomBrowser->roomInfosCalls[0], QVector<brevont::domain::RoomId> { room });
    services.roomBrowser->answer(1);
    ASSERT_TRUE(chatlogtest::spinUntil([this] { return completions == 1; }));
    ASSERT_TRUE(delivered);
    EXPECT_TRUE(delivered.staticCast<PublicRoomInvite>()->adult);

    // An empty answer or one without a value does nothing; the timeout ends it without a value.
    for (bool withValue : { true, false }) {
        watch(PublicRoomInvite::create(room, "Lounge", 3, false, 1, 2, senderRecord(7), milliseconds(30)));
        services.roomBrowser->answer(0, withValue);
        const int before = completions;
        ASSERT_TRUE(chatlogtest::spinUntil([&] { return completions == before + 1; }));
        EXPECT_FALSE(delivered);
    }
}

TEST_F(RoomInvitations, AnyNonEmptyAnswerReleasesTheInvitationAndAGoneReplyHearsNothing)
{
    using std::chrono::milliseconds;
    const auto room = brevont::domain::RoomId::fromTableId(5001);
    watch(PublicRoomInvite::create(room, "Lounge", 3, false, 1, 2, senderRecord(7), milliseconds(5000)));
    services.roomBrowser->answer(3);
    ASSERT_TRUE(chatlogtest::spinUntil([this] { return completions == 1; }));
    EXPECT_TRUE(delivered) << "several rooms: the same message";

    // The consumer dropped the invitation before the room was known.
    auto* gone = PublicRoomInvite::create(room, "Lounge", 3, false, 1, 2, senderRecord(7), milliseconds(5000));
    watch(gone);
    delete gone;
    services.roomBrowser->answer(1);
    chatlogtest::spinFor(50);
    EXPECT_EQ(completions, 1);
}

TEST_F(RoomInvitations, ValueAndTimeoutInOneTurnCompleteOnce)
{
    // The room's answer and the timer come due in the same turn of the event loop.
    const auto room = brevont::domain::RoomId::fromTableId(5001);
    auto* reply = PublicRoomInvite::create(
        room, "Lounge", 0, false, 1, 2, senderRecord(7), std::chrono::milliseconds(0));
    watch(reply);
    int readySignals = 0;
    QObject::connect(reply, &duzi::base::BaseReply::ready, &context, [&readySignals] { ++readySignals; });
    services.roomBrowser->answer(1);
    chatlogtest::spinFor(100);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(delivered);
    EXPECT_EQ(readySignals, 1);
}

} // namespace chatlogentriestest
