#pragma once

#include "ui/chatlog/ChatlogMessageDataVisitor.h"
#include "ui/chatlog/ChatlogModel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <set>

namespace ui::chatlog {

class ChatlogModelPrivate : public QObject
{
    Q_OBJECT

public:
    struct Row
    {
        int kind = SpacerBetweenMessageGroups;
        // Null for a spacer.
        core::chatlog::messages::MessagePtr message;
    };
    using RowPtr = QSharedPointer<Row>;

    explicit ChatlogModelPrivate(ChatlogModel* owner);

    void insertMessages(const core::chatlog::messages::MessageList& newMessages,
        const core::chatlog::messages::MessagePtr& previous, const core::chatlog::messages::MessagePtr& next);
    int rowOf(brevont::domain::ClientMessageId id) const;
    int messagePosition(const core::chatlog::messages::Message* message) const;
    QVariant messageRole(core::chatlog::messages::Message& message, ChatlogDataRole role) const;
    // The previous message of the row's message; null for the first.
    const core::chatlog::messages::Message* messageAbove(int row) const;
    QVariant modelData(int row, int role) const;
    QPixmap avatar(core::chatlog::messages::Message& message) const;
    QPixmap roomPicture(core::chatlog::messages::Message& message, ChatlogDataRole roomIdRole) const;
    void announceAllRows(const QVector<int>& roles);
    void announceRow(int row, const QVector<int>& roles);

    void onUserPictureChanged(brevont::domain::UserId userId);
    void onRoomPictureChanged(const brevont::domain::RoomId& roomId);
    void onBlurForUserChanged(const QVector<brevont::domain::UserId>& userIds);

    ChatlogModel* const owner;
    QPointer<BlurImageDetector> blurDetector;
    QVector<RowPtr> rows;
    core::chatlog::messages::MessageList messages;
    QHash<brevont::domain::ClientMessageId, RowPtr> rowsById;
    QHash<brevont::domain::ClientMessageId, int> stickerFrames;
    std::set<brevont::domain::ClientMessageId> revealedIds;
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures;
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures;
    // Holds the asked role and its answer between two calls, hence mutable.
    mutable ChatlogMessageDataVisitor visitor;
    bool highlightWords = false;
    bool avatarsHidden = false;
    int blurPolicy = 0;
    FontScale fontScale = defaultFontScale;
    int groupSpacing = 8;
};

} // namespace ui::chatlog
