/*
 * Keeps the chat log as a flat Qt list model in which a row is either a message or an empty spacer
 * between two message groups. The add methods find the neighbouring message rows and hand the
 * batch to insertMessages, which drops ids shown already, decides where spacers go and announces
 * the rows. rows holds the entries in display order and rowsById finds the same entries by id
 * through plain pointers, so both must change together. data() answers model-wide settings first,
 * then values computed here, and leaves the rest to a visitor. Picture and blur signals come back
 * as dataChanged on the rows concerned.
 */
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogModel_p.h"

#include "domain/ProfilePictureRepositories.h"
#include "domain/RoomId.h"
#include "duzi/display/Pixmaps.h"
#include "ui/chatlog/BlurImageDetector.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"

#include <QDebug>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

namespace ui::chatlog {

namespace msg = core::chatlog::messages;
using MessageType = msg::Message::Type;

namespace {

// Result for a message type that has no case in the switch below.
constexpr int noRowKind = 15;
// The limit itself is outside the group: a gap of 299 seconds continues it, one of 300 starts a
// new one.
constexpr qint64 groupSeconds = 300;

} // namespace

// Several message types share the System kind, so the row kind alone does not tell which message a
// row holds.
int itemTypeForMessageType(int messageType)
{
    // Read for every new entry, so a switch rather than a lookup table.
    switch (MessageType(messageType)) {
    case MessageType::CallInfo:
    case MessageType::HighlightedInfo:
    case MessageType::HistoryCleared:
    case MessageType::LocalWarning:
    case MessageType::RoomFeed:
    case MessageType::ServerWarning:
    case MessageType::Unsupported:
    case MessageType::YouTubeVideoInfo:
        return System;
    case MessageType::Deleted:
        return Deleted;
    case MessageType::Gift:
        return Gift;
    case MessageType::Image:
        return Image;
    case MessageType::Loading:
        return Loading;
    case MessageType::MsgCast:
        return MsgCast;
    case MessageType::NewDivider:
        return NewDivider;
    case MessageType::PrivateRoomInvite:
        return PrivateRoomInvite;
    case MessageType::PublicRoomInvite:
        return PublicRoomInvite;
    case MessageType::RoomWelcome:
        return Welcome;
    case MessageType::Sticker:
        return Sticker;
    case MessageType::Text:
        return Text;
    case MessageType::Timestamp:
        return Timestamp;
    case MessageType::Whisper:
        return Whisper;
    }
    return noRowKind;
}

// Types that are not listed never join a group, so a gift or a system notice has a spacer between
// itself and any neighbour.
bool isGroupableMessageType(int messageType)
{
    switch (MessageType(messageType)) {
    case MessageType::Text:
    case MessageType::Sticker:
    case MessageType::Image:
    case MessageType::Deleted:
        return true;
    default:
        return false;
    }
}

namespace {

// The conditions that need no clock; they are tested first because comparing times is the costly
// part.
bool mayContinueGroup(const msg::Message& message, const msg::Message& previous)
{
    return isGroupableMessageType(int(message.type)) && isGroupableMessageType(int(previous.type))
        && message.senderId == previous.senderId;
}

} // namespace

// Compares with the direct predecessor, not with the start of the group: messages at 0, 200 and
// 400 seconds from one sender form a single group. The first message of the log has no predecessor
// and never counts as a continuation.
bool isSameMessageGroup(const msg::Message& message, const msg::Message* previous)
{
    if (!previous || !mayContinueGroup(message, *previous))
        return false;
    return qint64(previous->time.secsTo(message.time)) < groupSeconds;
}

// A row without a message is a spacer; there is no other mark for it.
int ChatlogModelRow::kind() const
{
    return message ? itemTypeForMessageType(int(message->type)) : SpacerBetweenMessageGroups;
}

ChatlogModelPrivate::ChatlogModelPrivate(ChatlogModel* q)
    : q(q)
{
}

namespace {

// What grouping needs of an entry, read from it once: a batch touches each entry a single time,
// since entries lie far apart in memory.
struct GroupingFacts
{
    // Shares the entry until insertMessages moves it into a row.
    msg::MessagePtr message;
    // Stays when `message` has moved on into its row.
    const msg::Message* entry = nullptr;
    // Milliseconds since 1970-01-01 on the local clock, for a valid local time only.
    qint64 localMSecs = 0;
    brevont::domain::ClientMessageId id = 0;
    brevont::domain::UserId senderId = 0;
    bool groupable = false;
    bool local = false;
};

// The message must not be null. The local milliseconds come from calendar day and time of day,
// without a zone lookup: one second past midnight on 2 January 1970 gives 1 * 86400000 + 1000 =
// 86401000.
GroupingFacts groupingFacts(const msg::MessagePtr& message)
{
    constexpr qint64 unixEpochJulianDay = 2440588;
    GroupingFacts facts;
    facts.message = message;
    facts.entry = message.data();
    facts.id = message->clientMessageId;
    facts.senderId = message->senderId;
    facts.groupable = isGroupableMessageType(int(message->type));
    const QDateTime& time = message->time;
    facts.local = time.timeSpec() == Qt::LocalTime && time.isValid();
    if (facts.local) {
        facts.localMSecs = (time.date().toJulianDay() - unixEpochJulianDay) * 86400000LL
            + time.time().msecsSinceStartOfDay();
    }
    return facts;
}

// The facts of every entry of a batch, in order, null entries left out. Entries lie far apart in
// memory, so reading them is waiting on memory: a long batch is read by a few threads at once, each
// waiting on its own part, while the calling thread waits for all. Nothing changes the entries then.
std::vector<GroupingFacts> readGroupingFacts(const msg::MessageList& entries)
{
    const int count = entries.size();
    std::vector<GroupingFacts> facts;
    // Room for the two neighbours the caller adds.
    facts.reserve(size_t(count) + 2);
    // All elements exist before a thread starts. Each thread then writes to its own indexes and
    // the vector never reallocates under them.
    facts.resize(size_t(count));
    auto readPart = [&entries, &facts](int from, int to) {
        for (int i = from; i < to; ++i) {
            // Ask for the next entries while this one is read.
            constexpr int ahead = 8;
            if (i + ahead < to) {
                if (const auto* upcoming = reinterpret_cast<const char*>(entries[i + ahead].data())) {
                    __builtin_prefetch(upcoming - 16);
                    __builtin_prefetch(upcoming + 48);
                }
            }
            // A null entry leaves its facts at their defaults, and the null `entry` marks them for
            // removal below.
            if (entries[i])
                facts[size_t(i)] = groupingFacts(entries[i]);
        }
    };
    // One part per full 16384 entries, at least one and at most four. 50000 entries on four cores
    // give 3 parts: 0 to 16666, 16666 to 33333 and 33333 to 50000. An unknown core count is
    // reported as 0 and ends as one part.
    constexpr int entriesPerThread = 16384;
    const int parts
        = std::clamp(std::min(count / entriesPerThread, int(std::thread::hardware_concurrency())), 1, 4);
    std::vector<std::thread> helpers;
    int readHere = parts;
    for (int part = 1; part < parts; ++part) {
        try {
            // The product is taken in 64 bits, as count times part could overflow an int.
            helpers.emplace_back(
                readPart, int(qint64(count) * part / parts), int(qint64(count) * (part + 1) / parts));
        } catch (const std::system_error&) {
            // No thread to be had: the rest is read here.
            readHere = part;
            break;
        }
    }
    // The calling thread reads the first part itself, then whatever parts found no thread.
    readPart(0, int(qint64(count) / parts));
    if (readHere < parts)
        readPart(int(qint64(count) * readHere / parts), count);
    // The helpers refer to local variables of this function, so they must all have ended before it
    // goes on.
    for (std::thread& helper : helpers)
        helper.join();
    facts.erase(std::remove_if(facts.begin(), facts.end(), [](const GroupingFacts& f) { return !f.entry; }),
        facts.end());
    return facts;
}

// Whether `message` continues the group of `previous`, as isSameMessageGroup decides. Turning a
// local time into UTC costs a zone lookup each time; over a batch whose local times lie in a span
// without zone transitions, local clock differences are the real ones and cost nothing.
class GroupingClock
{
public:
    // Each early return leaves localClock_ false, which means the slower but general comparison
    // through QDateTime. The fast path is turned on at the very end, after all checks have passed.
    explicit GroupingClock(const std::vector<GroupingFacts>& facts)
    {
        if (int(facts.size()) < minimumBatch)
            return;
        const GroupingFacts* earliest = nullptr;
        const GroupingFacts* latest = nullptr;
        for (const GroupingFacts& f : facts) {
            if (!f.local)
                continue;
            if (!earliest || f.localMSecs < earliest->localMSecs)
                earliest = &f;
            if (!latest || f.localMSecs > latest->localMSecs)
                latest = &f;
        }
        if (!earliest)
            return;
        const QTimeZone zone = QTimeZone::systemTimeZone();
        if (!zone.isValid())
            return;
        // Just the two extreme times are converted to UTC; if no transition lies around that span,
        // one offset holds for everything between them.
        const qint64 from = earliest->entry->time.toMSecsSinceEpoch();
        const qint64 to = latest->entry->time.toMSecsSinceEpoch();
        // The zone must agree with the conversions QDateTime makes, at both ends.
        auto offsetAt = [&zone](qint64 at) {
            return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(at, Qt::UTC)) * 1000LL;
        };
        // For a zone two hours ahead of UTC, local minus UTC is 7200000 ms, and the zone must
        // report the same. If it differs at either end, local differences cannot be relied on.
        if (offsetAt(from) != earliest->localMSecs - from || offsetAt(to) != latest->localMSecs - to)
            return;
        // A day and more on either side, wider than any zone's offset.
        constexpr qint64 margin = 2 * 24 * 3600 * 1000LL;
        // A zone without any transitions qualifies at once. Otherwise the widened span must
        // contain none: a batch from July passes in a zone that changes its clocks in March and
        // October, while one that spans the October change does not.
        localClock_ = !zone.hasTransitions()
            || zone.transitions(QDateTime::fromMSecsSinceEpoch(from - margin, Qt::UTC),
                       QDateTime::fromMSecsSinceEpoch(to + margin, Qt::UTC))
                   .isEmpty();
    }

    // Must give the same answer as isSameMessageGroup. Both ways cut the gap to whole seconds, so
    // 299.9 seconds counts as 299 and stays in the group.
    bool sameGroup(const GroupingFacts& message, const GroupingFacts& previous) const
    {
        if (!message.groupable || !previous.groupable || message.senderId != previous.senderId)
            return false;
        if (localClock_ && message.local && previous.local)
            return (message.localMSecs - previous.localMSecs) / 1000 < groupSeconds;
        return qint64(previous.entry->time.secsTo(message.entry->time)) < groupSeconds;
    }

private:
    // Below this a batch is not worth a look at the zone.
    static constexpr int minimumBatch = 64;

    bool localClock_ = false;
};

// Searched from both ends at once: live rows come and go at the bottom, old ones at the top.
int positionFromEnds(const std::deque<ChatlogModelRow>& rows, const msg::Message* message)
{
    for (int front = 0, back = int(rows.size()) - 1; front <= back; ++front, --back) {
        if (rows[front].message.data() == message)
            return front;
        if (rows[back].message.data() == message)
            return back;
    }
    return -1;
}

// Compares an entry with a bare id, as std::lower_bound needs for searching rowsById.
bool idBefore(const ChatlogShownEntry& entry, brevont::domain::ClientMessageId id)
{
    return entry.id < id;
}

struct IdOrder
{
    bool operator()(const ChatlogShownEntry& a, const ChatlogShownEntry& b) const { return a.id < b.id; }
};

// Sorts by id in linear time when few entries stand out of order, as in a batch whose day stamps
// were made after the first entry of their day; any order still ends sorted.
void sortById(std::vector<ChatlogShownEntry>& entries)
{
    if (std::is_sorted(entries.cbegin(), entries.cend(), IdOrder()))
        return;
    std::vector<ChatlogShownEntry> run;
    std::vector<ChatlogShownEntry> strays;
    run.reserve(entries.size());
    // For ids 1 2 5 3 4 6, the 3 pushes the 5 out of the run, leaving 1 2 3 4 6 in the run and 5
    // among the strays. Sorting the strays and merging both gives the full order.
    for (const ChatlogShownEntry& entry : entries) {
        // Each entry is set aside once at most.
        while (!run.empty() && entry.id < run.back().id) {
            strays.push_back(run.back());
            run.pop_back();
        }
        run.push_back(entry);
    }
    std::sort(strays.begin(), strays.end(), IdOrder());
    // run and strays are copies that together have exactly as many elements as `entries`, so the
    // result can be written over it.
    std::merge(run.cbegin(), run.cend(), strays.cbegin(), strays.cend(), entries.begin(), IdOrder());
}

} // namespace

// Binary search, which depends on rowsById being sorted by id without duplicates. Gives null for
// an id that has no row.
const msg::Message* ChatlogModelPrivate::shownMessage(brevont::domain::ClientMessageId id) const
{
    const auto found = std::lower_bound(rowsById.cbegin(), rowsById.cend(), id, idBefore);
    return found != rowsById.cend() && found->id == id ? found->message : nullptr;
}

// Keeps rowsById sorted. New ids that all lie above the present ones are simply appended, which is
// the cheap case for live messages; otherwise the two sorted halves are merged. The caller must
// have removed ids that are present already.
void ChatlogModelPrivate::addShownEntries(std::vector<ShownEntry> entries)
{
    if (entries.empty())
        return;
    sortById(entries);
    const bool after = rowsById.empty() || rowsById.back().id < entries.front().id;
    const auto oldSize = rowsById.size();
    rowsById.insert(rowsById.end(), entries.cbegin(), entries.cend());
    if (!after)
        std::inplace_merge(rowsById.begin(), rowsById.begin() + oldSize, rowsById.end(), IdOrder());
}

// An unknown id is ignored. Has to accompany the removal of the row, or rowsById would keep
// pointing at an entry that may be gone.
void ChatlogModelPrivate::forgetShownEntry(brevont::domain::ClientMessageId id)
{
    const auto found = std::lower_bound(rowsById.cbegin(), rowsById.cend(), id, idBefore);
    if (found != rowsById.cend() && found->id == id)
        rowsById.erase(found);
}

// Unknown ids cost just the binary search. For a known one, the row is looked up by pointer, as
// rowsById stores no row numbers: those shift whenever rows are added or removed above.
int ChatlogModelPrivate::rowOf(brevont::domain::ClientMessageId id) const
{
    const msg::Message* message = shownMessage(id);
    return message ? positionFromEnds(rows, message) : -1;
}

int ChatlogModelPrivate::rowOf(const msg::Message* message) const
{
    return message ? positionFromEnds(rows, message) : -1;
}

int ChatlogModelPrivate::messageRowAbove(int row) const
{
    // No two spacers meet, so this looks at two rows at most.
    for (int i = row - 1; i >= 0; --i) {
        if (rows[i].message)
            return i;
    }
    return -1;
}

// row may be -1, which starts the search at the first row.
int ChatlogModelPrivate::messageRowBelow(int row) const
{
    for (int i = row + 1; i < int(rows.size()); ++i) {
        if (rows[i].message)
            return i;
    }
    return -1;
}

const msg::Message* ChatlogModelPrivate::messageAbove(int row) const
{
    const int above = messageRowAbove(row);
    return above < 0 ? nullptr : rows[above].message.data();
}

// previousRow and nextRow are the message rows that will enclose the batch, or -1 where there is
// none; at most a spacer may lie between them. Duplicates and spacer positions are settled first,
// so once the model starts announcing changes, the number of new rows is fixed.
void ChatlogModelPrivate::insertMessages(const msg::MessageList& newMessages, int previousRow, int nextRow)
{
    std::vector<GroupingFacts> facts = readGroupingFacts(newMessages);
    std::vector<ShownEntry> shown(facts.size());
    std::transform(facts.cbegin(), facts.cend(), shown.begin(), [](const GroupingFacts& f) {
        return ShownEntry { f.id, f.entry };
    });

    // An entry that has a row already (or comes twice in the batch) would leave two rows for one id.
    // The batch's ids in order show at once whether any entry needs that look.
    sortById(shown);
    bool clean = std::adjacent_find(shown.cbegin(), shown.cend(),
                     [](const ShownEntry& a, const ShownEntry& b) { return a.id == b.id; })
        == shown.cend();
    // An id can be present already only if it is not above the highest one shown. With shown ids
    // up to 50, a batch from 51 on skips the lookups.
    if (clean && !shown.empty() && !rowsById.empty() && shown.front().id <= rowsById.back().id) {
        clean = std::none_of(
            shown.cbegin(), shown.cend(), [this](const ShownEntry& e) { return shownMessage(e.id); });
    }
    // The slow path rebuilds `shown` next to `facts`, so both keep the same entries. Of two
    // entries with one id in the batch, the first stays.
    if (!clean) {
        shown.clear();
        QSet<brevont::domain::ClientMessageId> seen;
        auto kept = std::remove_if(facts.begin(), facts.end(), [&](const GroupingFacts& f) {
            if (shownMessage(f.id) || seen.contains(f.id)) {
                qWarning() << "[Chatlog] an entry that is shown already is not added again:" << f.id;
                return true;
            }
            seen.insert(f.id);
            shown.push_back(ShownEntry { f.id, f.entry });
            return false;
        });
        facts.erase(kept, facts.end());
    }
    // Leaves before any signal: beginInsertRows must not be called for an empty range.
    if (facts.empty())
        return;

    // The neighbours go behind the batch so that the clock covers their times too. `batch` keeps
    // the number of real new entries, and the loops below must stop there.
    const int batch = int(facts.size());
    if (previousRow >= 0)
        facts.push_back(groupingFacts(rows[previousRow].message));
    if (nextRow >= 0)
        facts.push_back(groupingFacts(rows[nextRow].message));
    const GroupingClock clock(facts);
    // These pointers into `facts` are taken after the last push_back, as growth could move the
    // elements.
    const GroupingFacts* previous = previousRow >= 0 ? &facts[batch] : nullptr;
    const GroupingFacts* next = nextRow >= 0 ? &facts.back() : nullptr;

    // Where a spacer goes, decided before any row moves, so that rows added at the end go
    // straight into place.
    std::vector<char> opensGroup(size_t(batch), 0);
    int count = batch;
    const GroupingFacts* last = previous;
    // With A above, a batch A B B and C below, the flags become 0 1 0 and a spacer follows the
    // batch: 3 messages and 2 spacers make count 5. The first entry of an empty log has nothing
    // before it and gets no spacer.
    for (int i = 0; i < batch; ++i) {
        if (last && !clock.sameGroup(facts[i], *last)) {
            opensGroup[i] = 1;
            ++count;
        }
        last = &facts[i];
    }
    const bool spacerAfter = next && !clock.sameGroup(*next, *last);
    if (spacerAfter)
        ++count;
    // Emits the rows in display order and empties the messages out of `facts`, so it can run just
    // once. It must produce exactly `count` rows.
    auto putRows = [&](auto&& put) {
        for (int i = 0; i < batch; ++i) {
            if (opensGroup[i])
                put(Row());
            put(Row { std::move(facts[i].message) });
        }
        if (spacerAfter)
            put(Row());
    };

    const int insertRow = previousRow + 1;
    // The spacer that parted the old neighbours goes first. Whether one is needed on either side
    // of the batch has been decided anew above, so keeping it could leave two spacers together.
    if (insertRow < int(rows.size()) && !rows[insertRow].message) {
        q->beginRemoveRows({}, insertRow, insertRow);
        rows.erase(rows.begin() + insertRow);
        q->endRemoveRows();
    }

    q->beginInsertRows({}, insertRow, insertRow + count - 1);
    if (insertRow == int(rows.size())) {
        putRows([this](Row&& row) { rows.push_back(std::move(row)); });
    } else {
        // Collected first, so that the rows behind the insertion point move once rather than once
        // per new row.
        std::vector<Row> newRows;
        newRows.reserve(size_t(count));
        putRows([&newRows](Row&& row) { newRows.push_back(std::move(row)); });
        rows.insert(rows.begin() + insertRow, std::make_move_iterator(newRows.begin()),
            std::make_move_iterator(newRows.end()));
    }
    // Done before endInsertRows, because views react to that call and may look up the new ids at
    // once.
    addShownEntries(std::move(shown));
    q->endInsertRows();

    // The row below now has another predecessor, so its grouping may have changed although its
    // message has not.
    if (next)
        announceRow(insertRow + count, { groupedWithPreviousRole });
}

// One visitor serves all calls: the role has to be set before accept, and the result taken before
// the next call overwrites it.
QVariant ChatlogModelPrivate::messageRole(msg::Message& message, ChatlogDataRole role) const
{
    visitor.setRole(role);
    message.accept(visitor);
    return visitor.result();
}

QPixmap ChatlogModelPrivate::avatar(msg::Message& message) const
{
    const QSize size = metrics::avatarSize(fontScale);
    const int senderId = messageRole(message, senderIdRole).toInt();
    // A deleted message without a known sender gets a faint grey disc instead of a picture, even
    // when there is no picture repository.
    if (message.type == MessageType::Deleted && senderId == 0) {
        QPixmap disc(ui::helpers::toDevicePixels(size));
        disc.fill(QColor(26, 29, 31, 17));
        return circularPixmap(disc);
    }
    if (!userPictures)
        return {};
    const QString nickname = messageRole(message, senderNameRole).toString();
    const QPixmap picture = userPictures->profilePicture(senderId, nickname, size).pixmap;
    if (picture.isNull())
        return {};
    // A changed picture comes with another key, so no stale cut is handed out.
    if (const QPixmap* cut = roundAvatars.object(picture.cacheKey()))
        return *cut;
    // The cache takes ownership of its copy and may drop it at once if it is too large, so the
    // local pixmap is returned rather than the cached one. The cost is the size in bytes at four
    // per pixel: 40 by 40 counts as 6400.
    const QPixmap cut = circularPixmap(picture);
    roundAvatars.insert(picture.cacheKey(), new QPixmap(cut), std::max(1, cut.width() * cut.height() * 4));
    return cut;
}

QPixmap ChatlogModelPrivate::roomPicture(msg::Message& message, ChatlogDataRole roomIdRole) const
{
    if (!roomPictures)
        return {};
    const auto roomId = messageRole(message, roomIdRole).value<brevont::domain::RoomId>();
    return squareMaskedPixmap(
        roomPictures->profilePicture(roomId, metrics::invitationRoomPictureSize()).pixmap);
}

// The row must hold a message; data() turns spacers away before it calls this. An invalid result
// tells data() to ask the message itself. A null pixmap is still a valid QVariant, so a missing
// picture ends the search here.
QVariant ChatlogModelPrivate::modelData(int rowNumber, int role) const
{
    msg::Message& message = *rows[rowNumber].message;
    switch (role) {
    case groupedWithPreviousRole:
        return isSameMessageGroup(message, messageAbove(rowNumber));
    case avatarRole:
        return avatar(message);
    case revealedRole:
        return revealedIds.count(message.clientMessageId) > 0;
    case stickerFrameRole:
        return stickerFrames.value(message.clientMessageId, 0);
    case blurImageRole:
        if (!blurDetector)
            return {};
        return blurDetector->shouldBlur(messageRole(message, senderIdRole).toInt(), blurPolicy);
    case publicInviteRoomPictureRole:
        return roomPicture(message, publicInviteRoomIdRole);
    case privateInviteRoomPictureRole:
        return roomPicture(message, privateInviteRoomIdRole);
    default:
        return {};
    }
}

void ChatlogModelPrivate::announceAllRows(const QVector<int>& roles)
{
    if (rows.empty())
        return;
    // Needs at least one row, as the last index would otherwise be invalid.
    emit q->dataChanged(q->index(0), q->index(int(rows.size()) - 1), roles);
}

// Rows out of range are ignored, so callers can pass the -1 of a failed rowOf without a check.
void ChatlogModelPrivate::announceRow(int row, const QVector<int>& roles)
{
    if (row < 0 || row >= int(rows.size()))
        return;
    const QModelIndex index = q->index(row);
    emit q->dataChanged(index, index, roles);
}

void ChatlogModelPrivate::onUserPictureChanged(brevont::domain::UserId userId)
{
    for (int i = 0; i < int(rows.size()); ++i) {
        if (rows[i].message && rows[i].message->senderId == userId)
            announceRow(i, { avatarRole });
    }
}

// Invitations name their room in a role that depends on their type, so each type is compared
// through its own role and announces its own picture role.
void ChatlogModelPrivate::onRoomPictureChanged(const brevont::domain::RoomId& roomId)
{
    for (int i = 0; i < int(rows.size()); ++i) {
        const msg::MessagePtr& message = rows[i].message;
        if (!message)
            continue;
        if (message->type == MessageType::PublicRoomInvite
            && messageRole(*message, publicInviteRoomIdRole).value<brevont::domain::RoomId>() == roomId)
            announceRow(i, { publicInviteRoomPictureRole });
        else if (message->type == MessageType::PrivateRoomInvite
            && messageRole(*message, privateInviteRoomIdRole).value<brevont::domain::RoomId>() == roomId)
            announceRow(i, { privateInviteRoomPictureRole });
    }
}

void ChatlogModelPrivate::onBlurForUserChanged(const QVector<brevont::domain::UserId>& userIds)
{
    for (brevont::domain::UserId userId : userIds) {
        for (int i = 0; i < int(rows.size()); ++i) {
            // kind() is Image only for a row with a message, so the access to senderId needs no
            // null check.
            if (rows[i].kind() == Image && rows[i].message->senderId == userId)
                announceRow(i, { blurImageRole });
        }
    }
}

// Either repository may be null; its pictures then stay empty and nothing is connected. The
// private object is the receiver, so the connections end with it even if a shared repository lives
// longer.
ChatlogModel::ChatlogModel(std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures, QObject* parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<ChatlogModelPrivate>(this))
{
    registerChatlogMetaTypes();
    d->roomPictures = std::move(roomPictures);
    d->userPictures = std::move(userPictures);
    if (d->userPictures) {
        connect(d->userPictures.get(), &brevont::domain::UserProfilePictureRepository::profilePictureChanged,
            d.get(), &ChatlogModelPrivate::onUserPictureChanged);
    }
    if (d->roomPictures) {
        connect(d->roomPictures.get(), &brevont::domain::RoomProfilePictureRepository::profilePictureChanged,
            d.get(), &ChatlogModelPrivate::onRoomPictureChanged);
    }
}

ChatlogModel::~ChatlogModel() = default;

int ChatlogModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children. Spacers count as rows.
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant ChatlogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(d->rows.size()))
        return {};
    const ChatlogModelPrivate::Row& row = d->rows[index.row()];
    // These roles hold for the whole model or for any row, so spacers answer them too; a spacer
    // gives an invalid value for everything else.
    switch (role) {
    case itemTypeRole:
        return QVariant::fromValue(ChatlogItemType(row.kind()));
    case highlightWordsRole:
        return d->highlightWords;
    case avatarsHiddenRole:
        return d->avatarsHidden;
    case fontScaleRole:
        return fontScaleToVariant(d->fontScale);
    case groupSpacingRole:
        return d->groupSpacing;
    default:
        break;
    }
    if (!row.message)
        return {};
    const QVariant own = d->modelData(index.row(), role);
    if (own.isValid())
        return own;
    return d->messageRole(*row.message, ChatlogDataRole(role));
}

// Accepts just the two view states that are kept beside the messages. They are stored by message
// id rather than by row, so they stay with their message when rows shift.
bool ChatlogModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != stickerFrameRole && role != revealedRole)
        return false;
    if (!index.isValid() || index.row() >= int(d->rows.size()) || !d->rows[index.row()].message)
        return false;
    const brevont::domain::ClientMessageId id = d->rows[index.row()].message->clientMessageId;
    if (role == stickerFrameRole) {
        d->stickerFrames.insert(id, value.toInt());
    } else if (value.toBool()) {
        d->revealedIds.insert(id);
    } else {
        d->revealedIds.erase(id);
    }
    emit dataChanged(index, index, { role });
    return true;
}

// The first row is never a spacer, so row 0 can serve as the message below whenever there are
// rows.
void ChatlogModel::addMessagesToBeginning(const msg::MessageList& messages)
{
    d->insertMessages(messages, -1, d->rows.empty() ? -1 : 0);
}

void ChatlogModel::addMessagesToEnd(const msg::MessageList& messages)
{
    // A spacer is never the last row.
    d->insertMessages(messages, int(d->rows.size()) - 1, -1);
}

void ChatlogModel::addMessagesBeforeMessage(
    const msg::MessageList& messages, brevont::domain::ClientMessageId nextId)
{
    const int nextRow = d->rowOf(nextId);
    if (nextRow < 0) {
        // Nothing to stand before: keep the order by appending.
        addMessagesToEnd(messages);
        return;
    }
    // The row above is sought past a possible spacer, which insertMessages then replaces.
    d->insertMessages(messages, d->messageRowAbove(nextRow), nextRow);
}

// Keeps at most one spacer between the remaining neighbours, and none at either end. Every row
// goes in its own begin and end pair, spacers first, with `row` corrected when one above it
// disappears.
void ChatlogModel::removeMessage(brevont::domain::ClientMessageId id)
{
    int row = d->rowOf(id);
    if (row < 0)
        return;
    const msg::Message* previous = d->messageAbove(row);
    const int nextRow = d->messageRowBelow(row);
    const msg::Message* next = nextRow < 0 ? nullptr : d->rows[nextRow].message.data();

    const bool spacerBefore = row > 0 && !d->rows[row - 1].message;
    const bool spacerAfter = row + 1 < int(d->rows.size()) && !d->rows[row + 1].message;
    // With X, spacer, M, spacer, Y, the upper spacer goes and the lower one may still part X from
    // Y. It also goes when M is the last message, as nothing is left to part.
    if (spacerBefore && (spacerAfter || !next)) {
        beginRemoveRows({}, row - 1, row - 1);
        d->rows.erase(d->rows.begin() + (row - 1));
        endRemoveRows();
        --row;
    }
    // The lower spacer survives only between two messages of different groups. If M was the first
    // message, or X and Y now belong together, it goes as well.
    if (spacerAfter && !(previous && next && !isSameMessageGroup(*next, previous))) {
        beginRemoveRows({}, row + 1, row + 1);
        d->rows.erase(d->rows.begin() + (row + 1));
        endRemoveRows();
    }
    beginRemoveRows({}, row, row);
    d->rows.erase(d->rows.begin() + row);
    d->forgetShownEntry(id);
    d->stickerFrames.remove(id);
    endRemoveRows();

    // Row numbers taken earlier are out of date after the removals, so the next message is
    // searched again from the freed position.
    if (next)
        d->announceRow(d->messageRowBelow(row - 1), { groupedWithPreviousRole });
}

// A reset replaces single removal signals. rows and rowsById are emptied together, since the index
// points at entries that the rows keep alive.
void ChatlogModel::removeAllMessages()
{
    beginResetModel();
    d->rows.clear();
    d->rowsById.clear();
    d->stickerFrames.clear();
    endResetModel();
}

// An empty role list tells views that any role may have changed. Ids without a row are skipped.
void ChatlogModel::updateMessages(const QVector<brevont::domain::ClientMessageId>& ids)
{
    for (brevont::domain::ClientMessageId id : ids)
        d->announceRow(d->rowOf(id), {});
}

QModelIndex ChatlogModel::indexOfMessage(brevont::domain::ClientMessageId id) const
{
    const int row = d->rowOf(id);
    return row < 0 ? QModelIndex() : index(row);
}

void ChatlogModel::setBlurImageDetector(BlurImageDetector* detector)
{
    // Cuts just the old detector's connections to this model, so a replaced detector no longer
    // triggers announcements here; other listeners keep theirs. Null is accepted and leaves the
    // model without a detector.
    if (d->blurDetector)
        disconnect(d->blurDetector, nullptr, d.get(), nullptr);
    d->blurDetector = detector;
    if (detector) {
        connect(detector, &BlurImageDetector::blurForUserChanged, d.get(),
            &ChatlogModelPrivate::onBlurForUserChanged);
    }
}

void ChatlogModel::setHighlightWords(bool highlight)
{
    if (d->highlightWords == highlight)
        return;
    d->highlightWords = highlight;
    d->announceAllRows({ highlightWordsRole });
}

void ChatlogModel::setAvatarsHidden(bool hidden)
{
    if (d->avatarsHidden == hidden)
        return;
    d->avatarsHidden = hidden;
    d->announceAllRows({ avatarsHiddenRole });
}

void ChatlogModel::setChatFontSize(int pixelSize)
{
    const FontScale scale = ui::chatlog::chatFontSizeLevel(pixelSize);
    if (d->fontScale == scale)
        return;
    d->fontScale = scale;
    // avatar() takes its picture size from the font scale, so the avatars have to be read again
    // too.
    d->announceAllRows({ fontScaleRole, avatarRole });
}

void ChatlogModel::setImageBlurPolicy(int policy)
{
    if (d->blurPolicy == policy)
        return;
    d->blurPolicy = policy;
    // The policy matters to image rows alone, so the others are not announced.
    for (int i = 0; i < int(d->rows.size()); ++i) {
        if (d->rows[i].kind() == Image)
            d->announceRow(i, { blurImageRole });
    }
}

// The spacing is answered for every row, spacers included, so all rows are announced; an unchanged
// value causes no signal.
void ChatlogModel::setGroupSpacing(int pixels)
{
    if (d->groupSpacing == pixels)
        return;
    d->groupSpacing = pixels;
    d->announceAllRows({ groupSpacingRole });
}

} // namespace ui::chatlog
