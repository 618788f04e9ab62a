// History paging and navigation of the common chat log against a fake chat-history gateway.

#include "tests/core/chatlog/ChatlogTestSupport.h"

#include <gtest/gtest.h>

namespace chathistorypagingtest {

using namespace chatlogtest;
using namespace core::chatlog::messages;
using brevont::domain::ChatHistoryBlock;
using brevont::domain::ChatHistoryMessage;
using brevont::domain::ChatHistoryUser;
using core::chatlog::CommonChatlogImpl;
using T = Message::Type;

QDateTime timeOfMessage(ServerMessageId id)
{
    // About 39 messages a day.
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(id * 37 * 60);
}

ChatHistoryMessage historyRecord(ServerMessageId id, int uid = 7)
{
    ChatHistoryMessage r;
    r.id = id;
    r.timestamp = timeOfMessage(id);
    r.user = ChatHistoryUser { uid, QStringLiteral("nick%1").arg(uid) };
    r.text = QStringLiteral("m%1").arg(id);
    return r;
}

// Records [first, last], with the cursors of a service page.
ChatHistoryBlock historyPage(ServerMessageId first, ServerMessageId last,
    std::optional<ServerMessageId> previous, std::optional<ServerMessageId> next,
    std::optional<ServerMessageId> median = std::nullopt)
{
    ChatHistoryBlock block;
    for (ServerMessageId id = first; id <= last; ++id)
        block.messages.push_back(historyRecord(id));
    block.previousMessage = previous;
    block.nextMessage = next;
    block.median = median;
    return block;
}

class ChatHistoryPaging : public ::testing::Test
{
protected:
    ChatHistoryPaging()
    {
        chatlog = std::make_unique<CommonChatlogImpl>(gateway, users, services.blockedUsers.get());
        mirror = std::make_unique<ViewMirror>(chatlog.get());
    }

    MessagePtr live(ServerMessageId id, int uid = 7)
    {
        const auto entry = Text::create(id, timeOfMessage(id), QStringLiteral("m%1").arg(id), std::nullopt,
            std::nullopt, users->chatlogUserInfo(uid, "u"), false);
        chatlog->addMessage(entry);
        return entry;
    }

    void answer(std::optional<ChatHistoryBlock> block)
    {
        gateway->complete(-1, std::move(block));
        settleEvents();
    }

    QVector<ServerMessageId> shownServerIds() const
    {
        QVector<ServerMessageId> ids;
        for (const MessagePtr& m : chatlog->messages()) {
            if (m->serverMessageId)
                ids.append(*m->serverMessageId);
        }
        return ids;
    }

    static QVector<ServerMessageId> range(ServerMessageId first, ServerMessageId last)
    {
        QVector<ServerMessageId> ids;
        for (ServerMessageId id = first; id <= last; ++id)
            ids.append(id);
        return ids;
    }

    int countOf(T type) const
    {
        int n = 0;
        for (const MessagePtr& m : chatlog->messages())
            n += m->type == type ? 1 : 0;
        return n;
    }

    void expectSound() { EXPECT_EQ(chatlogInvariantErrors(*chatlog, *mirror), ""); }

    CoreServices services { 100 };
    std::shared_ptr<FakeChatHistoryGateway> gateway = std::make_shared<FakeChatHistoryGateway>();
    std::shared_ptr<FakeUserInfoRepository> users = std::make_shared<FakeUserInfoRepository>();
    std::unique_ptr<CommonChatlogImpl> chatlog;
    std::unique_ptr<ViewMirror> mirror;
};

TEST_F(ChatHistoryPaging, NewestPageStopsWhereTheLiveEntriesBegin)
{
    chatlog->loadLatest();
    EXPECT_EQ(countOf(T::Loading), 1);
    live(60);
    live(61);
    answer(historyPage(31, 61, 31, std::nullopt));
    EXPECT_EQ(shownServerIds(), range(31, 61)) << "no message twice";
    EXPECT_EQ(countOf(T::Loading), 0);
    EXPECT_EQ(mirror->log.last(), QStringLiteral("succeeded"));
    EXPECT_TRUE(chatlog->isLatestLoaded());
    expectSound();
}

TEST_F(ChatHistoryPaging, ALineOfTheNewestPageArrivingLiveAfterItShowsOnce)
{
    chatlog->loadLatest();
    answer(historyPage(31, 61, 31, std::nullopt));
    const int rows = chatlog->messages().size();
    live(61);
    EXPECT_EQ(chatlog->messages().size(), rows);
    live(62);
    EXPECT_EQ(shownServerIds(), range(31, 62));
    expectSound();
}

TEST_F(ChatHistoryPaging, NewestPageWithoutTheOldestLiveIdStillShowsNothingTwice)
{
    // Message 60 came live from a sender who is blocked now: the service leaves it out of the page.
    live(60, 13);
    live(61);
    services.block({ { 13, QStringLiteral("troll") } });
    chatlog->loadLatest();
    EXPECT_FALSE(gateway->requests.back().ignoreBlocklist);
    auto page = historyPage(31, 61, 31, std::nullopt);
    page.messages.erase(page.messages.begin() + (60 - 31));
    answer(page);
    EXPECT_EQ(shownServerIds(), range(31, 61));
    expectSound();
}

TEST_F(ChatHistoryPaging, OlderPagesGrowTheTopAndCutTheBottom)
{
    chatlog->loadLatest();
    answer(historyPage(161, 200, 161, std::nullopt));
    ASSERT_EQ(shownServerIds(), range(161, 200));
    mirror->log.clear();
    chatlog->loadOlder();
    EXPECT_EQ(gateway->requests.back().kind, QStringLiteral("before"));
    EXPECT_EQ(gateway->requests.back().id, 161);
    answer(historyPage(121, 160, 121, 160));
    chatlog->loadOlder();
    answer(historyPage(81, 120, 81, 120));
    // 120 messages and their separators do not fit in 100 rows: the newest were cut.
    EXPECT_LE(chatlog->messages().size(), 100);
    EXPECT_EQ(shownServerIds().first(), 81);
    EXPECT_FALSE(chatlog->isLatestLoaded());
    EXPECT_EQ(mirror->log.first(), QStringLiteral("begin 1")) << "loading at the top";
    EXPECT_EQ(mirror->log.at(1), QStringLiteral("removed"));
    EXPECT_TRUE(mirror->log.at(2).startsWith(QStringLiteral("begin ")));
    EXPECT_EQ(mirror->log.last(), QStringLiteral("succeeded"));
    expectSound();

    // Back down: the next newer page starts from the newest message still shown.
    const ServerMessageId bottom = shownServerIds().last();
    chatlog->loadNewer();
    EXPECT_EQ(gateway->requests.back().kind, QStringLiteral("after"));
    EXPECT_EQ(gateway->requests.back().id, bottom);
    answer(historyPage(bottom + 1, 200, 81, std::nullopt));
    EXPECT_EQ(shownServerIds().last(), 200);
    EXPECT_TRUE(chatlog->isLatestLoaded());
    expectSound();
}

TEST_F(ChatHistoryPaging, OlderWithNothingToStartFromLoadsTheNewestPage)
{
    chatlog->loadOlder();
    ASSERT_EQ(gateway->requests.size(), 1u);
    EXPECT_EQ(gateway->requests[0].kind, QStringLiteral("latest"));
}

TEST_F(ChatHistoryPaging, AnOlderPageThatAddsNothingCountsAsFailedAndRetriesBehindIt)
{
    services.block({ { 13, QStringLiteral("troll") } });
    live(200);
    chatlog->loadOlder();
    ChatHistoryBlock onlyBlocked;
    onlyBlocked.messages.push_back(historyRecord(150, 13));
    onlyBlocked.previousMessage = 150;
    answer(onlyBlocked);
    EXPECT_EQ(mirror->log.last(), QStringLiteral("failed"));
    chatlog->retryLoading();
    EXPECT_EQ(gateway->requests.back().kind, QStringLiteral("before"));
    EXPECT_EQ(gateway->requests.back().id, 150);
    answer(std::nullopt);
    EXPECT_EQ(mirror->log.last(), QStringLiteral("failed"));
    EXPECT_EQ(countOf(T::Loading), 0);
    expectSound();
}

TEST_F(ChatHistoryPaging, NewerRevealsTheLiveBufferWithoutARequest)
{
    chatlog->loadAround(50);
    for (ServerMessageId id = 300; id < 390; ++id)
        live(id);
    answer(historyPage(40, 60, 40, 60, 50));
    // The page is far from the live entries: the list stays in the past.
    EXPECT_FALSE(chatlog->isLatestLoaded());
    EXPECT_EQ(shownServerIds(), range(40, 60));
    // The first 10 live entries follow only a page that has no newer one (below).
    chatlog->loadNewer();
    answer(historyPage(61, 299, 40, std::nullopt));
    const QVector<ServerMessageId> afterNewest = shownServerIds();
    EXPECT_EQ(afterNewest.last(), 309) << "history then the first 10 live entries";
    EXPECT_FALSE(chatlog->isLatestLoaded());
    const size_t requests = gateway->requests.size();
    chatlog->loadNewer();
    EXPECT_EQ(gateway->requests.size(), requests) << "served from the live buffer";
    EXPECT_EQ(shownServerIds().last(), 389);
    EXPECT_TRUE(chatlog->isLatestLoaded());
    EXPECT_LE(chatlog->messages().size(), 100);
    expectSound();
}

TEST_F(ChatHistoryPaging, ANewerPageThatMeetsTheLiveBufferReachesThePresent)
{
    for (ServerMessageId id = 100; id < 110; ++id)
        live(id);
    chatlog->reset();
    chatlog->loadAround(50);
    for (ServerMessageId id = 100; id < 110; ++id)
        live(id);
    answer(historyPage(40, 60, 40, 60, 50));
    chatlog->loadNewer();
    // The exact first live id (100) is missing from the page; the page still joins the live entries.
    auto page = historyPage(61, 110, 40, 110);
    page.messages.erase(page.messages.begin() + (100 - 61));
    answer(page);
    EXPECT_EQ(shownServerIds(), range(40, 109));
    EXPECT_TRUE(chatlog->isLatestLoaded());
    expectSound();
}

TEST_F(ChatHistoryPaging, AroundAPageWhoseNewerPartTheLiveBufferLacksEmptiesTheBuffer)
{
    // The live buffer holds the page's first message but not its last: it no longer joins up.
    live(45);
    chatlog->loadAround(50);
    answer(historyPage(45, 55, 45, 55, 50));
    EXPECT_EQ(shownServerIds(), range(45, 55));
    EXPECT_FALSE(chatlog->lastServerMessageId())
        << "the live buffer was emptied (and the list is in the past)";
    EXPECT_TRUE(
        mirror->log.contains(QStringLiteral("target %1").arg(chatlog->messages().at(6)->clientMessageId)));
    expectSound();
}

TEST_F(ChatHistoryPaging, AroundAPageOverlappingTheLiveBufferWithoutItsEndsShowsNothingTwice)
{
    // Neither end of the page is live (55 went from the live buffer), yet the page and the live
    // buffer overlap from 50 on.
    chatlog->loadAround(48);
    for (ServerMessageId id = 50; id <= 60; ++id) {
        const MessagePtr entry = live(id);
        if (id == 55)
            chatlog->removeMessage(entry->clientMessageId);
    }
    answer(historyPage(45, 55, 45, std::nullopt, 48));
    // The page joins the live buffer at its first live message; the rest of the live buffer follows
    // when the view asks for newer messages.
    EXPECT_EQ(shownServerIds(), range(45, 54));
    expectSound();
    chatlog->loadNewer();
    QVector<ServerMessageId> expected = range(45, 60);
    expected.removeOne(55);
    EXPECT_EQ(shownServerIds(), expected);
    EXPECT_TRUE(chatlog->isLatestLoaded());
    expectSound();
}

TEST_F(ChatHistoryPaging, AroundAPageInsideTheLiveBufferShowsTheLiveBuffer)
{
    for (ServerMessageId id = 40; id <= 60; ++id)
        live(id);
    chatlog->reset();
    chatlog->loadAround(50);
    for (ServerMessageId id = 40; id <= 60; ++id)
        live(id);
    answer(historyPage(45, 55, 45, 55, 50));
    EXPECT_EQ(shownServerIds(), range(40, 60));
    EXPECT_TRUE(chatlog->isLatestLoaded());
    expectSound();
}

TEST_F(ChatHistoryPaging, NavigationToShownLiveAndUnknownMessages)
{
    for (ServerMessageId id = 100; id < 120; ++id)
        live(id);
    mirror->log.clear();
    chatlog->navigateToMessage(105);
    EXPECT_EQ(mirror->log.size(), 1);
    EXPECT_TRUE(mirror->log.first().startsWith(QStringLiteral("target")));

    // Somewhere in the past: a page around the message.
    chatlog->navigateToMessage(30);
    EXPECT_EQ(gateway->requests.back().kind, QStringLiteral("around"));
    answer(historyPage(20, 40, 20, 40, 30));
    EXPECT_EQ(shownServerIds(), range(20, 40));
    EXPECT_TRUE(mirror->log.last().startsWith(QStringLiteral("target")));
    EXPECT_FALSE(mirror->log.contains(QStringLiteral("succeeded")));

    // A live message again: rebuilt from the live buffer, and older history asked for.
    mirror->log.clear();
    chatlog->navigateToMessage(110);
    EXPECT_EQ(mirror->log.first(), QStringLiteral("cleared"));
    EXPECT_EQ(gateway->requests.back().kind, QStringLiteral("before"));
    EXPECT_EQ(gateway->requests.back().id, 100);
    EXPECT_TRUE(mirror->log.last().startsWith(QStringLiteral("target")));
    EXPECT_TRUE(chatlog->isLatestLoaded());
    expectSound();

    // A failed navigation only removes its placeholder.
    answer(std::nullopt);
    chatlog->navigateToMessage(3);
    mirror->log.clear();
    answer(std::nullopt);
    EXPECT_EQ(mirror->log, QStringList({ "removed" }));
}

TEST_F(ChatHistoryPaging, RetryAfterAFailedAroundPageLoadsTheNewestPage)
{
    chatlog->loadAround(50);
    answer(std::nullopt);
    EXPECT_EQ(mirror->log.last(), QStringLiteral("failed"));
    chatlog->retryLoading();
    EXPECT_EQ(gateway->requests.back().kind, QStringLiteral("latest"));
    answer(historyPage(1, 10, std::nullopt, std::nullopt));
    EXPECT_EQ(mirror->log.last(), QStringLiteral("succeeded"));
    chatlog->retryLoading();
    EXPECT_EQ(gateway->requests.size(), 2u) << "nothing failed any more";
}

TEST_F(ChatHistoryPaging, ReloadReturnsToThePresentAndCancelsAPendingPage)
{
    live(300);
    chatlog->loadAround(50);
    live(301);
    answer(historyPage(40, 60, 40, 60, 50));
    ASSERT_FALSE(chatlog->isLatestLoaded());
    // In the past with a request pending: the request goes, and its placeholder with it.
    chatlog->loadNewer();
    ASSERT_EQ(countOf(T::Loading), 1);
    const int cancelled = int(gateway->requests.size()) - 1;
    chatlog->reload();
    EXPECT_TRUE(chatlog->isLatestLoaded());
    EXPECT_EQ(shownServerIds(), QVector<ServerMessageId>({ 300, 301 }));
    EXPECT_EQ(gateway->requests.back().kind, QStringLiteral("before")) << "fewer than a page shown";
    EXPECT_EQ(countOf(T::Loading), 1) << "only the new request's placeholder";
    const QStringList before = mirror->log;
    gateway->complete(cancelled, historyPage(61, 80, 40, 80));
    settleEvents();
    EXPECT_EQ(mirror->log, before) << "the cancelled page is not merged";
    const size_t requests = gateway->requests.size();
    chatlog->reload();
    EXPECT_EQ(gateway->requests.size(), requests) << "at the present reload does nothing";
    expectSound();
}

TEST_F(ChatHistoryPaging, AnOlderPageOutdatedByLiveTrafficIsAskedForAgain)
{
    for (ServerMessageId id = 1000; id < 1090; ++id)
        live(id);
    chatlog->loadOlder();
    EXPECT_EQ(gateway->requests.back().id, 1000);
    // Live traffic cuts the top of the list while the page is on its way.
    for (ServerMessageId id = 1090; id < 1120; ++id)
        live(id);
    const ServerMessageId top = shownServerIds().first();
    ASSERT_GT(top, 1000);
    answer(historyPage(960, 999, 960, 999));
    EXPECT_EQ(gateway->requests.back().kind, QStringLiteral("before"));
    EXPECT_EQ(gateway->requests.back().id, top) << "asked again from the new top, no gap below it";
    EXPECT_FALSE(shownServerIds().contains(999));
    EXPECT_EQ(countOf(T::Loading), 1);
    expectSound();
}

TEST_F(ChatHistoryPaging, TheMarkerDividerFollowsMergedPages)
{
    chatlog->requestLastReadMarker();
    brevont::domain::ChatHistoryMarker marker;
    marker.found = true;
    marker.messageId = 15;
    marker.amount = 5;
    gateway->completeMarker(marker);
    settleEvents();
    chatlog->loadLatest();
    answer(historyPage(1, 20, std::nullopt, std::nullopt));
    EXPECT_EQ(countOf(T::NewDivider), 1);
    chatlog->navigateToLastRead();
    EXPECT_TRUE(mirror->log.last().startsWith(QStringLiteral("target")));
    expectSound();
}

// The lines this machine keeps (answered calls, ten minutes after the record named), as the IM
// manager hands them over, oldest first.
class ChatHistoryPagingWithLocalLines : public ChatHistoryPaging
{
protected:
    ChatHistoryPagingWithLocalLines()
    {
        chatlog->setLocalLines([this] {
            ++localReads;
            MessageList lines;
            for (ServerMessageId after : callsAfter) {
                auto line = CallInfo::create(
                    std::nullopt, callTime(after), int(CallInfo::Type::Answered));
                line->lengthSeconds = int(after);
                lines.append(line);
            }
            return lines;
        });
    }

    static QDateTime callTime(ServerMessageId after) { return timeOfMessage(after).addSecs(10 * 60); }

    // The log's lines without the day separators: "m<id>" for a record, "call<id>" for the call
    // after it.
    QStringList shownLines() const
    {
        QStringList lines;
        for (const MessagePtr& m : chatlog->messages()) {
            if (m->type == T::Text)
                lines << QStringLiteral("m%1").arg(*m->serverMessageId);
            else if (m->type == T::CallInfo)
                lines << QStringLiteral("call%1").arg(static_cast<const CallInfo&>(*m).lengthSeconds.value_or(-1));
        }
        return lines;
    }

    // The lines in order (a call after the record it follows, before the next), each call once,
    // and every call within the span of the records shown there.
    void expectCallsInPlace()
    {
        const QStringList lines = shownLines();
        double previous = -1;
        ServerMessageId first = 0;
        ServerMessageId last = 0;
        for (const QString& line : lines) {
            const bool call = line.startsWith(QStringLiteral("call"));
            const ServerMessageId id = line.mid(call ? 4 : 1).toLongLong();
            const double key = call ? id + 0.5 : double(id);
            EXPECT_GT(key, previous) << line.toStdString() << " in " << lines.join(' ').toStdString();
            previous = key;
            if (!call) {
                first = first ? first : id;
                last = id;
            }
        }
        for (ServerMessageId after : callsAfter) {
            const QString call = QStringLiteral("call%1").arg(after);
            EXPECT_LE(lines.count(call), 1) << call.toStdString();
            if (after >= first && after < last)
                EXPECT_EQ(lines.count(call), 1) << call.toStdString() << " in " << lines.join(' ').toStdString();
        }
        expectSound();
    }

    ServerMessageId lastShownRecord() const
    {
        ServerMessageId id = 0;
        for (const MessagePtr& m : chatlog->messages()) {
            if (m->serverMessageId)
                id = *m->serverMessageId;
        }
        return id;
    }

    QVector<ServerMessageId> callsAfter { 50, 120, 150, 190, 200 };
    int localReads = 0;
};

// Each page takes the calls of its own span: the newest page those after its first record, each
// older page those up to the page below it, a newer page those below the last line shown; paging
// back and forth and reloading never shows one twice.
TEST_F(ChatHistoryPagingWithLocalLines, EachPageTakesTheCallsOfItsSpanOnce)
{
    chatlog->loadLatest();
    answer(historyPage(161, 200, 161, std::nullopt));
    EXPECT_EQ(shownLines().filter(QStringLiteral("call")), (QStringList { "call190", "call200" }));
    EXPECT_EQ(shownLines().last(), QStringLiteral("call200")) << "the newest call after the newest record";
    expectCallsInPlace();

    chatlog->loadOlder();
    answer(historyPage(121, 160, 121, 160));
    EXPECT_TRUE(shownLines().contains(QStringLiteral("call150")));
    EXPECT_FALSE(shownLines().contains(QStringLiteral("call120"))) << "before the page's first record";
    expectCallsInPlace();

    chatlog->loadOlder();
    answer(historyPage(81, 120, 81, 120));
    EXPECT_TRUE(shownLines().contains(QStringLiteral("call120")));
    expectCallsInPlace();

    // The bottom was cut to the maximum; paging down brings its calls back once.
    for (int page = 0; page < 4 && !chatlog->isLatestLoaded(); ++page) {
        const ServerMessageId bottom = lastShownRecord();
        chatlog->loadNewer();
        const ServerMessageId last = std::min<ServerMessageId>(bottom + 40, 200);
        answer(historyPage(bottom + 1, last, 81, last < 200 ? std::optional<ServerMessageId>(last) : std::nullopt));
        expectCallsInPlace();
    }
    ASSERT_TRUE(chatlog->isLatestLoaded());
    EXPECT_EQ(shownLines().last(), QStringLiteral("call200"));

    // The oldest page: the call before every record opens the log.
    chatlog->loadOlder();
    answer(historyPage(40, 80, std::nullopt, 80));
    chatlog->loadOlder();
    EXPECT_EQ(shownLines().count(QStringLiteral("call50")), 1);
    expectCallsInPlace();
    EXPECT_GT(localReads, 0);
}

// A call that ended while the conversation was open is shown live; the stored record of the same
// call is not shown again when history comes, nor after a reload or around a message.
TEST_F(ChatHistoryPagingWithLocalLines, ACallShownLiveIsNotShownAgainFromItsRecord)
{
    callsAfter = { 110, 190, 205 };
    auto shown = CallInfo::create(std::nullopt, callTime(205), int(CallInfo::Type::Answered));
    shown->lengthSeconds = 205;
    chatlog->addMessage(shown);
    chatlog->loadLatest();
    answer(historyPage(161, 200, 161, std::nullopt));
    EXPECT_EQ(shownLines().filter(QStringLiteral("call")), (QStringList { "call190", "call205" }));
    EXPECT_TRUE(chatlog->findMessage(shown->clientMessageId)) << "the live line stays";
    expectCallsInPlace();

    // Around an older message and back to the present.
    chatlog->navigateToMessage(120);
    ASSERT_EQ(gateway->requests.back().kind, QStringLiteral("around"));
    answer(historyPage(100, 140, 100, 140, 120));
    EXPECT_EQ(shownLines().count(QStringLiteral("call110")), 1);
    expectCallsInPlace();
    const size_t asked = gateway->requests.size();
    chatlog->reload();
    ASSERT_GT(gateway->requests.size(), asked);
    answer(historyPage(161, 200, 161, std::nullopt));
    EXPECT_EQ(shownLines().count(QStringLiteral("call205")), 1);
    EXPECT_EQ(shownLines().count(QStringLiteral("call190")), 1);
    expectCallsInPlace();
}

// A conversation with calls and no history records shows the calls, oldest first; history that
// starts with a clearing shows none of the calls from before it.
TEST_F(ChatHistoryPagingWithLocalLines, CallsWithoutRecordsShowAndAClearingHidesTheOlderOnes)
{
    callsAfter = { 10, 20 };
    chatlog->loadLatest();
    ChatHistoryBlock empty;
    answer(empty);
    EXPECT_EQ(shownLines(), (QStringList { "call10", "call20" }));
    EXPECT_EQ(mirror->log.last(), QStringLiteral("succeeded"));
    expectSound();

    chatlog->reset();
    ChatHistoryBlock cleared = historyPage(15, 16, std::nullopt, std::nullopt);
    cleared.messages.front().text.reset();
    cleared.messages.front().event = brevont::domain::ChatHistoryEvent {};
    cleared.messages.front().event->type = brevont::domain::ChatHistoryEventType::HistoryCleared;
    chatlog->loadLatest();
    answer(cleared);
    EXPECT_FALSE(shownLines().contains(QStringLiteral("call10")));
    EXPECT_TRUE(shownLines().contains(QStringLiteral("call20")));
    expectSound();
}

} // namespace chathistorypagingtest
