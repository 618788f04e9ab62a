// The common chat log: live entries, list maintenance, server reports about messages, marker data.

#include "core/rooms/RoomMessageMentionParser.h"
#include "tests/core/chatlog/ChatlogTestSupport.h"

#include <gtest/gtest.h>

namespace commonchatlogtest {

using namespace chatlogtest;
using namespace core::chatlog::messages;
using core::chatlog::CommonChatlogImpl;

// Fixed dates on neighbouring days, so the separators expected below do not depend on when the
// tests run.
const QDateTime dayOne(QDate(2026, 3, 1), QTime(10, 0));
const QDateTime dayTwo(QDate(2026, 3, 2), QTime(10, 0));

// Runs a real chat log on a fake gateway and a fake user repository, with a mirror attached that
// records the log's signals. A test calls the log directly, then compares three things: the list
// itself, the mirror's record and the requests the gateway collected.
class CommonChatlogLive : public ::testing::Test
{
protected:
    // The maximum reaches the chat log through the services and not through its own constructor.
    // As a member, services is complete before the body below creates the log.
    explicit CommonChatlogLive(int maxCount = 100)
        : services(maxCount)
    {
        chatlog = std::make_unique<CommonChatlogImpl>(gateway, users, services.blockedUsers.get());
        mirror = std::make_unique<ViewMirror>(chatlog.get());
    }

    QSharedPointer<Text> text(std::optional<ServerMessageId> id, const QDateTime& time = dayOne, int uid = 7)
    {
        return Text::create(id, time, QStringLiteral("line %1").arg(id.value_or(0)), std::nullopt,
            std::nullopt, users->chatlogUserInfo(uid, QStringLiteral("user%1").arg(uid)), false);
    }

    // Lists the kinds in display order, with separators and dividers included, so one comparison
    // checks both the content and its placement.
    QVector<Message::Type> shownTypes() const
    {
        QVector<Message::Type> types;
        for (const MessagePtr& m : chatlog->messages())
            types.append(m->type);
        return types;
    }

    // The helper reports problems as text, so a failed comparison prints what is wrong with the
    // list or the mirror and not just that something is.
    void expectSound() { EXPECT_EQ(chatlogInvariantErrors(*chatlog, *mirror), ""); }

    // Declaration order matters: members are destroyed in reverse, so the mirror goes before the
    // log it points to, and the log goes before the services that own the blocked-user list it was
    // given as a raw pointer.
    CoreServices services;
    std::shared_ptr<FakeChatHistoryGateway> gateway = std::make_shared<FakeChatHistoryGateway>();
    std::shared_ptr<FakeUserInfoRepository> users = std::make_shared<FakeUserInfoRepository>();
    std::unique_ptr<CommonChatlogImpl> chatlog;
    std::unique_ptr<ViewMirror> mirror;
};

using T = Message::Type;

TEST_F(CommonChatlogLive, LiveEntriesOpenEachDayWithASeparator)
{
    chatlog->addMessage(text(1, dayOne));
    chatlog->addMessage(text(2, dayTwo));
    chatlog->addMessage(text(3, dayTwo.addSecs(60)));
    // One record per added message, carrying the number of rows it brought. The first two messages
    // each open a day, so separator and text arrive together as 2; the third falls on dayTwo again
    // and brings only itself.
    EXPECT_EQ(mirror->log, QStringList({ "begin 2", "end 2", "end 1" }));
    EXPECT_EQ(shownTypes(), QVector<T>({ T::Timestamp, T::Text, T::Timestamp, T::Text, T::Text }));
    EXPECT_TRUE(chatlog->isLatestLoaded());
    EXPECT_EQ(chatlog->lastServerMessageId(), 3);
    expectSound();
}

TEST_F(CommonChatlogLive, RemovingTheLastEntryOfADayTakesItsSeparatorFirst)
{
    const auto a = text(1, dayOne);
    const auto b = text(2, dayTwo);
    const auto c = text(3, dayTwo);
    for (const auto& m : { a, b, c })
        chatlog->addMessage(m);
    // The id has to be read now, because the separator disappears together with the only entry of
    // its day.
    const ClientMessageId dayOneSeparator = chatlog->messages().first()->clientMessageId;
    mirror->log.clear();
    chatlog->removeMessage(a->clientMessageId);
    // One call, two removals: message 1 was alone on dayOne, so its separator goes as well.
    EXPECT_EQ(mirror->log, QStringList({ "removed", "removed" }));
    EXPECT_FALSE(mirror->rows.contains(dayOneSeparator));
    // Message 3 is still on dayTwo, so here only the text itself is removed.
    chatlog->removeMessageByServerId(2);
    EXPECT_EQ(shownTypes(), QVector<T>({ T::Timestamp, T::Text })) << "one of two keeps the separator";
    expectSound();
    EXPECT_FALSE(chatlog->findMessage(a->clientMessageId));
}

TEST_F(CommonChatlogLive, TheLiveBufferAndTheListStayWithinTheMaximum)
{
    QVector<MessagePtr> added;
    for (int i = 1; i <= 101; ++i) {
        // The offsets reach 101 seconds after ten o'clock, so all entries share one day and one
        // separator.
        added.append(text(i, dayOne.addSecs(i)));
        chatlog->addMessage(added.last());
    }
    // 100 entries at most, separators included; the oldest left both the list and the buffer.
    EXPECT_LE(chatlog->messages().size(), 100);
    EXPECT_FALSE(chatlog->findMessage(added.first()->clientMessageId));
    // Trimming removes texts from the top but must leave the day's separator above the oldest
    // remaining one.
    EXPECT_EQ(chatlog->messages().first()->type, T::Timestamp);
    expectSound();
    // The next older page starts below what is left.
    const ServerMessageId top = chatlog->messages().at(1)->serverMessageId.value_or(-1);
    // 101 texts and one separator make 102 rows. Dropping messages 1 and 2 leaves 99 texts and the
    // separator, exactly 100, so message 3 is the oldest one left.
    EXPECT_EQ(top, 3);
    chatlog->loadOlder();
    ASSERT_EQ(gateway->requests.size(), 1u);
    EXPECT_EQ(gateway->requests[0].kind, QStringLiteral("before"));
    // The cursor follows the trimmed list. Were it still at message 1, the dropped messages 1 and
    // 2 would be skipped by the next page.
    EXPECT_EQ(gateway->requests[0].id, top);
}

TEST_F(CommonChatlogLive, ServerReportsChangeEntriesInPlace)
{
    const auto sticker
        = Sticker::create(2, dayOne, QStringLiteral("wave"), users->chatlogUserInfo(7, "u"), false);
    chatlog->addMessage(sticker);
    // No server id yet: until it is confirmed, this entry can be addressed only by its client id.
    const auto own = text(std::nullopt);
    chatlog->addMessage(own);

    // A report or a preview for a message not known yet waits for it.
    chatlog->markMessageReported(12);
    chatlog->setUrlMetadata(12,
        QStringLiteral(
            "[{\"url\":\"https://x.test\",\"ogTags\":[{\"name\":\"og:title\",\"value\":\"T\"}]}]"));
    chatlog->setUrlMetadata(11, QStringLiteral("[{\"url\":\"https://y.test\"}]"));
    // Confirming gives the entry server id 11, which is what lets it pick up the preview that was
    // waiting under that id.
    chatlog->confirmMessage(own->clientMessageId, 11);
    // A confirmed own message is redrawn even without a preview.
    EXPECT_EQ(mirror->changed, QVector<ClientMessageId>({ own->clientMessageId }));
    ASSERT_TRUE(own->urlMetadata);
    EXPECT_EQ(own->urlMetadata->url, QUrl("https://y.test"));
    const auto later = text(12);
    // Message 12 collects both things that were waiting for it, the report and the preview, at the
    // moment it is added.
    chatlog->addMessage(later);
    EXPECT_TRUE(later->reported);
    ASSERT_TRUE(later->urlMetadata);
    EXPECT_EQ(later->urlMetadata->title, QStringLiteral("T"));
    const auto next = text(13);
    // Metadata that cannot be parsed leaves the message without a preview; adding the message
    // still works.
    chatlog->setUrlMetadata(13, QStringLiteral("not json"));
    chatlog->addMessage(next);
    EXPECT_FALSE(next->reported) << "the pending report was used up";
    EXPECT_FALSE(next->urlMetadata);

    // Start from an empty record, so that the list compared at the end holds only the redraws
    // caused from here on.
    mirror->changed.clear();
    chatlog->updateMessageText(12, QStringLiteral("edited"));
    EXPECT_EQ(later->text, QStringLiteral("edited"));
    EXPECT_TRUE(later->edited);
    chatlog->markMessageReported(2); // a sticker: left alone
    chatlog->updateMessageText(2, QStringLiteral("no"));
    chatlog->setMessageActionState(2, MessageAction::Delete);
    EXPECT_EQ(sticker->failedAction, MessageAction::Delete);
    chatlog->markMessageUnconfirmed(own->clientMessageId, MessageAction::Send);
    EXPECT_EQ(own->failedAction, MessageAction::Send);
    chatlog->markMessageUnconfirmed(own->clientMessageId, std::nullopt);
    EXPECT_FALSE(own->failedAction);
    // The edit redraws message 12 once. The sticker appears once, for its failed action, since the
    // report and the text change did not touch it. The own message appears twice: setting the
    // failed action and clearing it are separate redraws.
    EXPECT_EQ(mirror->changed,
        QVector<ClientMessageId>({ later->clientMessageId, sticker->clientMessageId, own->clientMessageId,
            own->clientMessageId }));
    expectSound();
}

TEST_F(CommonChatlogLive, EditsGoThroughTheRoomsMentionParser)
{
    // Without a session the parser takes the signed-in user (1 here) from the locator.
    auto parser = std::make_shared<core::rooms::RoomMessageMentionParser>(nullptr);
    chatlog->setMentionParser(parser);
    const auto line = text(5);
    chatlog->addMessage(line);
    // The new text arrives as markup and is parsed like any other. The tag becomes "@" plus its
    // text attribute, and since uid 1 is the signed-in user the mention does not count as
    // addressing others.
    chatlog->updateMessageText(5, QStringLiteral("hi <pmention type=\"user\" uid=\"1\" text=\"Me\"/>"));
    EXPECT_EQ(line->text, QStringLiteral("hi @Me"));
    ASSERT_EQ(line->mentions.size(), 1);
    EXPECT_FALSE(line->mentions[0].mention.addressesOthers);
}

TEST_F(CommonChatlogLive, ChangedSenderRecordsRedrawTheirDisplayedEntries)
{
    chatlog->addMessage(text(1, dayOne, 7));
    chatlog->addMessage(text(2, dayOne, 8));
    chatlog->addMessage(text(3, dayOne, 7));
    mirror->changed.clear();
    users->change(7);
    // Messages 1 and 3 come from user 7; message 2 from user 8 is not redrawn.
    EXPECT_EQ(mirror->changed.size(), 2);
    users->change(99);
    // Both redraws were announced in a single signal. The change of user 99, who has no entry
    // here, adds no record after it.
    EXPECT_EQ(mirror->log.last(), QStringLiteral("changed 2")) << "no signal when nothing matched";
}

TEST_F(CommonChatlogLive, UploadedImagesAndUnknownIdsAreHandled)
{
    // An own picture before its upload: neither a server id nor image data.
    auto picture = Image::create(std::nullopt, dayOne, users->chatlogUserInfo(1, "me"), nullptr);
    chatlog->addMessage(picture);
    auto uploaded = std::make_shared<brevont::domain::ChatlogImage>();
    uploaded->uuid = QStringLiteral("u-1");
    // Still without a server id, the entry is found by its client id, and it takes over the very
    // object passed in.
    chatlog->setUploadedImage(picture->clientMessageId, uploaded);
    EXPECT_EQ(picture->image, uploaded);
    // None of the calls below matches an entry, so the mirror's record must stay exactly as it is
    // here.
    const QStringList before = mirror->log;
    chatlog->removeMessage(9999);
    chatlog->removeMessageByServerId(9999);
    chatlog->updateMessageText(9999, "x");
    chatlog->confirmMessage(9999, 5);
    chatlog->setMessageActionState(9999, MessageAction::Edit);
    EXPECT_EQ(mirror->log, before);
}

TEST_F(CommonChatlogLive, RemovingEveryEntryOfAUserEmptiesNothingWhenOthersRemain)
{
    const auto whisper = Whisper::create("psst", 0, std::nullopt, 7, "u7");
    const auto feed = RoomFeed::create(0, 7, QString("u7"));
    // Neither entry was given a time on creation. Setting dayOne keeps them under the same
    // separator as the texts.
    whisper->time = dayOne;
    feed->time = dayOne;
    chatlog->addMessage(text(1, dayOne, 7));
    chatlog->addMessage(whisper);
    chatlog->addMessage(text(2, dayOne, 8));
    chatlog->addMessage(feed);
    chatlog->removeMessagesOfUser(7);
    // Text 1 and the whisper of user 7 are gone. The room feed names the same user but stays, as
    // does the text of user 8.
    EXPECT_EQ(shownTypes(), QVector<T>({ T::Timestamp, T::Text, T::RoomFeed }));
    // Entries are left to show, so the removal does not trigger a load.
    EXPECT_TRUE(gateway->requests.empty());
    expectSound();
}

TEST_F(CommonChatlogLive, RemovingTheLastEntriesOfAUserStartsALoad)
{
    chatlog->addMessage(text(1, dayOne, 7));
    chatlog->removeMessagesOfUser(7);
    // Nothing shown, no cursor: the list is reloaded from the live buffer and older history asked for.
    ASSERT_EQ(gateway->requests.size(), 1u);
    // With no entry left there is no id to page back from, so the request is for the latest
    // messages and not for those before an id.
    EXPECT_EQ(gateway->requests[0].kind, QStringLiteral("latest"));
}

TEST_F(CommonChatlogLive, MarkerDataPlacesTheDividerAndTakesTheMentions)
{
    for (int i = 1; i <= 4; ++i)
        chatlog->addMessage(text(i, dayOne.addSecs(i)));
    chatlog->requestLastReadMarker();
    chatlog->requestLastReadMarker(); // one at a time
    // The second call was dropped because the first was still waiting for its reply.
    ASSERT_EQ(gateway->markerReplies.size(), 1);
    brevont::domain::ChatHistoryMarker marker;
    marker.found = true;
    marker.messageId = 2;
    marker.amount = 2;
    marker.mentions = { 3, 4 };
    gateway->completeMarker(marker);
    // The effects of a reply are checked only after pending events have been processed.
    settleEvents();
    EXPECT_EQ(gateway->sent, QStringList({ "mentions read" }));
    EXPECT_EQ(chatlog->unreadMentions(), QVector<ServerMessageId>({ 3, 4 }));
    EXPECT_EQ(chatlog->lastReadMarker(), 2);
    EXPECT_EQ(chatlog->unreadCount(), 2);
    // The marker names message 2 as the last one read, so the divider stands between messages 2
    // and 3.
    EXPECT_EQ(shownTypes(), QVector<T>({ T::Timestamp, T::Text, T::Text, T::NewDivider, T::Text, T::Text }));
    // The order of the signals: mentions first, then the one inserted divider row, and the marker
    // signal last, when the list is already complete.
    EXPECT_EQ(mirror->log.mid(mirror->log.size() - 3), QStringList({ "mentions", "before 1", "marker" }));

    // Not found: the data stays, the signal still comes; no mentions: the list stays.
    chatlog->requestLastReadMarker();
    gateway->completeMarker(brevont::domain::ChatHistoryMarker());
    settleEvents();
    EXPECT_EQ(chatlog->lastReadMarker(), 2);
    EXPECT_EQ(chatlog->unreadMentions().size(), 2);
    EXPECT_EQ(mirror->log.last(), QStringLiteral("marker"));
    // A failed reply: nothing at all.
    chatlog->requestLastReadMarker();
    gateway->completeMarker(std::nullopt);
    settleEvents();
    EXPECT_EQ(mirror->log.last(), QStringLiteral("marker"));

    chatlog->markMentionRead(3);
    chatlog->markMentionRead(77);
    EXPECT_EQ(chatlog->unreadMentions(), QVector<ServerMessageId>({ 4 }));
    // Each call announces the mentions, even the one for 77, which was not among them.
    EXPECT_EQ(mirror->log.mid(mirror->log.size() - 2), QStringList({ "mentions", "mentions" }));
    chatlog->navigateToFirstUnreadMention();
    // Row 5 is message 4, the only mention left: separator, 1, 2, divider, 3, 4.
    EXPECT_EQ(
        mirror->log.last(), QStringLiteral("target %1").arg(chatlog->messages().at(5)->clientMessageId));
    expectSound();
}

TEST_F(CommonChatlogLive, NoDividerWithoutUnreadMessagesAndNothingWithoutMentions)
{
    chatlog->addMessage(text(1));
    chatlog->requestLastReadMarker();
    brevont::domain::ChatHistoryMarker marker;
    // The marker is found but its amount is not set, so there is nothing unread for a divider to
    // announce.
    marker.found = true;
    marker.messageId = 1;
    gateway->completeMarker(marker);
    settleEvents();
    EXPECT_EQ(shownTypes(), QVector<T>({ T::Timestamp, T::Text }));
    const QStringList before = mirror->log;
    // With an empty mention list this neither signals a target nor asks the gateway for one.
    chatlog->navigateToFirstUnreadMention();
    EXPECT_EQ(mirror->log, before);
    EXPECT_TRUE(gateway->requests.empty());
}

TEST_F(CommonChatlogLive, ResetDropsEverythingAndLateRepliesAreIgnored)
{
    // Leave something of each kind behind for the reset: an entry, an unread mention, a marker
    // request and a page request.
    chatlog->addMessage(text(1));
    chatlog->addUnreadMention(1);
    chatlog->requestLastReadMarker();
    chatlog->loadOlder();
    ASSERT_EQ(gateway->requests.size(), 1u);
    mirror->log.clear();
    chatlog->reset();
    EXPECT_EQ(mirror->log, QStringList({ "mentions", "cleared" }));
    EXPECT_TRUE(chatlog->messages().isEmpty());
    EXPECT_FALSE(chatlog->lastServerMessageId());

    brevont::domain::ChatHistoryBlock page;
    // One record is enough: a page that was wrongly accepted would show up in the mirror.
    page.messages.push_back({});
    gateway->complete(0, page);
    brevont::domain::ChatHistoryMarker marker;
    marker.found = true;
    marker.messageId = 1;
    marker.mentions = { 1 };
    gateway->completeMarker(marker);
    settleEvents();
    // Neither reply left a trace. The mentions of the late marker were not taken, so the service
    // is not told about them either.
    EXPECT_EQ(mirror->log, QStringList({ "mentions", "cleared" }));
    EXPECT_TRUE(gateway->sent.isEmpty());

    // Destroyed with a request pending: its reply finds nothing to run.
    chatlog->loadLatest();
    // This is the reset of the smart pointer, which destroys the log, unlike the chat log's own
    // reset() above.
    chatlog.reset();
    gateway->complete(-1, page);
    settleEvents();
}

// Passes a maximum of 0 to the base fixture, to show that such a value does not empty the list.
class CommonChatlogTinyMaximum : public CommonChatlogLive
{
protected:
    CommonChatlogTinyMaximum()
        : CommonChatlogLive(0)
    {
    }
};

TEST_F(CommonChatlogTinyMaximum, AMaximumBelowAPageCountsAsAPage)
{
    // Each entry on a day of its own: twice as many rows as entries.
    for (int i = 1; i <= 120; ++i)
        chatlog->addMessage(text(i, dayOne.addDays(i)));
    // 120 entries on 120 days would be 240 rows. The limit applied is 100 and not 0, and
    // separators count towards it.
    EXPECT_LE(chatlog->messages().size(), 100);
    // An entry leaves together with its separator, so trimming may end slightly below the limit;
    // more than two rows below would mean too much was dropped.
    EXPECT_GE(chatlog->messages().size(), 98);
    EXPECT_TRUE(chatlog->findMessage(chatlog->messages().last()->clientMessageId));
    expectSound();
}

} // namespace commonchatlogtest
