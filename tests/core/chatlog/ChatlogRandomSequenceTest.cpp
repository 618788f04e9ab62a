// A seeded random sequence of everything a conversation does to its chat log, against a fake service
// that answers pages from one ordered universe of messages; the list invariants are checked after
// every step.

#include "tests/core/chatlog/ChatlogTestSupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

namespace chatlograndomtest {

using namespace chatlogtest;
using namespace core::chatlog::messages;
using brevont::domain::ChatHistoryBlock;
using brevont::domain::ChatHistoryMessage;
using brevont::domain::ChatHistoryRevision;
using brevont::domain::ChatHistoryRevisionAction;
using brevont::domain::ChatHistoryUser;
using core::chatlog::CommonChatlogImpl;

constexpr int kServicePage = 30;
constexpr int kMaxCount = 100;
// Must be one of the senders 2 to 4 that the test draws, or blocking it would hide nothing from
// the pages.
constexpr int kBlockedLater = 4;

// Time grows with the id, so id order is also time order. At 41 minutes a step a day holds about
// 35 messages: id 23 falls at 23:43 on 1 December and id 24 at 00:24 on the 2nd, so pages of 30
// often cross midnight.
QDateTime momentOf(ServerMessageId id)
{
    return QDateTime(QDate(2025, 12, 1), QTime(8, 0)).addSecs(id * 41 * 60);
}

// The service's side: every message ever said, in id order, and pages cut from it.
class MessageUniverse
{
public:
    struct Said
    {
        ServerMessageId id;
        int uid;
        bool deleted = false;
    };

    ServerMessageId say(int uid)
    {
        messages.push_back({ ++lastId, uid });
        return lastId;
    }
    // Takes an id without storing a message, so pages have a gap there until store() fills it.
    ServerMessageId reserve() { return ++lastId; }
    void store(ServerMessageId id, int uid)
    {
        messages.push_back({ id, uid });
        // A reserved id can be stored after higher ones were said: 401 reserved, 402 said, then
        // 401 pushed to the back. page() searches by bisection, so the order has to be restored
        // here.
        std::sort(messages.begin(), messages.end(), [](const Said& a, const Said& b) { return a.id < b.id; });
    }
    // A deleted message stays in the list and page() still returns it, marked with a Delete
    // revision; an unknown id changes nothing.
    void remove(ServerMessageId id)
    {
        for (Said& s : messages) {
            if (s.id == id)
                s.deleted = true;
        }
    }

    // Filters first, then cuts the half-open range [from, to) out of what remains, so messages
    // hidden by the block list take no room in a page.
    ChatHistoryBlock page(const FakeChatHistoryGateway::Request& request, const QSet<int>& blocked) const
    {
        std::vector<Said> visible;
        for (const Said& s : messages) {
            if (request.ignoreBlocklist || !blocked.contains(s.uid))
                visible.push_back(s);
        }
        int from = 0;
        int to = 0; // exclusive
        // Index of the first visible message with this id or a higher one, or n when there is
        // none.
        const auto firstAtLeast = [&visible](ServerMessageId id) {
            return int(std::lower_bound(visible.begin(), visible.end(), id,
                           [](const Said& s, ServerMessageId v) { return s.id < v; })
                - visible.begin());
        };
        const int n = int(visible.size());
        if (request.kind == QLatin1String("latest")) {
            to = n;
            from = std::max(0, to - kServicePage);
        } else if (request.kind == QLatin1String("before")) {
            // The id itself is left out: with ids 1 to 400 all visible, "before 101" gives to =
            // 100 and from = 70, that is ids 71 to 100.
            to = firstAtLeast(request.id);
            from = std::max(0, to - kServicePage);
        } else if (request.kind == QLatin1String("after")) {
            from = firstAtLeast(request.id + 1);
            to = std::min(n, from + kServicePage);
        } else {
            // With the same ids "around 200" has at = 199 and gives 185 to 214. The window is not
            // shifted back at the end, so "around 400" gives only the 16 ids 385 to 400.
            const int at = firstAtLeast(request.id);
            from = std::max(0, at - kServicePage / 2);
            to = std::min(n, from + kServicePage);
        }
        ChatHistoryBlock block;
        for (int i = from; i < to; ++i) {
            const Said& s = visible.at(size_t(i));
            ChatHistoryMessage r;
            r.id = s.id;
            r.timestamp = momentOf(s.id);
            r.user = ChatHistoryUser { s.uid, QStringLiteral("u%1").arg(s.uid) };
            r.text = QStringLiteral("m%1").arg(s.id);
            if (s.deleted)
                r.revision
                    = ChatHistoryRevision { ChatHistoryRevisionAction::Delete, r.timestamp, std::nullopt };
            block.messages.push_back(r);
        }
        // Names the page's own oldest message, so a "before" request with that id joins on without
        // gap or overlap. An "after" page past the end has from equal to n, where at() would
        // throw; the second condition keeps that out.
        if (from > 0 && from < n)
            block.previousMessage = visible.at(size_t(from)).id;
        if (to < n && to > 0)
            block.nextMessage = visible.at(size_t(to - 1)).id;
        if (request.kind == QLatin1String("around") && from < to)
            block.median = request.id;
        return block;
    }

    std::vector<Said> messages;
    ServerMessageId lastId = 0;
};

// One run per seed: the operations, their arguments and the choice of replies to answer are all
// drawn from `random`, so a failing seed can be run again with the same draws.
class ChatlogRandomSequence : public ::testing::TestWithParam<quint32>
{
protected:
    ChatlogRandomSequence()
        : random(GetParam())
    {
        // The mirror starts empty and learns only from signals, so it is connected before join()
        // makes the first request.
        chatlog = std::make_unique<CommonChatlogImpl>(gateway, users, services.blockedUsers.get());
        mirror = std::make_unique<ViewMirror>(chatlog.get());
        for (int i = 0; i < 400; ++i)
            universe.say(2 + int(random.bounded(3)));
    }

    int pick(int n) { return int(random.bounded(n)); }

    // Text and time are derived from the id just as page() derives them, so a live entry agrees
    // with the page copy of the same message.
    MessagePtr newText(std::optional<ServerMessageId> id, ServerMessageId timeOf, int uid)
    {
        return Text::create(id, momentOf(timeOf), QStringLiteral("m%1").arg(timeOf), std::nullopt,
            std::nullopt, users->chatlogUserInfo(uid, QStringLiteral("u%1").arg(uid)), false);
    }

    void join()
    {
        chatlog->reset();
        // After the reset these are never confirmed, and their reserved ids stay gaps in the
        // universe.
        pendingOwn.clear();
        if (pick(3) == 0)
            chatlog->loadAround(1 + pick(int(universe.lastId)));
        else
            chatlog->loadLatest();
        chatlog->requestLastReadMarker();
    }

    void completeSomeReply()
    {
        std::vector<size_t> open;
        for (size_t i = answered; i < gateway->requests.size(); ++i) {
            if (!completed.contains(i))
                open.push_back(i);
        }
        if (open.empty() && gateway->markerReplies.isEmpty())
            return;
        if (open.empty() || (!gateway->markerReplies.isEmpty() && pick(4) == 0)) {
            brevont::domain::ChatHistoryMarker marker;
            marker.found = true;
            marker.messageId = 1 + pick(int(universe.lastId));
            marker.amount = pick(5);
            if (pick(2) == 0)
                marker.mentions = { 1 + pick(int(universe.lastId)) };
            gateway->completeMarker(pick(8) == 0 ? std::nullopt : std::optional(marker));
            return;
        }
        // Usually the newest request (the only one the chat log still listens to), sometimes a
        // stale one that it abandoned.
        const size_t index = pick(4) == 0 ? open.at(size_t(pick(int(open.size())))) : open.back();
        const auto& request = gateway->requests.at(index);
        if (pick(10) == 0)
            gateway->complete(int(index), std::nullopt);
        else
            gateway->complete(int(index), universe.page(request, blocked));
        if (index == answered)
            ++answered;
        // Moves the mark past answers given out of order. With requests 0, 1 and 2 answered in the
        // order 2, 0, 1, `answered` goes 0, 1, then 3.
        while (answered < gateway->requests.size() && completed.contains(answered))
            ++answered;
        completed.insert(index);
    }

    MessagePtr someShownMessage()
    {
        QVector<MessagePtr> content;
        for (const MessagePtr& m : chatlog->messages()) {
            if (!isSeparatorKind(m))
                content.append(m);
        }
        return content.isEmpty() ? MessagePtr() : content.at(pick(content.size()));
    }

    std::string shownList() const
    {
        std::ostringstream out;
        for (const MessagePtr& m : chatlog->messages()) {
            if (m->serverMessageId)
                out << *m->serverMessageId << ' ';
            else
                out << (m->type == Message::Type::Timestamp    ? "T"
                        : m->type == Message::Type::Loading    ? "L"
                        : m->type == Message::Type::NewDivider ? "N"
                                                               : "o")
                    << ' ';
        }
        return out.str();
    }

    void step()
    {
        const int op = pick(20);
        lastOp = op;
        trace.append(QString::number(op));
        switch (op) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const int uid = 2 + pick(3);
            // Said in the universe as well, so a page answered later can bring the same id again;
            // the check then catches the message being shown twice.
            const ServerMessageId id = universe.say(uid);
            const auto entry = newText(id, id, uid);
            liveAdded.append(entry);
            chatlog->addMessage(entry);
            break;
        }
        case 4: {
            // An own message: its id is the service's from the moment it was sent.
            const ServerMessageId id = universe.reserve();
            const auto entry = newText(std::nullopt, id, 1);
            pendingOwn.append({ entry, id });
            liveAdded.append(entry);
            chatlog->addMessage(entry);
            break;
        }
        case 5:
            // Oldest first. The message enters the universe only here, so pages answered before
            // this lack it and pages answered afterwards can hold it.
            if (!pendingOwn.isEmpty()) {
                const auto own = pendingOwn.takeFirst();
                universe.store(own.second, 1);
                chatlog->confirmMessage(own.first->clientMessageId, own.second);
            }
            break;
        case 6:
            // Withdrawn entries have no server counterpart: local system lines, own messages that failed.
            if (pick(2) == 0) {
                const auto line = RoomFeed::create(0, 2, QStringLiteral("u2"));
                line->time = momentOf(universe.lastId);
                liveAdded.append(line);
                chatlog->addMessage(line);
            } else if (const MessagePtr m = someShownMessage(); m && !m->serverMessageId) {
                // Forgetting the pair keeps case 5 from confirming a withdrawn message. An entry
                // is in the list at most once, so k may step over the element that slides into the
                // gap.
                for (int k = 0; k < pendingOwn.size(); ++k) {
                    if (pendingOwn[k].first == m)
                        pendingOwn.removeAt(k);
                }
                chatlog->removeMessage(m->clientMessageId);
            }
            break;
        case 7:
            if (const MessagePtr m = someShownMessage(); m && m->serverMessageId) {
                universe.remove(*m->serverMessageId);
                chatlog->removeMessageByServerId(*m->serverMessageId);
            }
            break;
        case 8:
            // The universe is left as it is, so later pages can bring this user's messages back.
            if (pick(4) == 0)
                chatlog->removeMessagesOfUser(2 + pick(3));
            break;
        case 9:
        case 10:
            chatlog->loadOlder();
            break;
        case 11:
            chatlog->loadNewer();
            break;
        case 12:
            chatlog->navigateToMessage(1 + pick(int(universe.lastId)));
            break;
        case 13:
            if (pick(3) == 0)
                chatlog->reload();
            else
                chatlog->retryLoading();
            break;
        case 14:
            // A fresh join comes once in 120 steps on average (1/20 times 1/6), about 12 times in
            // a run of 1500.
            if (pick(6) == 0)
                join();
            else
                chatlog->navigateToFirstUnreadMention();
            break;
        case 15:
            if (blocked.isEmpty() && pick(10) == 0) {
                // Happens at most once, as nothing empties the set again. page() gets the set at
                // answering time, so requests already open are filtered as well if they respect
                // the block list.
                blocked.insert(kBlockedLater);
                services.block({ { kBlockedLater, QStringLiteral("u4") } });
            } else {
                chatlog->navigateToLastRead();
            }
            break;
        default:
            completeSomeReply();
            // No other branch of step() runs the event loop itself, so replies finish here and the
            // check after this step sees their result.
            settleEvents();
            break;
        }
    }

    // The live buffer holds at most the maximum: entries found though not shown are live-only.
    std::string liveBufferErrors() const
    {
        QSet<ClientMessageId> shown;
        for (const MessagePtr& m : chatlog->messages())
            shown.insert(m->clientMessageId);
        int liveOnly = 0;
        // liveAdded keeps every entry ever added live, also withdrawn ones. One counts only when
        // it is not shown and the chat log still finds it; a total of 100 passes and 101 fails.
        for (const MessagePtr& m : liveAdded)
            liveOnly
                += !shown.contains(m->clientMessageId) && chatlog->findMessage(m->clientMessageId) ? 1 : 0;
        std::ostringstream out;
        if (liveOnly > kMaxCount)
            out << liveOnly << " entries in the live buffer; ";
        return out.str();
    }

    QRandomGenerator random;
    // Declared before the chat log and so destroyed after it: Core and the block list outlive
    // their user.
    CoreServices services { kMaxCount };
    std::shared_ptr<FakeChatHistoryGateway> gateway = std::make_shared<FakeChatHistoryGateway>();
    std::shared_ptr<FakeUserInfoRepository> users = std::make_shared<FakeUserInfoRepository>();
    std::unique_ptr<CommonChatlogImpl> chatlog;
    std::unique_ptr<ViewMirror> mirror;
    MessageUniverse universe;
    QVector<MessagePtr> liveAdded;
    QVector<QPair<MessagePtr, ServerMessageId>> pendingOwn;
    QSet<int> blocked;
    size_t answered = 0;
    int lastOp = -1;
    QStringList trace;
    QSet<size_t> completed;
};

TEST_P(ChatlogRandomSequence, KeepsTheListSoundAfterEveryStep)
{
    join();
    for (int i = 0; i < 1500; ++i) {
        step();
        const std::string errors = chatlogInvariantErrors(*chatlog, *mirror) + liveBufferErrors();
        ASSERT_EQ(errors, "")
            << "after step " << i << " op " << lastOp << " list " << shownList() << "; last signals: "
            << mirror->log.mid(std::max(0, int(mirror->log.size()) - 30)).join(", ").toStdString() << " ops "
            << trace.mid(std::max(0, int(trace.size()) - 30)).join(" ").toStdString() << " requests "
            << [this] {
                   std::ostringstream o;
                   // Starts at the sixth request from the end without letting the unsigned
                   // difference wrap: 10 requests start at 4, 2 requests at 0. A "c" marks an
                   // answered one.
                   for (size_t k = std::max<size_t>(gateway->requests.size(), 6) - 6;
                        k < gateway->requests.size(); ++k)
                       o << gateway->requests[k].kind.toStdString() << gateway->requests[k].id
                         << (completed.contains(k) ? "c " : " ");
                   return o.str();
               }();
    }
    // The view saw something happen, and the list ended up showing messages.
    EXPECT_GT(mirror->log.size(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, ChatlogRandomSequence, ::testing::Values(1u, 7u, 42u, 2024u, 31337u, 99991u, 123456u, 8675309u));

} // namespace chatlograndomtest
