#pragma once

#include "ui/chatlog/ChatlogMessageDataVisitor.h"
#include "ui/chatlog/ChatlogModel.h"

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <deque>
#include <set>
#include <vector>

namespace ui::chatlog {

// A row is one small plain record: the entry it shows (shared with the chat log, never copied) or
// none for a group spacer. Its kind follows from the entry's type, which never changes, so it is
// not stored.
struct ChatlogModelRow
{
    core::chatlog::messages::MessagePtr message;
    int kind() const;
};
// The shown entries by local id, kept sorted: new entries carry the largest ids, so a batch at
// either end is mostly appended.
struct ChatlogShownEntry
{
    brevont::domain::ClientMessageId id = 0;
    const core::chatlog::messages::Message* message = nullptr;
};

class ChatlogModelPrivate : public QObject
{
    Q_OBJECT

public:
    using Row = ChatlogModelRow;
    using ShownEntry = ChatlogShownEntry;

    explicit ChatlogModelPrivate(ChatlogModel* q);

    // Rows of the previous and next message, -1 for none.
    void insertMessages(
        const core::chatlog::messages::MessageList& newMessages, int previousRow, int nextRow);
    const core::chatlog::messages::Message* shownMessage(brevont::domain::ClientMessageId id) const;
    void addShownEntries(std::vector<ShownEntry> entries);
    void forgetShownEntry(brevont::domain::ClientMessageId id);
    int rowOf(brevont::domain::ClientMessageId id) const;
    int rowOf(const core::chatlog::messages::Message* message) const;
    // The nearest message row above / below `row`; -1 for none.
    int messageRowAbove(int row) const;
    int messageRowBelow(int row) const;
    // The previous message of the row's message; null for the first.
    const core::chatlog::messages::Message* messageAbove(int row) const;
    QVariant messageRole(core::chatlog::messages::Message& message, ChatlogDataRole role) const;
    QVariant modelData(int row, int role) const;
    QPixmap avatar(core::chatlog::messages::Message& message) const;
    QPixmap roomPicture(core::chatlog::messages::Message& message, ChatlogDataRole roomIdRole) const;
    void announceAllRows(const QVector<int>& roles);
    void announceRow(int row, const QVector<int>& roles);

    void onUserPictureChanged(brevont::domain::UserId userId);
    void onRoomPictureChanged(const brevont::domain::RoomId& roomId);
    void onBlurForUserChanged(const QVector<brevont::domain::UserId>& userIds);

    ChatlogModel* const q;
    QPointer<BlurImageDetector> blurDetector;
    // In display order; the messages among them are the model's message list. Blocks of plain
    // records: rows come and go at both ends (history at the top, live entries and trimming).
    std::deque<Row> rows;
    std::deque<ShownEntry> rowsById;
    QHash<brevont::domain::ClientMessageId, int> stickerFrames;
    std::set<brevont::domain::ClientMessageId> revealedIds;
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures;
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures;
    // Holds the asked role and its answer between two calls, hence mutable.
    mutable ChatlogMessageDataVisitor visitor;
    // Round cuts by the source picture's cache key, costed in bytes: a sender's rows share one.
    mutable QCache<qint64, QPixmap> roundAvatars { 512 * 1024 };
    bool highlightWords = false;
    bool avatarsHidden = false;
    int blurPolicy = 0;
    FontScale fontScale = defaultFontScale;
    int groupSpacing = 8;
};

} // namespace ui::chatlog
